#pragma once

#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/time/TimeType.h"

namespace engine
{
class Transform;
}

namespace holms
{
class ElementalHoverZone;

/// A glob's drift inside a hover zone: a target that wanders through the zone by Perlin noise, followed
/// by damped smoothing, and a scale that wanders within the zone's scale range.
struct ElementalWander
{
    /// Both curves loop; a random seed; the transform at the position with scale 0.
    void InitialiseAtPosition(engine::Transform& transform, const engine::Vector3& position);
    /// One step on `timeType`'s clock.
    void ApplyWander(engine::Transform& transform, const ElementalHoverZone& zone);

    template <class V>
    void Fields(V& v)
    {
        v("movementBehavior", movementBehavior);
        v("scaleBehavior", scaleBehavior);
        v("rate", rate);
        v("scaleRate", scaleRate);
        v("timeType", timeType);
        v("seedValue", seedValue);
        v("maxSpeed", maxSpeed);
        v("timeToPosition", timeToPosition);
    }

    /// How fast the noise is walked, over the wander's own time.
    engine::AnimationCurve movementBehavior = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve scaleBehavior = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float rate = 1.0f;
    float scaleRate = 1.0f;
    TimeType timeType = TimeType::RealTime;
    float seedValue = 1.0f;
    /// World units a second.
    float maxSpeed = 5.0f;
    /// Seconds of the damped smoothing.
    float timeToPosition = 0.5f;

    engine::Vector3 velocity{0.0f};
    engine::Vector3 offsetPos{0.0f};
    float timer = 0.0f;
    float pTimer = 0.0f;
    float sTimer = 0.0f;
    float seed = 0.0f;
};

}  // namespace holms
