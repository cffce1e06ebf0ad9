/*
 * Changes the look of renderers and UI graphics through material copies, and of a mesh through its
 * vertex colours. The components with a _blend field compare it with the value from the previous
 * Update, then recompute from their source materials or base colours rather than from the last
 * result, so repeated blends do not build up. The others refresh on each Update, except
 * MaterialInstance, which works at Start and on request.
 */
#include "rendering/materials/MaterialInstanceColourers.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"

namespace holms
{
namespace
{
/// The object's mesh renderer, else its skinned renderer.
engine::Renderer* MeshOrSkinnedRenderer(const engine::GameObject* object)
{
    if (!object)
        return nullptr;
    if (engine::Renderer* mesh = object->GetComponent<engine::MeshRenderer>())
        return mesh;
    return object->GetComponent<engine::SkinnedMeshRenderer>();
}
}  // namespace

void ChildRendererMaterialSettings::Update()
{
    if (baseMaterial)
        UpdateMaterial();
}

void ChildRendererMaterialSettings::SetLerpValue(float value)
{
    _lerpValue = value;
    UpdateMaterial();
}

void ChildRendererMaterialSettings::UpdateMaterial()
{
    const engine::Material* base = baseMaterial.Get();
    if (!base)
        return;
    if (!instance)
    {
        instance = engine::Material::CopyOf(*base);
        instance->SetName(base->GetName() + " (Instance)");
    }
    // Order matters: copying from the base resets the copy's properties, so blending first would
    // lose the blended values. It also brings in later edits to the base.
    instance->CopyPropertiesFromMaterial(*base);
    MaterialBlockPropertyUtils::ApplyProperties(*instance, lerpProperties, _lerpValue);
    for (const auto& graphic : updateMaterialGraphcis)
    {
        // The copy is owned by this component's unique_ptr; the graphics are handed its pointer.
        if (engine::Graphic* target = graphic.Get())
            target->material.Reset(instance.get());
    }
}

void LerpAllMaterialValues::Start()
{
    // Needed for a _blend of 0: temp also starts at 0, so Update alone would see no change.
    BlendMaterial();
}

void LerpAllMaterialValues::Update()
{
    if (_blend != temp)
        BlendMaterial();
    temp = _blend;
}

void LerpAllMaterialValues::BlendMaterial()
{
    const engine::Material* from = baseMat.Get();
    const engine::Material* to = targetMat.Get();
    if (!from || !to)
        return;
    for (const auto& object : meshRenderers)
    {
        engine::Renderer* renderer = MeshOrSkinnedRenderer(object.Get());
        if (engine::Material* material = renderer ? renderer->GetMaterial() : nullptr)
            material->Lerp(*from, *to, _blend);
    }
}

void LerpShaderColours::Start()
{
    const int id = engine::Shader::PropertyToID(colourName);
    // Sized to match meshRenderers so that indexes line up; an object without a material keeps
    // transparent black.
    baseColour.assign(meshRenderers.size(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < meshRenderers.size(); ++i)
    {
        engine::Renderer* renderer = MeshOrSkinnedRenderer(meshRenderers[i].Get());
        if (const engine::Material* material = renderer ? renderer->GetMaterial() : nullptr)
            baseColour[i] = material->GetColor(id);
    }
}

void LerpShaderColours::Update()
{
    if (_blend != temp)
    {
        const int id = engine::Shader::PropertyToID(colourName);
        for (size_t i = 0; i < meshRenderers.size(); ++i)
        {
            engine::Renderer* renderer = MeshOrSkinnedRenderer(meshRenderers[i].Get());
            engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
            if (!material)
                continue;
            // Entries appended to the list after Start have no captured colour: with 3 captured,
            // index 3 falls back to _baseColour.
            const engine::Color base =
                defaultColourAsBase && i < baseColour.size() ? baseColour[i] : _baseColour;
            material->SetColor(id, engine::Lerp(base, targetColour, _blend));
        }
    }
    temp = _blend;
}

void MaterialInstance::Start()
{
    UpdateMaterial();
}

void MaterialInstance::Update()
{
    if (!forceUpdate)
        return;
    forceUpdate = false;
    UpdateMaterial();
}

void MaterialInstance::UpdateMaterial()
{
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer)
        return;
    const auto& materials = renderer->GetSharedMaterials();
    for (int i = 0; i < static_cast<int>(materials.size()); ++i)
    {
        const engine::Material* shared = materials[static_cast<size_t>(i)].Get();
        // A material with "Instance" in its name counts as already copied. GetMaterial is called
        // for its effect of making the copy, so its result is dropped.
        if (shared && shared->GetName().find("Instance") == std::string::npos)
            renderer->GetMaterial(i);
    }
}

void SetMaterialFloat::Start()
{
    rend.Reset(GetComponent<engine::Renderer>());
}

void SetMaterialFloat::Update()
{
    engine::Renderer* renderer = rend.Get();
    if (PropertyName.empty() || !renderer)
        return;
    // The name is looked up each frame, so a changed PropertyName takes effect on the next Update.
    if (engine::Material* material = renderer->GetMaterial(MaterialIndex))
        material->SetFloat(engine::Shader::PropertyToID(PropertyName), PropertyAmount);
}

void VertexColor::Update()
{
    const engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    // The mesh is the shared one, so other users of it get this colour too. Sizing the array to
    // the vertex count keeps one colour per vertex.
    if (mesh)
        mesh->colors.assign(static_cast<size_t>(mesh->GetVertexCount()), color);
}

}  // namespace holms
