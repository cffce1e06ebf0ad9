#pragma once

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// Tools for particle effects that must look the same at the same moment of a clock that runs both ways.
class ParticleUtils
{
public:
    /// Rebuilds the system (children included) at `timeAlive` seconds after its start, from scratch:
    /// restart, whole fixed steps of the engine's fixed step, then the rest as one variable step. With a
    /// fixed seed the same age always gives the same particles, whatever the system showed before.
    /// Null or a negative age logs nothing and does nothing beyond the restart.
    static void SubFrameResimulate(engine::ParticleSystem* particleSys, float timeAlive);
    /// The longest start lifetime the system can give: the largest key of its curve in curve modes, else
    /// the upper constant. 0 without a system.
    static float GetMaxStartLifetime(const engine::ParticleSystem* sys);
};

}  // namespace holms
