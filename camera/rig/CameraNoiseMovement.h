#pragma once

#include "engine/math/MathTypes.h"

namespace holms
{
struct CameraSettings;

/// The slow Perlin wander of the camera: a position and a rotation offset that drift with noise time.
class CameraNoiseMovement
{
public:
    /// Draws both seeds from the engine's shared generator.
    CameraNoiseMovement();
    CameraNoiseMovement(float posSeed, float rotSeed) : posSeed(posSeed), rotSeed(rotSeed) {}

    /// Advances noise time by the settings' wander rate and recomputes both outputs.
    void Update(float dt, const CameraSettings& settings);

    /// Each axis in -0.5..0.5 (about), from two-dimensional noise at time `t` and `seed`.
    static engine::Vector3 Noise(float t, float seed);

    float t = 0.0f;
    float posSeed = 0.0f;
    float rotSeed = 0.0f;
    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};
};

}  // namespace holms
