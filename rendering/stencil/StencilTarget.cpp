/*
 * Decides which objects are drawn into a group's mask, and in which pass. Enabled targets register
 * in one shared list, and the static FillBuffer walks it once per pass. Each target then refreshes
 * its renderer list if needed, works out its mode for the group and draws only in the pass that
 * equals that mode. The drawing itself is done by the StencilRenderer components it places on the
 * collected objects.
 */
#include "rendering/stencil/StencilTarget.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "rendering/stencil/StencilBlocker.h"
#include "rendering/stencil/StencilSystemRenderer.h"

namespace holms::StencilSystem
{
namespace
{
std::vector<StencilTarget*>& Targets()
{
    // The list outlives every target and is emptied, not freed, by the reset hook.
    static std::vector<StencilTarget*>* targets = []
    {
        auto* created = new std::vector<StencilTarget*>;
        engine::Engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *targets;
}

/// The renderer kinds a target collects, in collection order.
template <class T>
void AppendOfKind(const engine::GameObject& object, std::vector<engine::Renderer*>& found)
{
    for (T* renderer : object.GetComponents<T>())
        found.push_back(renderer);
}
}  // namespace

const std::vector<StencilTarget*>& StencilTarget::GetStencilTargets()
{
    return Targets();
}

void StencilTarget::FillBuffer(engine::CommandBuffer& buffer, StencilGroup group)
{
    // Passes form the outer loop, so the mode decides the drawing order before the enabling order
    // does: a plain target enabled after a see-through one is still drawn first.
    for (Mode pass : renderingOrder)
    {
        // Collecting renderers adds components; work on a snapshot so the walk stays valid.
        std::vector<engine::Ref<StencilTarget>> targets(Targets().begin(), Targets().end());
        for (const engine::Ref<StencilTarget>& target : targets)
        {
            if (StencilTarget* live = target.Get())
                live->FillBufferInternal(buffer, pass, group);
        }
    }
}

void StencilTarget::Die()
{
    engine::Object::Destroy(this);
}

// Membership of the group wins. An occluder outside the group takes part only while it is
// see-through; without that flag it gives None.
StencilTarget::Mode StencilTarget::GetMode(StencilGroup group) const
{
    if (HasAllGroups(stencilGroups, group))
        return seeThrough ? Mode::StencilSeeThrough : Mode::Stencil;
    if (occluder && seeThrough)
        return Mode::OccluderSeeThrough;
    return Mode::None;
}

void StencilTarget::Awake()
{
    tr = GetGameObject()->GetTransform();
    cachedSeeThrough = seeThrough;
    // Set to the opposite on purpose, so the first UpdateRenderers sees a change and collects.
    cachedStencilChildren = !stencilChildren;
    occluder = false;
    mode = Mode::None;
    renderersDirty = true;
}

void StencilTarget::OnEnable()
{
    std::vector<StencilTarget*>& targets = Targets();
    if (std::find(targets.begin(), targets.end(), this) == targets.end())
        targets.push_back(this);
}

void StencilTarget::OnDisable()
{
    std::erase(Targets(), this);
    ClearRenderers();
    // The list was just emptied, so enabling again must collect afresh.
    renderersDirty = true;
}

void StencilTarget::OnDestroy()
{
    std::erase(Targets(), this);
    _opaqueMaterial.reset();
}

engine::Material* StencilTarget::OpaqueMaterial()
{
    if (!_opaqueMaterial)
    {
        _opaqueMaterial = std::make_unique<engine::Material>(StencilSystemRenderer::opaqueShaderName);
        // Uses the cached flag, not the live one, so that FillBufferInternal still notices a
        // pending change and switches opaque and transparent materials together.
        StencilSystemRenderer::SetKeyword(_opaqueMaterial.get(), keywordSeeThrough, cachedSeeThrough);
    }
    return _opaqueMaterial.get();
}

// Runs once per pass but draws in one at most. Renderers are refreshed before the mode test, so
// they are collected even when this group does not include the target.
void StencilTarget::FillBufferInternal(engine::CommandBuffer& buffer, Mode passMode, StencilGroup group)
{
    UpdateRenderers();
    mode = GetMode(group);
    if (mode == Mode::None || mode != passMode)
        return;

    if (seeThrough != cachedSeeThrough)
    {
        cachedSeeThrough = seeThrough;
        StencilSystemRenderer::SetKeyword(OpaqueMaterial(), keywordSeeThrough, cachedSeeThrough);
        for (const engine::Ref<StencilRenderer>& renderer : stencilRenderers)
        {
            if (StencilRenderer* live = renderer.Get())
                live->SetSeeThroughForTransparent(cachedSeeThrough);
        }
    }

    // Walks backwards so that erasing is harmless: removing entry 1 of 3 shifts only entry 2,
    // which has been visited.
    for (size_t i = stencilRenderers.size(); i-- > 0;)
    {
        StencilRenderer* renderer = stencilRenderers[i].Get();
        if (!renderer)
        {
            stencilRenderers.erase(stencilRenderers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!renderer->FillBuffer(buffer, forceRender))
        {
            stencilRenderers.erase(stencilRenderers.begin() + static_cast<std::ptrdiff_t>(i));
            // The component outlived its renderer; this lets it destroy itself at the end of the
            // frame.
            renderer->SetState(false);
        }
    }
}

// Only marks the components as released. They remove themselves at the end of the frame unless
// collected again before then.
void StencilTarget::ClearRenderers()
{
    for (size_t i = stencilRenderers.size(); i-- > 0;)
    {
        if (StencilRenderer* renderer = stencilRenderers[i].Get())
            renderer->SetState(false);
    }
    stencilRenderers.clear();
}

void StencilTarget::CollectRenderers(const engine::Transform& node, bool isRoot,
                                     std::vector<engine::Renderer*>& found) const
{
    const engine::GameObject& object = *node.GetGameObject();
    // Stops the whole branch, not just this object. The root is exempt because it carries this
    // very target.
    if (!isRoot && (object.GetComponent<StencilTarget>() || object.GetComponent<StencilBlocker>()))
        return;
    AppendOfKind<engine::MeshRenderer>(object, found);
    AppendOfKind<engine::SkinnedMeshRenderer>(object, found);
    AppendOfKind<engine::SpriteRenderer>(object, found);
    AppendOfKind<engine::ParticleSystemRenderer>(object, found);
    if (!stencilChildren)
        return;
    for (int i = 0; i < node.GetChildCount(); ++i)
        CollectRenderers(*node.GetChild(i), false, found);
}

void StencilTarget::UpdateRenderers()
{
    if (stencilChildren != cachedStencilChildren)
    {
        cachedStencilChildren = stencilChildren;
        renderersDirty = true;
    }
    if (!renderersDirty)
        return;

    // Must precede the loop below, which may get the same components back and mark them alive
    // again.
    ClearRenderers();
    std::vector<engine::Renderer*> found;
    if (engine::Transform* transform = tr.Get())
        CollectRenderers(*transform, true, found);
    engine::Material* opaque = OpaqueMaterial();
    for (engine::Renderer* renderer : found)
    {
        StencilRenderer* stencilRenderer = renderer->GetGameObject()->GetOrAddComponent<StencilRenderer>();
        // A newly added component starts as not alive and would destroy itself at the end of the
        // frame.
        stencilRenderer->SetState(true);
        stencilRenderer->Initialize(opaque, StencilSystemRenderer::transparentShaderName, cachedSeeThrough);
        stencilRenderers.emplace_back(stencilRenderer);
    }
    renderersDirty = false;
}

}  // namespace holms::StencilSystem
