/*
 * Rewrites an effect's creation time a single time, on the first update where the request is set
 * and the effect exists.
 */
#include "stagetime/particles/LoopingParticlesSyncTimeHack.h"

#include <cmath>

#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void LoopingParticlesSyncTimeHack::Update()
{
    if (!syncStageTime || hasSynced)
        return;
    LoopingStageTimeParticles* effect = particleSystem.Get();
    if (!effect)
        return;
    syncStageTime = false;
    hasSynced = true;
    const float loop =
        static_cast<float>(effect->CalculateTotalFrameCount()) * effect->secondsBetweenEmissions;
    // At time 10 with a loop of 4 the creation time becomes 2: an age of 8, two loops.
    const float now = TimeTypeUtils::GetTime(effect->timeScale);
    // A loop without length has no boundary to move to.
    effect->creationTime = loop > 0.0f ? std::fmod(now, loop) : 0.0f;
}

}  // namespace holms
