/*
 * Moves one star around its parent in local space. While playing, each late update advances the
 * angle; otherwise the angle snaps back to the starting one, and in both cases `Place` then writes
 * the pose. The speed depends on the time built up since rotation was switched on, which is why
 * switching off clears that timer.
 */
#include "flow/constellation/OrbitingStar.h"

#include "engine/core/Application.h"
#include "engine/math/QuaternionMath.h"
#include "engine/time/Time.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void OrbitingStar::LateUpdate()
{
    // A star below the minimum scale skips the whole step, so its angle and ease-in timer stand
    // still as well.
    if (!tx || scale < MIN_SCALE)
        return;
    if (engine::Application::IsPlaying())
        AdvanceRotation(engine::Time::GetDeltaTime());
    else
        currentRotation = startingRotation;
    Place();
}

void OrbitingStar::AdvanceRotation(float deltaSeconds)
{
    if (!_rotationEnabled)
        return;
    // A start duration of 0 runs at full speed at once rather than dividing by it.
    const float eased = rotationStartDuration > 0.0f
                            ? rotationStartCurve.Evaluate(accelTimer / rotationStartDuration)
                            : rotationStartCurve.Evaluate(1.0f);
    // The speed uses the timer as it was before this frame. At 90 degrees per second, a curve
    // value of 0.5 and a frame of 0.02 s, the angle grows by 0.9 degrees.
    currentRotation += degreesPerSecond * eased * deltaSeconds;
    accelTimer += deltaSeconds;
}

engine::Vector3 OrbitingStar::Direction(Axis axis, float degrees)
{
    // Each base vector is a unit vector perpendicular to its axis, so the turned vector keeps
    // length 1 and the radius alone sets the distance. About Z, 90 degrees at radius 10 gives
    // (-10, 0, 0).
    engine::Vector3 around(0.0f, 0.0f, 1.0f);
    engine::Vector3 base(0.0f, 1.0f, 0.0f);
    switch (axis)
    {
        case Axis::X:
            around = {1.0f, 0.0f, 0.0f};
            base = {0.0f, 0.0f, 1.0f};
            break;
        case Axis::Y:
            around = {0.0f, 1.0f, 0.0f};
            base = {1.0f, 0.0f, 0.0f};
            break;
        case Axis::Z:
            break;
    }
    return engine::QuaternionAngleAxis(degrees, around) * base;
}

void OrbitingStar::Place() const
{
    engine::Transform* target = tx.Get();
    if (!target)
        return;
    target->SetLocalPosition(Direction(rotateAround, currentRotation) * (radius * radiusMultiplier));
    target->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void OrbitingStar::rotationEnabled(bool value)
{
    _rotationEnabled = value;
    animIsActive(value);
    for (const engine::Ref<engine::GameObject>& shown : enableWhenRotating)
    {
        if (engine::GameObject* object = shown.Get())
            object->SetActive(value);
    }
    if (!value)
        accelTimer = 0.0f;
}

void OrbitingStar::Collapse(const SpeedUpData&)
{
    if (IsActiveAndEnabled())
        animIsCollapsing(true);
}

bool OrbitingStar::animIsActive() const
{
    return AnimationUtils::SafeGetBool(animator, booleanIsActive);
}

void OrbitingStar::animIsActive(bool value)
{
    AnimationUtils::SafeSetBool(animator, booleanIsActive, value);
}

bool OrbitingStar::animIsCollapsing() const
{
    return AnimationUtils::SafeGetBool(animator, booleanIsCollapsing);
}

void OrbitingStar::animIsCollapsing(bool value)
{
    AnimationUtils::SafeSetBool(animator, booleanIsCollapsing, value);
}

}  // namespace holms
