#pragma once

#include "engine/math/MathTypes.h"

namespace holms
{
/// One finger on a touch region, read as a virtual stick: the drag away from where it touched down,
/// over `radius`, with a side hold able to force the x value fully back or forward. Positions are in the
/// region's local coordinates; times are the engine's game time in seconds.
class InputJoystickTracker
{
public:
    InputJoystickTracker() = default;
    InputJoystickTracker(int fingerID, engine::Vector2 radius, engine::Vector2 downPosition);

    /// Starts the finger afresh: down and current at the position, the clock from now, a hold possible
    /// again. The forced value keeps easing from where it is.
    void Restart(engine::Vector2 radius, engine::Vector2 downPosition);
    void Update(engine::Vector2 position) { currentPosition = position; }

    engine::Vector2 relativePosition() const { return currentPosition - downPosition; }
    /// Seconds since touch-down or the last restart.
    float holdDuration() const;
    float xRadius() const { return radius.x; }
    float yRadius() const { return radius.y; }

    /// Each axis the drag over the radius, clamped to -1..1 (0 for a radius of about 0); then x is
    /// taken towards the forced value in proportion to the forced value's magnitude.
    engine::Vector2 GetValue() const;
    /// Eases `forceValue` towards `forceValueTarget` (critically damped, at most 10 per second).
    void UpdateForceValueLerp(float lerpDuration, float deltaTime);

    int fingerID = 0;
    engine::Vector2 downPosition{0.0f, 0.0f};
    engine::Vector2 currentPosition{0.0f, 0.0f};
    float startTime = 0.0f;
    /// The drag of full deflection, in local units.
    engine::Vector2 radius{0.0f, 0.0f};
    /// Cleared for good once the finger moves too far for a side hold.
    bool canBeConsideredForHold = true;
    /// -1, 0 or +1.
    float forceValueTarget = 0.0f;
    float forceValue = 0.0f;
    float lerpVelocity = 0.0f;
};

}  // namespace holms
