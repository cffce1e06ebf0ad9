/*
 * Drives the looping effect from a time it sums up itself: Start turns emission off and defers the
 * build to the next fixed update, and Update does not advance the time until that build is done.
 */
#include "stagetime/particles/LoopingStageTimeParticlesVariableSpeed.h"

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "foundation/behaviours/TaskRunner.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/particles/ParticleSystemExtension.h"

namespace holms
{
void LoopingStageTimeParticlesVariableSpeed::Start()
{
    ParticleSystemExtension::EnableEmission(particleSys.Get(), false);
    TaskRunner::CallbackNextFixedUpdate(this,
                                        [this]
                                        {
                                            // The warm-up snapshots are dropped, as this effect
                                            // starts directly in the loop.
                                            std::vector<ParticleEmissionFrame> unused;
                                            Initialise(unused, 0.0f);
                                        });
}

void LoopingStageTimeParticlesVariableSpeed::Update()
{
    if (!built)
        return;
    // Added first, because GetScaledTimeAlive returns this sum and hits are stamped with it.
    timeAlive += TimeTypeUtils::GetDeltaTime(timeScale) * particleSystemSpeed;
    SetParticleTime(timeAlive);
}

}  // namespace holms
