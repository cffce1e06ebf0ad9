#pragma once

#include <vector>

#include "engine/particles/ParticleModules.h"
#include "foundation/collections/Generator.h"

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// Emission and sub-emitter helpers on particle systems. Every operation accepts a null system and then
/// does nothing (or gives 0, or nothing).
class ParticleSystemExtension
{
public:
    static void EnableEmission(engine::ParticleSystem* particleSystem, bool enabled);
    /// Particles per second: the rate over time times its multiplier.
    static float GetEmissionRate(const engine::ParticleSystem* particleSystem);
    /// Sets the rate over time to `emissionRate` (and its multiplier to 1, so that `GetEmissionRate`
    /// reads back what was set).
    static void SetEmissionRate(engine::ParticleSystem* particleSystem, float emissionRate);
    /// The sub-emitter systems of that type, lazily, in index order (entries whose system is gone are
    /// skipped).
    static Generator<engine::ParticleSystem*> GetSubModules(
        const engine::ParticleSystem* particleSystem, engine::ParticleSystemSubEmitterType subModuleType);
    static std::vector<engine::ParticleSystem*> GetCollisionSubModules(
        const engine::ParticleSystem* particleSystem);
};

}  // namespace holms
