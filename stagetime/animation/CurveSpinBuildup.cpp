/*
 * Turns a transform about an axis by the sum of two angles. The clock's part is worked out anew
 * each step, so it follows the clock backwards too; the gained part adds up `currentSpeed` over
 * frame time and does not rewind.
 */
#include "stagetime/animation/CurveSpinBuildup.h"

#include <algorithm>

#include "engine/math/QuaternionMath.h"
#include "engine/time/Time.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void CurveSpinBuildup::Update()
{
    Tick(engine::Time::GetDeltaTime());
}

void CurveSpinBuildup::Tick(float deltaSeconds)
{
    float base = 0.0f;
    if (animateScenetimeRotation)
        base = valueToApplyOverTime.Evaluate(
            FloatRange(startTime, startTime + duration).GetParam(TimeTypeUtils::GetTime(timeScale)));

    const SplineMarker* marker = spinUpWhenInRange.Get();
    const StageTimeObjectController* character = controller.Get();
    // Without both references the speed is left as it is, and the turn goes on at that rate.
    if (marker && character)
    {
        const float strength = marker->GetStrengthOfObject(character->splineObject());
        const float threshold = onlyInHotArea ? 1.0f : 0.0f;
        float acceleration = spinDownDecceleration;
        if (strength > threshold)
        {
            timeOn += deltaSeconds;
            acceleration = accelerationCurve.Evaluate(timeOn) * spinUpAcceleration;
            // With a threshold of 0, a strength of 0.5 halves the acceleration.
            if (multiplyAccelerationByCurve)
                acceleration *= strength - threshold;
        }
        else
        {
            // Starting over here makes the next entry read the acceleration curve from its
            // beginning again.
            timeOn = 0.0f;
        }
        // Written as max-then-min so that a range entered the wrong way round cannot fault.
        currentSpeed =
            std::min(std::max(currentSpeed + acceleration * deltaSeconds, minMaxSpeed.from), minMaxSpeed.to);
    }

    offsetRotation += currentSpeed * deltaSeconds;
    // Kept for the additive mode, which applies only the difference: going from 350 to 365 turns
    // the transform by 15 degrees. The result starts at 0, so the first additive step applies the
    // whole clock angle.
    const float previous = resultValue;
    resultValue = base + offsetRotation;

    if (engine::Transform* target = transformToSpin.Get())
    {
        if (applyAdditiveOnly)
            target->SetLocalRotation(target->GetLocalRotation() *
                                     engine::QuaternionAngleAxis(resultValue - previous, spinAxis));
        else
            target->SetLocalRotation(engine::QuaternionAngleAxis(resultValue, spinAxis));
    }
}

}  // namespace holms
