#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Switches every direct child on or off with `isEnabled` (set by a designer or an animation).
class ToggleChildren : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("isEnabled", isEnabled);
    }

    bool isEnabled = true;

private:
    /// The state last applied; differs from the default so the first frame applies it.
    bool _isEnabled = false;
};

}  // namespace holms
