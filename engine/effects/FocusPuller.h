#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine
{
/// Keeps the effect stack's depth of field focused on a target.
class FocusPuller : public Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("offset", offset);
    }

    /// None keeps the profile's own focus distance.
    Ref<Transform> target;
    /// World units added to the distance to the target.
    float offset = 0.0f;
};

}  // namespace engine
