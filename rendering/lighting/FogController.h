#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace holms
{
/// Publishes the height-fog and fog-noise values to the shaders: all of them when it starts, all but
/// the projection multiplier every frame after.
class FogController : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("LinearFogBottom", LinearFogBottom);
        v("LinearFogTop", LinearFogTop);
        v("fogGradient", fogGradient);
        v("fogNoise", fogNoise);
        v("fogNoiseScale", fogNoiseScale);
        v("fogNoiseHeight", fogNoiseHeight);
        v("fogNoiseSpeed", fogNoiseSpeed);
        v("OceanFogHeight", OceanFogHeight);
        v("OceanFogBlend", OceanFogBlend);
        v("ProjectFogMult", ProjectFogMult);
    }

    float LinearFogBottom = 1.0f;
    float LinearFogTop = 3.0f;
    engine::Ref<engine::Texture> fogGradient;
    engine::Ref<engine::Texture> fogNoise;
    float fogNoiseScale = 0.25f;
    float fogNoiseHeight = 2.0f;
    float fogNoiseSpeed = 1.0f;
    float OceanFogHeight = 1.0f;
    float OceanFogBlend = 1.0f;
    float ProjectFogMult = 0.5f;

private:
    void PublishFrameValues() const;
};

}  // namespace holms
