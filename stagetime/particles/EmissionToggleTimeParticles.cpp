/*
 * Drives a particle system by hand: it is paused at the start, then each update sets its emission
 * and advances it by the chosen clock's delta.
 */
#include "stagetime/particles/EmissionToggleTimeParticles.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/particles/ParticleSystemExtension.h"

namespace holms
{
void EmissionToggleTimeParticles::Start()
{
    if (engine::ParticleSystem* system = particleSys.Get())
        system->Pause(true);
}

void EmissionToggleTimeParticles::Update()
{
    ParticleSystemExtension::EnableEmission(particleSys.Get(), emissionEnabled);
    UpdateTime(TimeTypeUtils::GetDeltaTime(timeType));
}

void EmissionToggleTimeParticles::UpdateTime(float deltaTime)
{
    engine::ParticleSystem* system = particleSys.Get();
    // The negated comparison also rejects a NaN delta, along with zero and negative ones.
    if (!system || !(deltaTime > 0.0f))
        return;
    system->Simulate(std::min(deltaTime, kMaxStep), true, false, false);
}

}  // namespace holms
