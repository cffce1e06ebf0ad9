/*
 * Copies its fields into global shader values, so no material has to be known here. Field edits
 * during play show after the next update, except `ProjectFogMult`, which only Start writes.
 */
#include "rendering/lighting/FogController.h"

#include "engine/render/Shader.h"

namespace holms
{
void FogController::Start()
{
    PublishFrameValues();
    engine::Shader::SetGlobalFloat("QZX_ProjectionFogMultiplier", ProjectFogMult);
}

void FogController::Update()
{
    PublishFrameValues();
}

// Globals are shared by all shaders, so with two active controllers the last one to update wins.
void FogController::PublishFrameValues() const
{
    engine::Shader::SetGlobalFloat("QZX_LinearFogBottom", LinearFogBottom);
    engine::Shader::SetGlobalFloat("QZX_LinearFogTop", LinearFogTop);
    engine::Shader::SetGlobalFloat("QZX_FogNoiseScale", fogNoiseScale);
    engine::Shader::SetGlobalFloat("QZX_FogNoiseHeight", fogNoiseHeight);
    engine::Shader::SetGlobalFloat("QZX_FogNoiseSpeed", fogNoiseSpeed);
    engine::Shader::SetGlobalFloat("QZX_OceanFogBlend", OceanFogBlend);
    engine::Shader::SetGlobalFloat("QZX_OceanFogHeight", OceanFogHeight);
    engine::Shader::SetGlobalTexture("QZX_FogGradient", fogGradient.Get());
    engine::Shader::SetGlobalTexture("QZX_FogNoiseTexture", fogNoise.Get());
}

}  // namespace holms
