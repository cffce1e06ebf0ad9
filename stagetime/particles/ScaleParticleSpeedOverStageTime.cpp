/*
 * Feeds a clock-driven speed into another component on each update. Clamping the parameter holds
 * the speed at the range's ends outside the window.
 */
#include "stagetime/particles/ScaleParticleSpeedOverStageTime.h"

#include <algorithm>

#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void ScaleParticleSpeedOverStageTime::Update()
{
    LoopingStageTimeParticlesVariableSpeed* target = particles.Get();
    if (!target)
        return;
    const float t = TimeTypeUtils::GetTime(timeType);
    target->particleSystemSpeed = speed.GetValue(std::clamp(stageTime.GetParam(t), 0.0f, 1.0f));
}

}  // namespace holms
