#include "stagetime/animation/StageTimeRotator.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"

namespace holms
{
void StageTimeRotator::UpdatePositionForStageTime(float stageTime)
{
    // Negative clock values give negative lap positions; the curve decides what they show.
    const float lap = loopDuration > 0.0f ? std::fmod(stageTime, loopDuration) / loopDuration : 0.0f;
    GetTransform()->SetLocalRotation(engine::QuaternionAngleAxis(curve.Evaluate(lap), spinAxis));
}

void StageTimeRotator::SetAngle(float radians)
{
    GetTransform()->SetLocalRotation(engine::QuaternionAngleAxis(radians, spinAxis));
}

}  // namespace holms
