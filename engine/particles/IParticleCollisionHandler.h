#pragma once

namespace engine
{
class GameObject;

/// Implemented by a component that wants to hear of its particle system's hits. The system calls it on
/// the enabled components of its own object, once per hit object and simulation step, in the order the
/// objects were first hit, while its collision messages are on. The system's collision events for that
/// object (`ParticleSystem::GetCollisionEvents`) are valid during the call.
class IParticleCollisionHandler
{
public:
    virtual ~IParticleCollisionHandler() = default;
    virtual void OnParticleCollision(GameObject* other) = 0;
};

}  // namespace engine
