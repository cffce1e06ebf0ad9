/*
 * Turns one renderer's material slots into draw commands for a mask. Initialize keeps a record per
 * filled slot, and FillBuffer replays those records into the command buffer it is given.
 * OnWillRenderObject notes the stencil camera that drew the object and EndOfFrame wipes that note,
 * so it counts for a single frame. The same routine destroys the component once SetState has
 * marked it as not alive.
 */
#include "rendering/stencil/StencilRenderer.h"

#include <typeinfo>

#include "engine/render/SpriteRenderer.h"
#include "rendering/stencil/ShaderPropertyID.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "rendering/stencil/StencilTarget.h"

namespace holms::StencilSystem
{
// Can run again on the same component. Empty slots get no record, so a record keeps its slot
// number: opaque, empty and transparent slots give records for submeshes 0 and 2.
void StencilRenderer::Initialize(engine::Material* sharedOpaqueMaterial, const char* transparentShader,
                                 bool seeThrough)
{
    // Materials of an earlier collection are not reused, so they go now rather than with the component.
    data.clear();
    ownedMaterials.clear();
    r = GetComponent<engine::Renderer>();
    engine::Renderer* renderer = r.Get();
    if (!renderer)
        return;
    const ShaderPropertyID& ids = ShaderPropertyID::Get();
    const std::vector<engine::Ref<engine::Material>>& materials = renderer->GetSharedMaterials();
    for (size_t i = 0; i < materials.size(); ++i)
    {
        const engine::Material* source = materials[i].Get();
        if (!source)
            continue;
        const std::string renderType = source->GetTag(tagRenderType, true, tagOpaque);
        if (renderType != tagTransparent && renderType != tagTransparentCutout)
        {
            data.push_back({sharedOpaqueMaterial, static_cast<int>(i), false});
            continue;
        }
        auto material = std::make_unique<engine::Material>(transparentShader);
        // Compares the exact type, so a class derived from SpriteRenderer does not match.
        if (typeid(*renderer) == typeid(engine::SpriteRenderer))
            material->SetFloat(ids._Cull, cullOff);
        StencilSystemRenderer::SetKeyword(material.get(), StencilTarget::keywordSeeThrough, seeThrough);
        if (source->HasProperty(ids._MainTex))
        {
            material->SetTexture(ids._MainTex, source->GetTexture(ids._MainTex));
            material->SetTextureOffset(ids._MainTex, source->GetTextureOffset(ids._MainTex));
            material->SetTextureScale(ids._MainTex, source->GetTextureScale(ids._MainTex));
        }
        material->SetFloat(ids._Cutoff, source->HasProperty(ids._Cutoff) ? source->GetFloat(ids._Cutoff)
                                                                         : transparentCutoff);
        // The record takes the pointer before the move empties it; the material itself stays at
        // the same address.
        data.push_back({material.get(), static_cast<int>(i), true});
        ownedMaterials.push_back(std::move(material));
    }
}

bool StencilRenderer::FillBuffer(engine::CommandBuffer& buffer, bool forceRender)
{
    engine::Renderer* renderer = r.Get();
    if (!renderer)
        return false;
    // A culled object still returns true, because false makes the target drop this component.
    if (lastCamera.Get() != engine::Camera::GetCurrent() && !forceRender)
        return true;
    for (const Data& record : data)
        buffer.DrawRenderer(renderer, record.material.Get(), record.submeshIndex);
    return true;
}

void StencilRenderer::SetSeeThroughForTransparent(bool seeThrough)
{
    for (const Data& record : data)
    {
        // Opaque records share the target's material, which the target switches itself.
        if (record.transparent)
            StencilSystemRenderer::SetKeyword(record.material.Get(), StencilTarget::keywordSeeThrough,
                                              seeThrough);
    }
}

void StencilRenderer::OnWillRenderObject(engine::Camera& camera)
{
    if (StencilSystemRenderer::IsUsingCamera(&camera))
        lastCamera = &camera;
}

void StencilRenderer::OnEnable()
{
    endOfFrame = StartRoutine(EndOfFrame());
}

void StencilRenderer::OnDisable()
{
    // The stopped routine can no longer wipe this.
    lastCamera = nullptr;
    StopRoutine(endOfFrame);
    endOfFrame = {};
}

void StencilRenderer::OnDestroy()
{
    data.clear();
    ownedMaterials.clear();
}

engine::Routine StencilRenderer::EndOfFrame()
{
    while (true)
    {
        co_await engine::WaitForEndOfFrame{};
        lastCamera = nullptr;
        // Checked only here, so a component released and collected again within one frame
        // survives.
        if (!isAlive)
            engine::Object::Destroy(this);
    }
}

}  // namespace holms::StencilSystem
