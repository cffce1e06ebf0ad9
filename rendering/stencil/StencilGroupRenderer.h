#pragma once

#include <memory>

#include "engine/content/FieldBounds.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "rendering/quality/BlurDirections.h"
#include "rendering/stencil/AntiAliasing.h"
#include "rendering/stencil/StencilGroup.h"

namespace holms::StencilSystem
{
/// One mask of a stencil camera: its texture (the camera's size, kept until the size, sample count or
/// format changes), the commands that draw its targets into it and blur it at a reduced size, and the
/// blur settings.
class StencilGroupRenderer
{
public:
    static constexpr int renderTextureDepth = 24;

    StencilGroupRenderer() = default;
    StencilGroupRenderer(StencilGroupRenderer&&) noexcept = default;
    StencilGroupRenderer& operator=(StencilGroupRenderer&&) noexcept = default;
    ~StencilGroupRenderer();

    int GetDownsampleFactor() const { return _downsampleFactor; }
    /// Refuses 0 and any value that is not a power of two, with a warning, keeping the old value.
    void SetDownsampleFactor(int value);
    int GetIterations() const { return _iterations; }
    void SetIterations(int value) { _iterations = value; }
    float GetBlurMinSpread() const { return _blurMinSpread; }
    void SetBlurMinSpread(float value) { _blurMinSpread = value; }
    float GetBlurSpread() const { return _blurSpread; }
    void SetBlurSpread(float value) { _blurSpread = value; }
    AntiAliasing GetAntiAliasing() const { return _antiAliasing; }
    void SetAntiAliasing(AntiAliasing value) { _antiAliasing = value; }
    float GetBlurIntensity() const { return _blurIntensity; }
    /// While playing, also written to the blur material.
    void SetBlurIntensity(float value);
    BlurDirections GetBlurDirections() const { return _blurDirections; }
    /// While playing, also switches the blur material's direction keywords.
    void SetBlurDirections(BlurDirections value);

    /// The camera component's enable step: takes the camera, the blur buffer ids and this group's own
    /// copies of the shared blur and composite materials.
    void OnEnable(engine::Camera& camera);
    /// Releases and drops the mask texture.
    void OnDisable();
    /// Keeps the mask texture fitting the camera (see `GetAA`), making a new one when it does not.
    void OnPreRender();
    /// Appends this group's frame: clear the mask, draw the targets, blur, write the blur back.
    void RebuildCommandBuffer(engine::CommandBuffer& buffer);
    /// The sample count the mask texture wants.
    int GetAA() const;

    engine::RenderTexture* GetStencilBuffer() const { return stencilBuffer.get(); }
    engine::Material* GetBlurMaterial() const { return blurMaterial.get(); }
    engine::Material* GetCompMaterial() const { return compMaterial.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("group", group);
        v("_downsampleFactor", _downsampleFactor);
        v("_iterations", _iterations);
        v("_blurMinSpread", _blurMinSpread);
        v("_blurSpread", _blurSpread);
        v("_blurIntensity", _blurIntensity);
        v("_blurDirections", _blurDirections);
        v("_antiAliasing", _antiAliasing);
        v("_renderTextureFormat", _renderTextureFormat);
        v("_cutStencilFromBlur", _cutStencilFromBlur);
        v("usePlatformScaling", usePlatformScaling);
    }
    /// Each blur pass is a blit of the whole mask: a count from a file is held to a few.
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("_downsampleFactor", _downsampleFactor, 0, kMaxDownsampleFactor);
        bounds("_iterations", _iterations, 0, kMaxIterations);
    }

    static constexpr int kMaxIterations = 64;
    static constexpr int kMaxDownsampleFactor = 64;

    StencilGroup group = StencilGroup::StencilNone;
    int _downsampleFactor = 4;
    int _iterations = 2;
    float _blurMinSpread = 0.65f;
    float _blurSpread = 0.25f;
    float _blurIntensity = 0.3f;
    BlurDirections _blurDirections = BlurDirections::Diagonal;
    AntiAliasing _antiAliasing = AntiAliasing::Disabled;
    engine::RenderTextureFormat _renderTextureFormat = engine::RenderTextureFormat::RFloat;
    bool _cutStencilFromBlur = false;
    bool usePlatformScaling = false;

    engine::RenderTargetIdentifier stencilBufferID;
    int blur1ID = 0;
    int blur2ID = 0;
    int cachedWidth = -1;
    int cachedHeight = -1;
    int cachedAA = -1;

private:
    void ApplyDirectionKeywords();
    void DropStencilBuffer();

    std::unique_ptr<engine::Material> blurMaterial;
    std::unique_ptr<engine::Material> compMaterial;
    std::unique_ptr<engine::RenderTexture> stencilBuffer;
    engine::Ref<engine::Camera> cam;
};

}  // namespace holms::StencilSystem
