/*
 * Drives a particle system from its own running time, `timeAlive`, instead of reading a clock's
 * absolute time. `Start()` turns emission off and leaves `Initialise` to the next fixed update.
 * `Update()` does nothing until `built` is set.
 */
#include "stagetime/LoopingStageTimeParticlesVariableSpeed.h"

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "foundation/TaskRunner.h"
#include "stagetime/ParticleSystemExtension.h"
#include "stagetime/TimeTypeUtils.h"

namespace holms
{
void LoopingStageTimeParticlesVariableSpeed::Start()
{
    ParticleSystemExtension::EnableEmission(particleSys.Get(), false);
    TaskRunner::CallbackNextFixedUpdate(this,
                                        [this]
                                        {
                                            // `Initialise` needs a frame list to be passed; this
                                            // one is dropped when the callback ends.
                                            std::vector<ParticleEmissionFrame> unused;
                                            Initialise(unused, 0.0f);
                                        });
}

void LoopingStageTimeParticlesVariableSpeed::Update()
{
    if (!built)
        return;
    // Summing scaled steps means a change of speed affects only later steps: 2 s at speed 1, then
    // 1 s at speed 3, gives 5, with no jump.
    timeAlive += TimeTypeUtils::GetDeltaTime(timeScale) * particleSystemSpeed;
    SetParticleTime(timeAlive);
}

}  // namespace holms
