/*
 * Turns a finger's drag into a stick value with a forced x value mixed in. Positions and the
 * forced target are fed in from outside, UpdateForceValueLerp advances the easing, and GetValue
 * only reads the result.
 */
#include "input/InputJoystickTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace holms
{
namespace
{
constexpr float kMaxForceSpeed = 10.0f;

float AxisValue(float drag, float radius)
{
    if (engine::Mathf::Approximately(radius, 0.0f))
        return 0.0f;
    // A drag of 80 over a radius of 50 gives 1.6, clamped to 1.
    return std::clamp(drag / radius, -1.0f, 1.0f);
}
}  // namespace

InputJoystickTracker::InputJoystickTracker(int fingerID, engine::Vector2 radius, engine::Vector2 downPosition)
    : fingerID(fingerID)
{
    Restart(radius, downPosition);
}

void InputJoystickTracker::Restart(engine::Vector2 newRadius, engine::Vector2 newDownPosition)
{
    radius = newRadius;
    downPosition = newDownPosition;
    currentPosition = newDownPosition;
    startTime = engine::Time::GetTime();
    canBeConsideredForHold = true;
}

float InputJoystickTracker::holdDuration() const
{
    return engine::Time::GetTime() - startTime;
}

engine::Vector2 InputJoystickTracker::GetValue() const
{
    const engine::Vector2 drag = relativePosition();
    const float x = AxisValue(drag.x, radius.x);
    const float y = AxisValue(drag.y, radius.y);
    // A stick x of 0.2 with a forced value of -0.5 gives 0.2 + (-0.5 - 0.2) * 0.5 = -0.15. At a
    // forced value of 0 only the drag counts, at -1 or +1 only the force.
    return engine::Vector2(engine::Mathf::Lerp(x, forceValue, std::fabs(forceValue)), y);
}

void InputJoystickTracker::UpdateForceValueLerp(float lerpDuration, float deltaTime)
{
    // SmoothDamp keeps its speed in lerpVelocity, which must therefore persist from call to call.
    forceValue = engine::Mathf::SmoothDamp(forceValue, forceValueTarget, lerpVelocity, lerpDuration,
                                           kMaxForceSpeed, deltaTime);
}

}  // namespace holms
