/*
 * Draws the camera's picture through a private copy of a template material, so the values written
 * while drawing never reach the template. Awake or SetMaterial makes the copy, Update turns `fade`
 * into the on/off flag, and OnRenderImage reads both.
 */
#include "rendering/effects/DesaturationDepthMaskEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"

namespace holms
{
void DesaturationDepthMaskEffect::SetMaterial(engine::Material* material)
{
    if (!material)
        return;
    desaturationMat = material;
    // The earlier copy is replaced, so a pointer taken from GetShaderMaterial must not be kept
    // across this call.
    shaderMat = engine::Material::CopyOf(*material);
}

void DesaturationDepthMaskEffect::Awake()
{
    if (engine::Material* material = desaturationMat.Get())
        shaderMat = engine::Material::CopyOf(*material);
}

void DesaturationDepthMaskEffect::Update()
{
    // Overwrites `effectOn` on each update, so `fade` is the value to set from outside.
    effectOn = fade > 0.0f;
}

void DesaturationDepthMaskEffect::OnRenderImage(engine::Camera& /*camera*/, engine::RenderTexture& source,
                                                engine::RenderTexture& destination)
{
    // Without its material the effect has nothing to draw with and passes the picture on.
    if (!effectOn || !shaderMat)
    {
        engine::Graphics::Blit(&source, &destination);
        return;
    }
    static const int effectOpacity = engine::Shader::PropertyToID("_EffectOpacity");
    static const int maskInvert = engine::Shader::PropertyToID("_MaskInvert");
    shaderMat->SetFloat(effectOpacity, fade);
    shaderMat->SetFloat(maskInvert, invert);
    engine::Graphics::Blit(&source, &destination, shaderMat.get());
}

}  // namespace holms
