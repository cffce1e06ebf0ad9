#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "rendering/stencil/StencilGroup.h"
#include "rendering/stencil/StencilRenderer.h"

namespace holms::StencilSystem
{
/// Marks an object (and, with `stencilChildren`, its children down to the next target or blocker) to be
/// drawn into one or more masks. Renderers are collected at the first draw and again only when asked
/// (`ReinitMaterials`, a change of `stencilChildren`, re-enabling).
class StencilTarget : public engine::Behaviour
{
public:
    enum class Mode : std::int32_t
    {
        None = 0,
        Stencil = 1,
        StencilSeeThrough = 2,
        OccluderSeeThrough = 3,
    };

    static constexpr const char* keywordSeeThrough = "SEE_THROUGH";
    static constexpr Mode renderingOrder[] = {Mode::Stencil, Mode::StencilSeeThrough,
                                              Mode::OccluderSeeThrough};

    /// Draws every enabled target into a group's mask, pass by pass in `renderingOrder`.
    static void FillBuffer(engine::CommandBuffer& buffer, StencilGroup group);
    /// The enabled targets, in the order they were enabled.
    static const std::vector<StencilTarget*>& GetStencilTargets();

    void ReinitMaterials() { renderersDirty = true; }
    void Die();
    Mode GetMode(StencilGroup group) const;
    Mode GetLastMode() const { return mode; }
    const std::vector<engine::Ref<StencilRenderer>>& GetStencilRenderers() const { return stencilRenderers; }
    engine::Material* GetOpaqueMaterial() const { return _opaqueMaterial.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("seeThrough", seeThrough);
        v("stencilChildren", stencilChildren);
        v("occluder", occluder);
        v("forceRender", forceRender);
        v("stencilGroups", stencilGroups);
    }

    bool seeThrough = false;
    bool stencilChildren = false;
    bool occluder = false;
    bool forceRender = false;
    StencilGroup stencilGroups = StencilGroup::Stencil0;

private:
    void FillBufferInternal(engine::CommandBuffer& buffer, Mode passMode, StencilGroup group);
    void UpdateRenderers();
    void ClearRenderers();
    void CollectRenderers(const engine::Transform& node, bool isRoot,
                          std::vector<engine::Renderer*>& found) const;
    engine::Material* OpaqueMaterial();

    engine::Ref<engine::Transform> tr;
    std::vector<engine::Ref<StencilRenderer>> stencilRenderers;
    std::unique_ptr<engine::Material> _opaqueMaterial;
    Mode mode = Mode::None;
    bool renderersDirty = true;
    bool cachedSeeThrough = false;
    bool cachedStencilChildren = false;
};
ENUM_NAMES(StencilTarget::Mode, None, Stencil, StencilSeeThrough, OccluderSeeThrough)

}  // namespace holms::StencilSystem
