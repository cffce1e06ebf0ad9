/*
 * Derives two sky colours from a material and publishes them as global shader values. UpdateFog
 * picks the material, while UpdateSkyboxMaterial installs one first; both end in
 * UpdateSkyboxShader.
 */
#include "rendering/lighting/SkyboxController.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace holms
{
void SkyboxController::UpdateFog() const
{
    const engine::Skybox* sky = skybox.Get();
    // A camera sky without a material does not fall back to the renderer's sky: null is passed on
    // and the globals keep their last values.
    UpdateSkyboxShader(sky ? sky->GetMaterial() : engine::RenderSettings::Get().skybox.Get());
}

void SkyboxController::UpdateSkyboxShader(const engine::Material* material)
{
    if (!material)
        return;
    const engine::Texture* texture = material->GetTexture(engine::Shader::PropertyToID(TEXTURE_NAME));
    // A texture without pixels cannot be sampled, so it falls through to the material's colours.
    if (texture && texture->HasPixels())
    {
        engine::Shader::SetGlobalColor("_GlobalSkyTopColor", texture->GetPixelBilinear(1.0f, 0.0f));
        engine::Shader::SetGlobalColor("_GlobalSkyBottomColor", texture->GetPixelBilinear(0.0f, 0.0f));
        return;
    }
    engine::Shader::SetGlobalColor("_GlobalSkyTopColor",
                                   material->GetColor(engine::Shader::PropertyToID(TOP_VALUE)));
    engine::Shader::SetGlobalColor("_GlobalSkyBottomColor",
                                   material->GetColor(engine::Shader::PropertyToID(BOTTOM_VALUE)));
}

void SkyboxController::UpdateSkyboxMaterial(engine::Material* material)
{
    engine::RenderSettings::SetSkybox(material);
    UpdateSkyboxShader(material);
}

}  // namespace holms
