#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"

namespace holms::StencilSystem
{
/// Added by a `StencilTarget` to each renderer it collects: draws that renderer's material slots into a
/// mask, with the target's opaque material or, for transparent and cut-out slots, a transparent mask
/// material of its own that keeps the slot's texture and cut-off. It remembers which stencil camera
/// drew its object this frame, so culled renderers stay out of the mask; once its target lets go of it
/// it destroys itself at the end of the frame.
class StencilRenderer : public engine::Behaviour, public engine::CameraCallbacks
{
public:
    struct Data
    {
        engine::Ref<engine::Material> material;
        int submeshIndex = 0;
        bool transparent = false;
    };

    static constexpr float transparentCutoff = 0.5f;
    static constexpr const char* tagRenderType = "RenderType";
    static constexpr const char* tagOpaque = "Opaque";
    static constexpr const char* tagTransparent = "Transparent";
    static constexpr const char* tagTransparentCutout = "TransparentCutout";
    static constexpr float cullOff = 0.0f;

    void Initialize(engine::Material* sharedOpaqueMaterial, const char* transparentShader, bool seeThrough);
    /// False when the renderer is gone; otherwise draws each slot (when this camera drew the object
    /// this frame, or `forceRender`) and returns true.
    bool FillBuffer(engine::CommandBuffer& buffer, bool forceRender);
    void SetSeeThroughForTransparent(bool seeThrough);
    void SetState(bool alive) { isAlive = alive; }
    bool IsAlive() const { return isAlive; }

    void OnWillRenderObject(engine::Camera& camera) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::vector<Data>& GetData() const { return data; }
    engine::Camera* GetLastCamera() const { return lastCamera.Get(); }

private:
    engine::Routine EndOfFrame();

    engine::Ref<engine::Renderer> r;
    std::vector<Data> data;
    std::vector<std::unique_ptr<engine::Material>> ownedMaterials;
    engine::Ref<engine::Camera> lastCamera;
    engine::RoutineHandle endOfFrame;
    bool isAlive = false;
};

}  // namespace holms::StencilSystem
