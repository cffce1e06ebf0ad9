#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
/// One live particle, in its system's simulation space. A copy of a system's particles written back
/// with `ParticleSystem::SetParticles` continues exactly as the originals would have.
struct Particle
{
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    /// Degrees per second about the view axis.
    float angularVelocity = 0.0f;
    Vector3 angularVelocity3D{0.0f};
    Vector3 axisOfRotation{0.0f, 0.0f, 1.0f};
    /// Degrees about the view axis.
    float rotation = 0.0f;
    Vector3 rotation3D{0.0f};
    Color32 startColor{255, 255, 255, 255};
    /// Seconds the particle lives in all.
    float startLifetime = 0.0f;
    /// Seconds left; the particle dies when it reaches 0.
    float remainingLifetime = 0.0f;
    float startSize = 1.0f;
    Vector3 startSize3D{1.0f};
    uint32_t randomSeed = 0;
    /// Two free per-particle values that shaders read (custom vertex streams); 0 unless a caller writes
    /// them.
    Vector4 customData1{0.0f};
    Vector4 customData2{0.0f};

    friend bool operator==(const Particle&, const Particle&) = default;
};

/// Where one particle hit a collider during the last simulation step of its system.
struct ParticleCollisionEvent
{
    /// World position of the hit.
    Vector3 intersection{0.0f};
    /// World surface normal at the hit.
    Vector3 normal{0.0f, 1.0f, 0.0f};
    /// World velocity of the particle as it hit.
    Vector3 velocity{0.0f};
    /// Instance id of the collider that was hit (resolve through the object table).
    int32_t colliderInstanceId = 0;
};

}  // namespace engine
