/*
 * Small helpers for a particle system's emission and sub-emitter settings; they accept a null
 * system, which makes the setters do nothing and the queries return 0 or no entries.
 */
#include "stagetime/particles/ParticleSystemExtension.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/collections/ListAccess.h"

namespace holms
{
void ParticleSystemExtension::EnableEmission(engine::ParticleSystem* particleSystem, bool enabled)
{
    if (particleSystem)
        particleSystem->emission.enabled = enabled;
}

float ParticleSystemExtension::GetEmissionRate(const engine::ParticleSystem* particleSystem)
{
    if (!particleSystem)
        return 0.0f;
    return particleSystem->emission.rateOverTime * particleSystem->emission.rateOverTimeMultiplier;
}

void ParticleSystemExtension::SetEmissionRate(engine::ParticleSystem* particleSystem, float emissionRate)
{
    if (!particleSystem)
        return;
    particleSystem->emission.rateOverTime = emissionRate;
    // Reset because GetEmissionRate multiplies the two: a leftover multiplier of 2 would turn a
    // rate of 5 into 10.
    particleSystem->emission.rateOverTimeMultiplier = 1.0f;
}

// Skips entries of another type and entries without a system, so a yielded pointer is not null.
// The body runs as the caller iterates, so the system must outlive the walk.
Generator<engine::ParticleSystem*> ParticleSystemExtension::GetSubModules(
    const engine::ParticleSystem* particleSystem, engine::ParticleSystemSubEmitterType subModuleType)
{
    if (!particleSystem)
        co_return;
    // The count is read at every step: the walk is lazy, and the list may change between steps.
    for (int i = 0; i < particleSystem->subEmitters.GetSubEmittersCount(); ++i)
    {
        if (particleSystem->subEmitters.GetSubEmitterType(i) != subModuleType)
            continue;
        if (engine::ParticleSystem* system = particleSystem->subEmitters.GetSubEmitterSystem(i))
            co_yield system;
    }
}

std::vector<engine::ParticleSystem*> ParticleSystemExtension::GetCollisionSubModules(
    const engine::ParticleSystem* particleSystem)
{
    // Collects the lazy walk into a list at once, so callers can loop over it while they change
    // the sub-emitters.
    return ListUtils::ToList(GetSubModules(particleSystem, engine::ParticleSystemSubEmitterType::Collision));
}

}  // namespace holms
