/*
 * Enters each renderer in a shared registry for its lifetime, gives it private copies of its
 * materials on demand and works out its world box. Slots hold references to materials, while
 * `instances` owns the copies, so a slot may point at either kind.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/math/MatrixMath.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine
{
Renderer::Renderer()
{
    Registry().Track(this);
}

Renderer::~Renderer()
{
    Registry().Untrack(this);
}

WalkOrderedList& Renderer::Registry()
{
    static WalkOrderedList& registry = NewWalkOrderedList<Renderer, &Renderer::registrySlot>();
    return registry;
}

Material* Renderer::GetSharedMaterial() const
{
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get();
}

void Renderer::SetSharedMaterial(Material* material)
{
    // Only the first slot changes; further slots keep their materials.
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back(material);
    else
        sharedMaterials.front() = material;
}

Material* Renderer::GetMaterial(int index)
{
    if (index < 0 || index >= static_cast<int>(sharedMaterials.size()))
        return nullptr;
    Material* shared = sharedMaterials[static_cast<size_t>(index)].Get();
    if (!shared)
        return nullptr;
    // A slot that already holds one of this renderer's copies is returned as it is; otherwise each
    // call would copy the copy. Putting a shared material back in the slot makes the next call
    // copy again, and the earlier copy stays in `instances`.
    for (const auto& own : instances)
    {
        if (own.get() == shared)
            return shared;
    }
    instances.push_back(Material::CopyOf(*shared));
    Material* copy = instances.back().get();
    copy->SetName(shared->GetName() + " (Instance)");
    sharedMaterials[static_cast<size_t>(index)] = copy;
    return copy;
}

std::vector<Material*> Renderer::GetMaterials()
{
    std::vector<Material*> result;
    // Empty slots add null, so positions in the result match the slots.
    for (int i = 0; i < static_cast<int>(sharedMaterials.size()); ++i)
        result.push_back(GetMaterial(i));
    return result;
}

Bounds Renderer::GetBounds() const
{
    const Mesh* mesh = nullptr;
    // A skinned renderer without a mesh does not fall back to a mesh filter.
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(this))
        mesh = skinned->sharedMesh.Get();
    else if (const MeshFilter* filter = GetComponent<MeshFilter>())
        mesh = filter->GetSharedMesh();
    const Transform* transform = GetTransform();
    if (!mesh)
        return Bounds(transform->GetPosition(), Vector3(0.0f));
    // The box of the eight moved corners.
    const Bounds& local = mesh->GetBounds();
    const Matrix4x4 toWorld = transform->GetLocalToWorldMatrix();
    // Starts from the moved centre, so that the world origin is not drawn into the box.
    Bounds world(MultiplyPoint3x4(toWorld, local.center), Vector3(0.0f));
    for (int corner = 0; corner < 8; ++corner)
    {
        // Each bit of `corner` picks the side on one axis: 5 is binary 101, which gives (1, -1,
        // 1).
        const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                           (corner & 4) ? 1.0f : -1.0f);
        world.Encapsulate(MultiplyPoint3x4(toWorld, local.center + local.extents * sign));
    }
    return world;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    propertyBlock = block;
    ++propertyBlockSetCount;
}

}  // namespace engine
