/*
 * Turns live particles into a form that can be stored and back again. Building a snapshot copies a
 * system's particles through FromParticle; reading it back goes through ToParticle once, and the
 * result is kept beside the stored list. The stored list is the source and the converted one a
 * cache, tied together by a flag that Fields resets.
 */
#include "stagetime/particles/RecordedParticleEmissionFrame.h"

#include "engine/particles/ParticleSystem.h"

namespace holms
{
// The field names match on both sides except for remainingLifetime, stored as lifetime. A field
// added here also has to go into ToParticle and Fields, or it falls back to its default on the
// way.
SerializableParticle SerializableParticle::FromParticle(const engine::Particle& particle)
{
    SerializableParticle stored;
    stored.angularVelocity = particle.angularVelocity;
    stored.angularVelocity3D = particle.angularVelocity3D;
    stored.axisOfRotation = particle.axisOfRotation;
    stored.lifetime = particle.remainingLifetime;
    stored.position = particle.position;
    stored.randomSeed = particle.randomSeed;
    stored.rotation = particle.rotation;
    stored.rotation3D = particle.rotation3D;
    stored.startColor = particle.startColor;
    stored.startLifetime = particle.startLifetime;
    stored.startSize = particle.startSize;
    stored.startSize3D = particle.startSize3D;
    stored.velocity = particle.velocity;
    return stored;
}

engine::Particle SerializableParticle::ToParticle() const
{
    engine::Particle particle;
    particle.angularVelocity = angularVelocity;
    particle.angularVelocity3D = angularVelocity3D;
    particle.axisOfRotation = axisOfRotation;
    particle.remainingLifetime = lifetime;
    particle.position = position;
    particle.randomSeed = randomSeed;
    particle.rotation = rotation;
    particle.rotation3D = rotation3D;
    particle.startColor = startColor;
    particle.startLifetime = startLifetime;
    particle.startSize = startSize;
    particle.startSize3D = startSize3D;
    particle.velocity = velocity;
    return particle;
}

RecordedParticleEmissionFrame::RecordedParticleEmissionFrame(const engine::ParticleSystem* system)
    : RecordedParticleEmissionFrame(system, {})
{
}

RecordedParticleEmissionFrame::RecordedParticleEmissionFrame(
    const engine::ParticleSystem* system, std::span<const engine::Particle> includeParticles)
{
    if (system)
    {
        // The system's own particles go first, so the order in the snapshot is theirs and then the
        // extra ones.
        for (const engine::Particle& particle : system->GetParticles())
            serializableParticles.push_back(SerializableParticle::FromParticle(particle));
    }
    for (const engine::Particle& particle : includeParticles)
        serializableParticles.push_back(SerializableParticle::FromParticle(particle));
}

const std::vector<engine::Particle>& RecordedParticleEmissionFrame::Particles() const
{
    // An empty snapshot is also marked as converted. Code that edits serializableParticles
    // directly should do so before the first read, because the flag is reset only in Fields.
    if (!converted)
    {
        particles.clear();
        particles.reserve(serializableParticles.size());
        for (const SerializableParticle& stored : serializableParticles)
            particles.push_back(stored.ToParticle());
        converted = true;
    }
    return particles;
}

}  // namespace holms
