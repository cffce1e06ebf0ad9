/*
 * Gives a painted object a mesh of its own and writes paint into that mesh's colours or tangents.
 * The setters, the getters and the dynamic collider all go through GetMeshInstance, so whichever
 * is called first sets the mesh up. It prefers the saved mesh to a new copy and remembers the
 * result in `_mesh`. `ownedMesh` holds only a copy made here, while the `Ref` members merely point
 * at it. `myVertices`, filled on the same path, supplies the count the setters check against.
 */
#include "rendering/vertexpaint/VertexPaintObject.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "rendering/vertexpaint/VertexDataCache.h"

namespace holms
{
namespace
{
// Only the first "(Clone)" is replaced: "Rock(Clone)" becomes "zzz_Rock(VertexPaint)", and plain
// "Rock" becomes "zzz_Rock".
std::string InstanceName(std::string name)
{
    const std::string clone = "(Clone)";
    const size_t at = name.find(clone);
    if (at != std::string::npos)
        name.replace(at, clone.size(), "(VertexPaint)");
    return "zzz_" + name;
}
}  // namespace

void VertexPaintObject::Awake()
{
    engine::MeshFilter* filter = meshFilter();
    if (filter && generatedSerializedMesh)
        filter->SetSharedMesh(generatedSerializedMesh.Get());
    // `_isDynamic` is a saved field but `editorCollider` is not, so the collider has to be built
    // again here.
    if (_isDynamic)
        CreateDynamicCollider();
}

void VertexPaintObject::isDynamic(bool value)
{
    // Only a change of state acts; setting the same value again leaves the present collider alone.
    if (value && !_isDynamic)
        CreateDynamicCollider();
    else if (!value && _isDynamic)
        DestroyCollider();
    _isDynamic = value;
}

void VertexPaintObject::CreateDynamicCollider()
{
    // Dropping the earlier holder first keeps repeated calls from leaving more than one collider
    // object behind.
    DestroyCollider();
    engine::GameObject* holder = engine::GameObject::Create(GetGameObject()->GetName() + " Collider");
    auto* collider = holder->AddComponent<engine::MeshCollider>();
    collider->sharedMesh = engine::Ref<engine::Mesh>(GetMeshInstance());
    editorCollider = engine::Ref<engine::MeshCollider>(collider);
}

void VertexPaintObject::DestroyCollider()
{
    // The holder object was created just for the collider, so the whole object goes, not only the
    // component.
    if (engine::MeshCollider* collider = editorCollider.Get())
        engine::Object::Destroy(collider->GetGameObject());
    editorCollider.Reset();
}

void VertexPaintObject::OnDestroy()
{
    // The copy this object made is freed with it, even though it is also the mesh saved with the
    // scene: nothing else owns it. Handles to it (the filter's, `_mesh`) read none from here on.
    ownedMesh.reset();
    DestroyCollider();
}

engine::MeshFilter* VertexPaintObject::meshFilter()
{
    // A null result is not remembered, so a filter added later is still found.
    if (!_meshFilter)
        _meshFilter = GetComponent<engine::MeshFilter>();
    return _meshFilter.Get();
}

engine::MeshRenderer* VertexPaintObject::meshRenderer()
{
    if (!_meshRenderer)
        _meshRenderer = GetComponent<engine::MeshRenderer>();
    return _meshRenderer.Get();
}

engine::Mesh* VertexPaintObject::GetMeshInstance()
{
    engine::MeshFilter* filter = meshFilter();
    // Refusing during destruction keeps a late call from making a fresh copy after OnDestroy has
    // freed the old one.
    if (IsBeingDestroyed() || IsDestroyRequested() || !filter)
        return nullptr;
    if (!_mesh && generatedSerializedMesh)
        _mesh = generatedSerializedMesh.Get();
    if (!_mesh)
    {
        std::unique_ptr<engine::Mesh> instance;
        if (auto* cache = GetComponent<VertexDataCache>())
            instance = cache->GetMeshInstance();
        else if (engine::Mesh* source = filter->GetSharedMesh())
            instance = source->Clone();
        if (!instance)
            return nullptr;
        instance->SetName(InstanceName(instance->GetName()));
        filter->SetSharedMesh(instance.get());
        myVertices = instance->vertices;
        // A mesh without one colour per vertex starts from all-zero colours, so the mesh and
        // `myColors` both match the vertex count.
        if (instance->colors.size() != instance->vertices.size())
        {
            myColors.assign(instance->vertices.size(), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
            instance->colors = myColors;
        }
        if (instance->uv2.empty())
            instance->uv2 = instance->uv;
        instance->RecalculateBounds();
        // The handles are taken before the move, which leaves `instance` null; the mesh itself
        // stays at the same address.
        generatedSerializedMesh = instance.get();
        _mesh = instance.get();
        ownedMesh = std::move(instance);
    }
    engine::Mesh* mesh = _mesh.Get();
    filter->SetSharedMesh(mesh);
    if (myVertices.empty())
        myVertices = mesh->vertices;
    if (myColors.empty())
        myColors = mesh->colors;
    return mesh;
}

void VertexPaintObject::SetColors(const std::vector<engine::Color>& colors)
{
    engine::Mesh* mesh = GetMeshInstance();
    if (!mesh)
        return;
    // GetMeshInstance has filled `myVertices` by now, so this compares against the vertex count
    // even on the first call.
    if (colors.size() != myVertices.size())
    {
        engine::LogWarning("Invalid vertex colors assigned to " + GetName() +
                               ". Check the Maintenance window for your VertexPaint Group for more info.",
                           this);
        return;
    }
    myColors.resize(colors.size());
    std::copy(colors.begin(), colors.end(), myColors.begin());
    mesh->colors = myColors;
}

void VertexPaintObject::SetTangents(const std::vector<engine::Color>& colors)
{
    engine::Mesh* mesh = GetMeshInstance();
    if (!mesh)
        return;
    if (colors.size() != myVertices.size())
    {
        engine::LogWarning("Colors length of " + GetName() + " is different than vertices length", this);
        return;
    }
    // Tangents are rebuilt from nothing, and `myColors` is not touched.
    mesh->tangents.clear();
    for (const engine::Color& colour : colors)
        mesh->tangents.emplace_back(colour.r, colour.g, colour.b, colour.a);
}

std::vector<engine::Color> VertexPaintObject::GetDefaultColors()
{
    engine::Mesh* mesh = GetMeshInstance();
    return mesh ? mesh->colors : std::vector<engine::Color>();
}

std::vector<engine::Vector3> VertexPaintObject::GetVertices()
{
    engine::Mesh* mesh = GetMeshInstance();
    return mesh ? mesh->vertices : std::vector<engine::Vector3>();
}

}  // namespace holms
