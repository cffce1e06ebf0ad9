/*
 * Draws the picture through a shader material fed with time, picture size and the noise values
 * that VHSEffectOnRewind sets. Start decides whether the shader can be used, and OnRenderImage
 * builds the material when it first needs it. OnDisable drops that material, so it is built again
 * after the filter is switched back on.
 */
#include "rendering/effects/VHSRewindFilter.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void VHSRewindFilter::Start()
{
    // An empty name makes OnRenderImage pass the picture on unchanged, which is also what happens
    // before Start has run.
    SCShader = engine::Shader::IsSupported(shaderName) ? shaderName : "";
    if (!engine::Graphics::SupportsImageEffects())
        SetEnabled(false);
}

void VHSRewindFilter::OnDisable()
{
    SCMaterial.reset();
}

void VHSRewindFilter::OnRenderImage(engine::Camera& /*camera*/, engine::RenderTexture& source,
                                    engine::RenderTexture& destination)
{
    if (SCShader.empty())
    {
        engine::Graphics::Blit(&source, &destination);
        return;
    }
    // Wraps the clock so the shader gets a value below 100 in size: 250.5 becomes 50.5. The sign
    // of the time is kept.
    TimeX = std::fmod(TimeTypeUtils::GetTime(timeType), 100.0f);
    ScreenResolution = engine::Vector4(static_cast<float>(source.GetWidth()),
                                       static_cast<float>(source.GetHeight()), 0.0f, 0.0f);
    // Made on demand, because OnDisable may have freed it since the last draw.
    if (!SCMaterial)
        SCMaterial = std::make_unique<engine::Material>(SCShader);
    static const int timeId = engine::Shader::PropertyToID("_TimeX");
    static const int valueId = engine::Shader::PropertyToID("_Value");
    static const int value2Id = engine::Shader::PropertyToID("_Value2");
    static const int value3Id = engine::Shader::PropertyToID("_Value3");
    static const int blendId = engine::Shader::PropertyToID("_BlendAmount");
    static const int resolutionId = engine::Shader::PropertyToID("_ScreenResolution");
    SCMaterial->SetFloat(timeId, TimeX);
    SCMaterial->SetFloat(valueId, Cryptage);
    SCMaterial->SetFloat(value2Id, Parasite);
    SCMaterial->SetFloat(value3Id, Parasite2);
    SCMaterial->SetFloat(blendId, Blend);
    SCMaterial->SetVector(resolutionId, ScreenResolution);
    engine::Graphics::Blit(&source, &destination, SCMaterial.get());
}

}  // namespace holms
