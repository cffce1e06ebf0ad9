/*
 * Draws one stencil group's targets into a mask texture, blurs the mask through two temporary
 * textures and writes the result back. OnEnable comes first, as it stores the camera, the buffer
 * ids and the material copies. OnPreRender then keeps or remakes the mask for the camera's current
 * size, and RebuildCommandBuffer records the commands that fill and blur it. With platform scaling
 * on, the active ResolutionScale row overwrites this object's downsample factor and iteration
 * count.
 */
#include "rendering/stencil/StencilGroupRenderer.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "rendering/quality/ResolutionScale.h"
#include "rendering/stencil/ShaderPropertyID.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "rendering/stencil/StencilTarget.h"

namespace holms::StencilSystem
{
StencilGroupRenderer::~StencilGroupRenderer()
{
    DropStencilBuffer();
}

void StencilGroupRenderer::SetDownsampleFactor(int value)
{
    if (value == _downsampleFactor)
        return;
    // Clearing the lowest set bit leaves zero just for a power of two: 4 & 3 is 0, but 6 & 5 is 4.
    // A refused value leaves the old factor in place.
    if (value <= 0 || (value & (value - 1)) != 0)
    {
        engine::LogWarning("StencilSystem : Prevented attempt to set incorrect downsample factor value.");
        return;
    }
    _downsampleFactor = value;
}

void StencilGroupRenderer::SetBlurIntensity(float value)
{
    if (value == _blurIntensity)
        return;
    _blurIntensity = value;
    // Outside play just the field changes; OnEnable passes it to the material copy.
    if (engine::Application::IsPlaying() && blurMaterial)
        blurMaterial->SetFloat(ShaderPropertyID::Get()._Intensity, _blurIntensity);
}

void StencilGroupRenderer::SetBlurDirections(BlurDirections value)
{
    if (value == _blurDirections)
        return;
    _blurDirections = value;
    if (engine::Application::IsPlaying())
        ApplyDirectionKeywords();
}

void StencilGroupRenderer::ApplyDirectionKeywords()
{
    if (!blurMaterial)
        return;
    // Both keywords are set on each call, so going from Straight to All also turns the old one
    // off. Any other direction turns both off.
    StencilSystemRenderer::SetKeyword(blurMaterial.get(), StencilSystemRenderer::keywordStraightDirections,
                                      _blurDirections == BlurDirections::Straight);
    StencilSystemRenderer::SetKeyword(blurMaterial.get(), StencilSystemRenderer::keywordAllDirections,
                                      _blurDirections == BlurDirections::All);
}

void StencilGroupRenderer::OnEnable(engine::Camera& camera)
{
    cam = &camera;
    const ShaderPropertyID& ids = ShaderPropertyID::Get();
    blur1ID = ids.GetBlur1(group);
    blur2ID = ids.GetBlur2(group);
    engine::Material* sharedBlur = StencilSystemRenderer::GetSharedMaterial(StencilSystemRenderer::BLUR);
    engine::Material* sharedComp = StencilSystemRenderer::GetSharedMaterial(StencilSystemRenderer::COMP);
    // Each group works on its own copies, so its intensity, keywords and mask texture do not spill
    // into the shared materials.
    blurMaterial = sharedBlur ? engine::Material::CopyOf(*sharedBlur) : nullptr;
    compMaterial = sharedComp ? engine::Material::CopyOf(*sharedComp) : nullptr;
    // A new copy starts from the shared material's state, so directions and intensity chosen
    // earlier must be written to it again.
    ApplyDirectionKeywords();
    if (blurMaterial)
        blurMaterial->SetFloat(ids._Intensity, _blurIntensity);
}

void StencilGroupRenderer::OnDisable()
{
    DropStencilBuffer();
}

void StencilGroupRenderer::DropStencilBuffer()
{
    if (!stencilBuffer)
        return;
    stencilBuffer->Release();
    stencilBuffer.reset();
    // The id was made from the texture just destroyed, so it must not outlive it.
    stencilBufferID = {};
}

int StencilGroupRenderer::GetAA() const
{
    switch (_antiAliasing)
    {
        case AntiAliasing::QualitySettings:
        {
            // A deferred camera gets one sample whatever the quality level says.
            if (cam && cam->deferred)
                return 1;
            const int samples = engine::QualitySettings::GetAntiAliasing();
            // The quality level reports 0 for no anti-aliasing, while a texture counts that as one
            // sample.
            return samples == 0 ? 1 : samples;
        }
        case AntiAliasing::Disabled:
            return 1;
        case AntiAliasing::MSAA2x:
            return 2;
        case AntiAliasing::MSAA4x:
            return 4;
        case AntiAliasing::MSAA8x:
            return 8;
    }
    return 1;
}

void StencilGroupRenderer::OnPreRender()
{
    engine::Camera* camera = cam.Get();
    if (!camera)
        return;
    const int samples = GetAA();
    const int width = camera->GetPixelWidth();
    const int height = camera->GetPixelHeight();
    // The mask is kept until its size, sample count or format changes; going from 1920 x 1080 to
    // 1280 x 720 remakes it.
    if (stencilBuffer && width == cachedWidth && height == cachedHeight && samples == cachedAA &&
        stencilBuffer->GetFormat() == _renderTextureFormat)
        return;

    DropStencilBuffer();
    stencilBuffer =
        std::make_unique<engine::RenderTexture>(width, height, renderTextureDepth, _renderTextureFormat);
    cachedWidth = width;
    cachedHeight = height;
    cachedAA = samples;
    const std::string name = ShaderPropertyID::GetStencilTextureName(group);
    stencilBuffer->SetName(name);
    engine::Shader::SetGlobalTexture(name, stencilBuffer.get());
    // The sample count is set ahead of Create so that the texture is allocated with it.
    stencilBuffer->antiAliasing = samples;
    stencilBuffer->filterMode = engine::FilterMode::Point;
    stencilBuffer->useMipMap = false;
    stencilBuffer->wrapMode = engine::TextureWrapMode::Clamp;
    if (!stencilBuffer->Create())
        engine::LogError("StencilSystem : Failed to create stencilBuffer RenderTexture!");
    stencilBufferID = stencilBuffer.get();
    // Repeated for each new mask, since the material would otherwise still point at the dropped
    // one.
    if (compMaterial)
        compMaterial->SetTexture(ShaderPropertyID::Get()._StencilSystemBuffer, stencilBuffer.get());
}

void StencilGroupRenderer::RebuildCommandBuffer(engine::CommandBuffer& buffer)
{
    buffer.SetRenderTarget(stencilBufferID);
    buffer.ClearRenderTarget(true, true, StencilSystemRenderer::colorClear);

    StencilTarget::FillBuffer(buffer, group);

    const ResolutionScale::ResolutionScaleData& resolution = ResolutionScale::GetActiveData();
    // This skips the setter and its power-of-two test, which is why the factor is checked again
    // before the division.
    if (usePlatformScaling)
        _downsampleFactor = resolution.bDownsample;

    // A platform row may carry 0; dividing by it would end the frame, so such a row blurs at full size.
    const int factor = _downsampleFactor > 0 ? _downsampleFactor : 1;
    const int maskWidth = stencilBuffer ? stencilBuffer->GetWidth() : 0;
    const int maskHeight = stencilBuffer ? stencilBuffer->GetHeight() : 0;
    // A 1920 x 1080 mask with factor 4 is blurred at 480 x 270.
    const int blurWidth = maskWidth / factor;
    const int blurHeight = maskHeight / factor;

    buffer.GetTemporaryRT(blur1ID, blurWidth, blurHeight, 0, engine::FilterMode::Bilinear,
                          _renderTextureFormat);
    buffer.GetTemporaryRT(blur2ID, blurWidth, blurHeight, 0, engine::FilterMode::Bilinear,
                          _renderTextureFormat);
    // The unblurred mask goes into the first buffer, where pass 0 reads it.
    buffer.Blit(stencilBufferID, blur1ID);

    if (usePlatformScaling)
        _iterations = resolution.bIterations;
    // Held here too: a value set in play (or a platform row made in code) never went through a file.
    _iterations = std::clamp(_iterations, 0, kMaxIterations);

    const int offsetId = ShaderPropertyID::Get()._StencilBlurOffset;
    for (int i = 0; i < _iterations; ++i)
    {
        // The offset grows with each pass: a minimum of 0.5 and a spread of 0.25 give 0.5, 0.75,
        // then 1.0.
        buffer.SetGlobalFloat(offsetId, _blurMinSpread + static_cast<float>(i) * _blurSpread);
        if (i % 2 == 0)
            buffer.Blit(blur1ID, blur2ID, blurMaterial.get());
        else
            buffer.Blit(blur2ID, blur1ID, blurMaterial.get());
    }

    const int passes = _iterations > 0 ? _iterations : 0;
    // Even passes write the second buffer and odd ones the first, so three passes end in the
    // second. Two passes end in the first, and so do none, which leaves the plain downsampled
    // mask.
    const int result = passes % 2 == 0 ? blur1ID : blur2ID;
    if (_cutStencilFromBlur)
        buffer.Blit(result, stencilBufferID, StencilSystemRenderer::cutMaterial());
    else
        buffer.Blit(result, stencilBufferID);

    // Released after the final blit, the last command that reads either buffer.
    buffer.ReleaseTemporaryRT(blur1ID);
    buffer.ReleaseTemporaryRT(blur2ID);
}

}  // namespace holms::StencilSystem
