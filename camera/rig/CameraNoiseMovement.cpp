/*
 * Advances a private noise clock and samples Perlin noise at it twice, with separate seeds, for
 * position and rotation.
 */
#include "camera/rig/CameraNoiseMovement.h"

#include "camera/settings/CameraSettings.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

namespace holms
{
CameraNoiseMovement::CameraNoiseMovement()
    : posSeed(engine::Random::Value()), rotSeed(engine::Random::Value())
{
}

engine::Vector3 CameraNoiseMovement::Noise(float t, float seed)
{
    using engine::Mathf;
    return {Mathf::PerlinNoise(t, seed) - 0.5f, Mathf::PerlinNoise(seed, t) - 0.5f,
            Mathf::PerlinNoise(seed - t, t + seed) - 0.5f};
}

void CameraNoiseMovement::Update(float dt, const CameraSettings& settings)
{
    // Time is accumulated rather than multiplied out, so a changed wander rate alters the speed
    // without a jump in the noise.
    t += settings.noiseWanderRate * dt;
    position = Noise(t, posSeed) * settings.noiseTranslation * settings.noiseStrength;
    rotation = Noise(t, rotSeed) * settings.noiseRotationAmount * settings.noiseStrength;
}

}  // namespace holms
