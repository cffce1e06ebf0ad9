#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// A UI control that can be selected and used with a pad, a keyboard or a pointer.
class Selectable : public Behaviour
{
public:
    /// Interactable is the control's own switch; an inactive or disabled control is not used at all.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    template <class V>
    void Fields(V& v)
    {
        v("interactable", interactable);
    }

    bool interactable = true;
};

}  // namespace engine
