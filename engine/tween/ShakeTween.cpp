/*
 * Shakes a value by working out random swing points up front and then, at each late update, adding
 * only the change in displacement since the last one. Start checks its arguments, puts the
 * component on the host and stores the points from MakeWaypoints. LateUpdate passes the
 * accumulated frame time to DisplacementAt and applies the result through the get and set
 * callbacks. The amount still applied is kept between frames, so the final step, whose
 * displacement is zero, subtracts just that amount.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace engine
{
ShakeTween* ShakeTween::Start(GameObject* host, const Parameters& parameters, std::function<Vector3()> get,
                              std::function<void(const Vector3&)> set, std::function<void()> onComplete)
{
    if (!host || !get || !set)
    {
        LogError("A shake needs a host object and a value to shake");
        return nullptr;
    }
    ShakeTween* tween = host->AddComponent<ShakeTween>();
    tween->parameters = parameters;
    tween->waypoints = MakeWaypoints(parameters);
    tween->get = std::move(get);
    tween->set = std::move(set);
    tween->onComplete = std::move(onComplete);
    return tween;
}

std::vector<Vector3> ShakeTween::MakeWaypoints(const Parameters& parameters)
{
    const float duration = std::isfinite(parameters.duration) ? std::max(0.0f, parameters.duration) : 0.0f;
    // At least one swing, even for a zero duration; 10 per second over 0.5 s gives 5 swings, so 6
    // points with the closing rest point.
    const int swings =
        std::clamp(static_cast<int>(static_cast<float>(parameters.vibrato) * duration), 1, 10000);
    const float randomness =
        Mathf::Clamp(std::isfinite(parameters.randomness) ? parameters.randomness : 0.0f, 0.0f, 180.0f);
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(swings) + 1);
    Vector3 direction = Random::OnUnitSphere();
    for (int i = 0; i < swings; ++i)
    {
        if (i > 0)
        {
            // Back the other way, strayed about an axis across the swing.
            Vector3 across = Cross(direction, Random::OnUnitSphere());
            // A random vector nearly parallel to the direction gives no usable axis, so up is
            // tried, then x when the direction is itself vertical.
            if (SqrMagnitude(across) < 1e-8f)
                across = Cross(direction, Vector3(0.0f, 1.0f, 0.0f));
            if (SqrMagnitude(across) < 1e-8f)
                across = Vector3(1.0f, 0.0f, 0.0f);
            direction =
                QuaternionAngleAxis(Random::Range(-randomness, randomness), Normalized(across)) * -direction;
        }
        // With 5 swings the factors are 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade =
            parameters.fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        points.push_back(Scale(direction, parameters.strength) * fade);
    }
    points.emplace_back(0.0f);
    return points;
}

Vector3 ShakeTween::DisplacementAt(const std::vector<Vector3>& waypoints, float duration, float elapsed)
{
    // The negated comparisons also send NaN to rest.
    if (waypoints.empty() || !(duration > 0.0f) || !(elapsed < duration))
        return Vector3(0.0f);
    const float position = Mathf::Clamp01(elapsed / duration) * static_cast<float>(waypoints.size());
    // With 6 points over 0.5 s, 0.125 s in gives position 1.5: halfway from the first point to the
    // second.
    const size_t segment = std::min(static_cast<size_t>(position), waypoints.size() - 1);
    const Vector3 from = segment == 0 ? Vector3(0.0f) : waypoints[segment - 1];
    return LerpUnclamped(from, waypoints[segment], position - static_cast<float>(segment));
}

void ShakeTween::LateUpdate()
{
    if (complete)
        return;
    elapsed += Time::GetDeltaTime();
    const Vector3 displacement = DisplacementAt(waypoints, parameters.duration, elapsed);
    set(get() + displacement - applied);
    applied = displacement;
    if (elapsed < parameters.duration && parameters.duration > 0.0f)
        return;
    // Set before the callback runs, so IsComplete is already true there and a further update does
    // nothing.
    complete = true;
    Destroy(this);
    if (onComplete)
        onComplete();
}

}  // namespace engine
