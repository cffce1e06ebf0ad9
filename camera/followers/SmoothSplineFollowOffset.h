#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace holms
{
class SplineObject;

/// Rides the target's spline a set distance ahead of the target, smoothing the distance along the
/// spline (not the world position), and stands at that spline point plus a world-space offset.
class SmoothSplineFollowOffset : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// Takes a new distance ahead of the target and jumps there now, with the smoothing at rest.
    void SnapTo(float newSplineOffset);

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("offset", offset);
        v("splineOffset", splineOffset);
        v("smoothTime", smoothTime);
        v("lastSplinePosition", lastSplinePosition);
        v("velocity", velocity);
    }

    engine::Ref<SplineObject> target;
    /// World space, added to the spline point.
    engine::Vector3 offset{0.0f};
    /// World units along the spline ahead of the target (behind when negative).
    float splineOffset = 0.0f;
    /// Seconds; 0 or less (and anything outside play) follows rigidly.
    float smoothTime = 0.0f;
    /// The smoothed distance along the target's spline.
    float lastSplinePosition = 0.0f;
    /// State of the smoothing, world units per second.
    float velocity = 0.0f;

private:
    void PlaceAt(const SplineObject& on, float distance);
};

}  // namespace holms
