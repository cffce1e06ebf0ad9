#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "rendering/stencil/StencilGroupRenderer.h"

namespace holms::StencilSystem
{
/// The camera side of the mask system: each frame, before the camera renders, it rebuilds one command
/// buffer that draws every group's mask and blurs it, run after the camera's opaque geometry. With
/// `_debugRenderStencil` the camera shows the masks over its picture.
class StencilSystemRenderer : public engine::Behaviour, public engine::CameraCallbacks
{
public:
    static constexpr int BLUR = 0;
    static constexpr int CUT = 1;
    static constexpr int COMP = 2;
    static constexpr std::array<const char*, 3> shaderPaths{
        "Hidden/StencilSystem/Blur", "Hidden/StencilSystem/Cut", "Hidden/StencilSystem/Composite"};
    static constexpr const char* opaqueShaderName = "Hidden/StencilSystem/Opaque";
    static constexpr const char* transparentShaderName = "Hidden/StencilSystem/Transparent";
    static constexpr const char* keywordStraightDirections = "STRAIGHT_DIRECTIONS";
    static constexpr const char* keywordAllDirections = "ALL_DIRECTIONS";
    static constexpr const char* renderBufferName = "StencilSystem";
    static constexpr engine::CameraEvent queue = engine::CameraEvent::BeforeImageEffectsOpaque;
    static inline const engine::Color colorClear{0.0f, 0.0f, 0.0f, 0.0f};

    static bool isSupported() { return CheckSupported(false); }
    /// Image effects, single-channel float textures and all five shaders must be supported; with
    /// `verbose` every failing check is logged.
    static bool CheckSupported(bool verbose);
    static std::string GetStencilTextureName(StencilGroup group);
    static bool IsUsingCamera(const engine::Camera* camera);
    /// Switches a keyword only when its state differs.
    static void SetKeyword(engine::Material* material, const char* keyword, bool state);
    /// Makes the shared Blur, Cut and Composite materials once.
    static void Initialize();
    static engine::Material* GetSharedMaterial(int index);
    /// The shared Cut material once initialised, else null.
    static engine::Material* cutMaterial();

    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender(engine::Camera& camera) override;
    bool HasImageStage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::RenderTexture& source,
                       engine::RenderTexture& destination) override;

    engine::CommandBuffer* GetRenderBuffer() const { return renderBuffer.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("groupRenderers", groupRenderers);
        v("_debugRenderStencil", _debugRenderStencil);
    }

    std::vector<StencilGroupRenderer> groupRenderers;
    bool _debugRenderStencil = false;

private:
    std::unique_ptr<engine::CommandBuffer> renderBuffer;
    engine::Ref<engine::Camera> cam;
};

}  // namespace holms::StencilSystem
