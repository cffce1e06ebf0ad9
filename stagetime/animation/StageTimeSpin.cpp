/*
 * Sets the local rotation from the absolute clock reading rather than adding a step per frame, so
 * the angle follows the clock both ways.
 */
#include "stagetime/animation/StageTimeSpin.h"

#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void StageTimeSpin::Update()
{
    GetTransform()->SetLocalRotation(
        engine::QuaternionAngleAxis(AngleAt(TimeTypeUtils::GetTime(timeScale)), spinAxis));
}

}  // namespace holms
