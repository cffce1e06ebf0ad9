#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "foundation/math/AxisMask.h"

namespace holms
{
/// Follows a target at a world-space offset with damped smoothing, late every frame, on the masked axes
/// only (the others keep the object's own).
class SmoothFollowOffset : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("offset", offset);
        v("smoothTime", smoothTime);
        v("stopFollowing", stopFollowing);
        v("velocity", velocity);
        v("axisMask", axisMask);
    }

    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0.0f};
    /// Seconds; 0 or less (and anything outside play) follows rigidly.
    float smoothTime = 0.0f;
    /// Holds the object where it is.
    bool stopFollowing = false;
    /// State of the smoothing, world units per second.
    engine::Vector3 velocity{0.0f};
    AxisMask axisMask = AxisMask::ALL;

private:
    /// The target's position plus the offset, masked against the object's own.
    engine::Vector3 GetGoal() const;
};

}  // namespace holms
