/*
 * Sets the local rotation from the clock reading alone, with nothing accumulated, so a clock that
 * runs back retraces the same turn.
 */
#include "stagetime/animation/StageTimeCurveSpin.h"

#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void StageTimeCurveSpin::Update()
{
    // The offset is added before the scaling, so it counts in clock seconds: time 10, offset 2 and
    // speed 3 read the curve at 36.
    const float time = (TimeTypeUtils::GetTime(timeScale) + timeOffset) * loopSpeed;
    GetTransform()->SetLocalRotation(engine::QuaternionAngleAxis(rotationCurve.Evaluate(time), spinAxis));
}

engine::AnimationCurve StageTimeCurveSpin::DefaultRotationCurve()
{
    // Flat tangents at both keys.
    return engine::AnimationCurve(
        {engine::Keyframe(0.0f, 236.3f, 0.0f, 0.0f), engine::Keyframe(120.0f, 2036.3f, 0.0f, 0.0f)});
}

}  // namespace holms
