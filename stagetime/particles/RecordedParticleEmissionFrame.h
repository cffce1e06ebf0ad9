#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/particles/Particle.h"

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// One particle as a recording stores it. `lifetime` is the remaining lifetime.
struct SerializableParticle
{
    static SerializableParticle FromParticle(const engine::Particle& particle);
    engine::Particle ToParticle() const;

    template <class V>
    void Fields(V& v)
    {
        v("angularVelocity", angularVelocity);
        v("angularVelocity3D", angularVelocity3D);
        v("axisOfRotation", axisOfRotation);
        v("lifetime", lifetime);
        v("position", position);
        v("randomSeed", randomSeed);
        v("rotation", rotation);
        v("rotation3D", rotation3D);
        v("startColor", startColor);
        v("startLifetime", startLifetime);
        v("startSize", startSize);
        v("startSize3D", startSize3D);
        v("velocity", velocity);
    }

    float angularVelocity = 0.0f;
    engine::Vector3 angularVelocity3D{0.0f};
    engine::Vector3 axisOfRotation{0.0f};
    float lifetime = 0.0f;
    engine::Vector3 position{0.0f};
    uint32_t randomSeed = 0;
    float rotation = 0.0f;
    engine::Vector3 rotation3D{0.0f};
    engine::Color32 startColor;
    float startLifetime = 0.0f;
    float startSize = 0.0f;
    engine::Vector3 startSize3D{0.0f};
    engine::Vector3 velocity{0.0f};
};

/// A recorded snapshot of every particle of a system at one emission step.
class RecordedParticleEmissionFrame
{
public:
    RecordedParticleEmissionFrame() = default;
    /// The system's particles now; an empty snapshot without a system.
    explicit RecordedParticleEmissionFrame(const engine::ParticleSystem* system);
    /// The system's particles followed by `includeParticles`.
    RecordedParticleEmissionFrame(const engine::ParticleSystem* system,
                                  std::span<const engine::Particle> includeParticles);

    /// The snapshot as engine particles, converted on first use and kept.
    const std::vector<engine::Particle>& Particles() const;

    template <class V>
    void Fields(V& v)
    {
        v("serializableParticles", serializableParticles);
        // A change to the stored particles makes the next read convert again.
        converted = false;
    }

    std::vector<SerializableParticle> serializableParticles;

private:
    mutable std::vector<engine::Particle> particles;
    mutable bool converted = false;
};

}  // namespace holms
