#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class GameObject;

/// A shake of a 3-vector value: it wanders between random points round the value, one swing per
/// vibration, and comes back to rest when it ends. Updated in the late phase of the frame, on scaled
/// time. It lives on a host object and goes with it.
///
/// The shake moves the value by the change of its own displacement each frame rather than setting
/// it, so shakes that overlap on one value add up and each one takes away exactly what it added.
class ShakeTween : public Behaviour
{
public:
    struct Parameters
    {
        float duration = 0.5f;
        /// The largest displacement per axis.
        Vector3 strength{1.0f};
        /// Swings per second.
        int vibrato = 10;
        /// How far, in degrees (0..180), each swing's direction strays from straight back.
        float randomness = 90.0f;
        /// The swings shrink to nothing over the duration.
        bool fadeOut = true;
    };

    /// Starts a shake of the value behind `get` and `set` on `host`; `onComplete` (may be empty) is
    /// called once the value is back at rest. Null, with a logged error, without a host or accessors.
    static ShakeTween* Start(GameObject* host, const Parameters& parameters, std::function<Vector3()> get,
                             std::function<void(const Vector3&)> set, std::function<void()> onComplete = {});

    /// The swing points, from the engine's shared generator: at least two, the last at rest.
    static std::vector<Vector3> MakeWaypoints(const Parameters& parameters);
    /// The displacement `elapsed` seconds in: straight lines from rest through the points.
    static Vector3 DisplacementAt(const std::vector<Vector3>& waypoints, float duration, float elapsed);

    void LateUpdate() override;

    bool IsComplete() const { return complete; }

private:
    Parameters parameters;
    std::vector<Vector3> waypoints;
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    std::function<void()> onComplete;
    float elapsed = 0.0f;
    Vector3 applied{0.0f};
    bool complete = false;
};

}  // namespace engine
