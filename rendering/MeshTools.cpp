/*
 * Merges the meshes of scene objects by material and holds small components that alter meshes at
 * run time. GetChildRendererData does the gathering: it brings static and baked skinned meshes
 * into the root's space and merges them per material. GetCombinedMesh then folds the groups into
 * one sub-mesh, while BakeSceneObjectsIntoMesh keeps them apart on a new object. MeshBakeChildren
 * uses the former on demand; the remaining classes work on their own and share no state with this
 * path.
 */
#include "rendering/MeshTools.h"

#include <algorithm>
#include <map>

#include "engine/math/MatrixMath.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "foundation/collections/ListComparisons.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
namespace MeshUtils
{
namespace
{
/// A copy of the mesh with every tangent's w negated, for parts mirrored by a negative scale.
std::shared_ptr<engine::Mesh> MirroredCopy(const engine::Mesh& mesh)
{
    std::shared_ptr<engine::Mesh> copy = mesh.Clone();
    // The w sign gives the bitangent's direction, which a mirroring transform flips.
    for (engine::Vector4& tangent : copy->tangents)
        tangent.w = -tangent.w;
    return copy;
}

// The instances carry plain mesh pointers, so the entries that own the meshes must outlive the
// CombineMeshes call that uses them.
std::vector<engine::CombineInstance> ToInstances(const std::vector<CombineEntry>& entries)
{
    std::vector<engine::CombineInstance> instances;
    for (const CombineEntry& entry : entries)
        instances.push_back({entry.mesh, entry.subMeshIndex, entry.transform});
    return instances;
}
}  // namespace

ChildMeshData GetChildRendererData(const engine::Transform& rootTransform,
                                   const std::vector<engine::GameObject*>& objects)
{
    const engine::Matrix4x4 toRoot = rootTransform.GetWorldToLocalMatrix();
    const auto renderers = GetComponentsFromObjects<engine::MeshRenderer>(objects);
    const auto filters = GetComponentsFromObjects<engine::MeshFilter>(objects);
    const auto skinned = GetComponentsFromObjects<engine::SkinnedMeshRenderer>(objects);

    // The map is sorted by pointer value, so keys records the first-seen order that the material
    // and mesh lists must share.
    std::vector<engine::Material*> keys;
    std::map<engine::Material*, std::vector<CombineEntry>> lists;
    const auto addKey = [&](engine::Material* material)
    {
        if (lists.find(material) == lists.end())
        {
            keys.push_back(material);
            lists[material];
        }
    };
    // Keys for static meshes are made before the filters are read, because a filter's mesh is
    // added only under a material that already has a list.
    for (const engine::MeshRenderer* renderer : renderers)
    {
        for (const auto& material : renderer->GetSharedMaterials())
        {
            if (engine::Material* m = material.Get())
                addKey(m);
        }
    }
    for (const engine::MeshFilter* filter : filters)
    {
        const engine::Mesh* shared = filter->GetSharedMesh();
        if (!shared)
            continue;
        // Vertices go from the part's local space through world space to the root's. With no
        // rotation or scaling, a root at x = 10 and a part at x = 12, the part's vertices move by
        // 2.
        CombineEntry entry{shared, 0, toRoot * filter->GetTransform()->GetLocalToWorldMatrix(), nullptr};
        const engine::Vector3 scale = filter->GetTransform()->GetLossyScale();
        if (scale.x < 0.0f || scale.y < 0.0f || scale.z < 0.0f)
        {
            // The source mesh may be used by other objects, so the flip goes into a copy, kept
            // alive by the entry.
            entry.owned = MirroredCopy(*shared);
            entry.mesh = entry.owned.get();
        }
        const engine::MeshRenderer* renderer = filter->GetComponent<engine::MeshRenderer>();
        engine::Material* first = renderer ? renderer->GetSharedMaterial() : nullptr;
        auto found = first ? lists.find(first) : lists.end();
        if (found != lists.end())
            found->second.push_back(entry);
    }
    for (const engine::SkinnedMeshRenderer* renderer : skinned)
    {
        // The baked pose is a temporary mesh; the entries listed under each material share its
        // ownership.
        auto baked = std::make_shared<engine::Mesh>("Baked");
        renderer->BakeMesh(*baked);
        const CombineEntry entry{baked.get(), 0, toRoot * renderer->GetTransform()->GetLocalToWorldMatrix(),
                                 baked};
        for (const auto& material : renderer->GetSharedMaterials())
        {
            if (engine::Material* m = material.Get())
            {
                addKey(m);
                lists[m].push_back(entry);
            }
        }
    }

    // Each material's parts become one merged mesh, placed at the root.
    ChildMeshData data;
    for (engine::Material* material : keys)
    {
        auto merged = std::make_shared<engine::Mesh>("Combined Mesh");
        merged->CombineMeshes(ToInstances(lists[material]), true, true);
        data.materialsArray.push_back(material);
        // The parts are already in the root's space, so the identity matrix keeps a second combine
        // from moving them. The entry owns the merged mesh, so its pointer stays valid after the
        // return.
        data.combineList.push_back({merged.get(), 0, engine::Matrix4x4(1.0f), merged});
    }
    return data;
}

std::unique_ptr<engine::Mesh> GetCombinedMesh(const engine::Transform& rootTransform,
                                              const std::vector<engine::GameObject*>& objects)
{
    const ChildMeshData data = GetChildRendererData(rootTransform, objects);
    auto mesh = std::make_unique<engine::Mesh>("Combined Mesh");
    mesh->CombineMeshes(ToInstances(data.combineList), true, true);
    return mesh;
}

engine::GameObject* BakeSceneObjectsIntoMesh(const std::vector<engine::GameObject*>& objects)
{
    // The first object serves as the root, so it must exist; null objects later in the list are
    // skipped while gathering.
    if (objects.empty() || !objects.front())
        return nullptr;
    const engine::Transform* root = objects.front()->GetTransform();
    const ChildMeshData data = GetChildRendererData(*root, objects);
    engine::GameObject* combined = engine::GameObject::Create("Combined Mesh");
    engine::Transform* transform = combined->GetTransform();
    transform->SetPosition(root->GetPosition());
    transform->SetLocalRotation(root->GetLocalRotation());
    transform->SetLocalScale(root->GetLocalScale());
    auto mesh = std::make_unique<engine::Mesh>("Combined Mesh");
    // Without merging, group i becomes sub-mesh i and is drawn with material i, so the two lists
    // must keep the same order.
    mesh->CombineMeshes(ToInstances(data.combineList), false, true);
    combined->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    std::vector<engine::Ref<engine::Material>> materials(data.materialsArray.begin(),
                                                         data.materialsArray.end());
    combined->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return combined;
}
}  // namespace MeshUtils

void MeshBakeChildren::Start()
{
    if (!filter)
        filter.Reset(GetGameObject()->GetOrAddComponent<engine::MeshFilter>());
}

void MeshBakeChildren::Update()
{
    if (!bakeChildren)
        return;
    // Clearing the flag first gives one bake for each time it is set.
    bakeChildren = false;
    std::vector<engine::GameObject*> objects;
    for (engine::MeshFilter* child : GetGameObject()->GetComponentsInChildren<engine::MeshFilter>())
    {
        // The object's own filter holds the previous bake, which would otherwise be merged in
        // again.
        if (child->GetGameObject() != GetGameObject())
            objects.push_back(child->GetGameObject());
    }
    if (engine::MeshFilter* target = filter.Get())
        target->SetMesh(MeshUtils::GetCombinedMesh(*GetTransform(), objects));
}

engine::Mesh* MeshGradientBaker::FindBestMesh(const std::vector<engine::Mesh*>& options) const
{
    for (const engine::Mesh* option : options)
    {
        // A null option must be skipped, or it would match an entry whose readMesh is empty.
        if (!option)
            continue;
        // Option order outranks entry order: with options A, B and entries for B then A, the mesh
        // written for A is returned.
        for (const MeshGradient& entry : meshes)
        {
            if (entry.readMesh.Get() == option)
                return entry.writeMesh.Get();
        }
    }
    return nullptr;
}

void AddArbitraryTriangleToMesh::OnEnable()
{
    copied.reset();
    CreateMesh();
}

void AddArbitraryTriangleToMesh::CreateMesh()
{
    const engine::Mesh* source = original.Get();
    if (!source)
        return;
    if (!copied)
        copied = source->Clone();
    // Starting from the source arrays, not from the copy's, keeps repeated calls from piling up
    // triangles.
    std::vector<engine::Vector3> vertices = source->vertices;
    std::vector<int32_t> triangles = source->triangles;
    const int32_t v = static_cast<int32_t>(vertices.size());
    for (size_t i = 0; i < verts.size(); ++i)
    {
        vertices.push_back(offsetOfTriangle + verts[i]);
        // With 24 source vertices, three verts get the indices 24, 25 and 26; each run of three
        // forms one triangle.
        triangles.push_back(v + static_cast<int32_t>(i));
    }
    copied->vertices = std::move(vertices);
    // Per-vertex arrays of the source stay as long as the new vertices.
    const size_t count = copied->vertices.size();
    if (!copied->normals.empty())
        copied->normals.resize(count, engine::Vector3(0.0f, 0.0f, 1.0f));
    if (!copied->tangents.empty())
        copied->tangents.resize(count, engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    if (!copied->uv.empty())
        copied->uv.resize(count, engine::Vector2(0.0f));
    if (!copied->uv2.empty())
        copied->uv2.resize(count, engine::Vector2(0.0f));
    if (!copied->colors.empty())
        copied->colors.resize(count, engine::Color::White());
    copied->triangles = std::move(triangles);
    // The added points may lie outside the old bounds, and stale bounds could get the mesh culled
    // while visible.
    copied->RecalculateBounds();
    if (engine::MeshFilter* meshFilter = GetComponent<engine::MeshFilter>())
        meshFilter->SetSharedMesh(copied.get());
}

bool ChildMeshCombiner::CanCombine(const engine::MeshRenderer& A, const engine::MeshRenderer& B)
{
    if (!ListUtils::ListEquals(A.GetSharedMaterials(), B.GetSharedMaterials()))
        return false;
    const RendererMaterialProperties* a = A.GetComponent<RendererMaterialProperties>();
    const RendererMaterialProperties* b = B.GetComponent<RendererMaterialProperties>();
    if (!a && !b)
        return true;
    // Just one side has overrides, so a single merged renderer could not match both.
    if (!a || !b)
        return false;
    return ListUtils::ScrambledEquals(a->properties, b->properties) &&
           ListUtils::ScrambledEquals(a->lerpProperties, b->lerpProperties);
}

void GrassCombiner::Start()
{
    if (engine::Transform* parent = combineParent.Get())
        GetTransform()->SetParent(parent, true);
}

void StaticBatchRoot::Awake()
{
    engine::StaticBatchingUtility::Combine(GetGameObject());
}

void ReverseNormals::Start()
{
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    engine::Mesh* mesh = filter ? filter->GetMesh() : nullptr;
    if (!mesh)
        return;
    for (engine::Vector3& normal : mesh->normals)
        normal = -normal;
    for (int sub = 0; sub < mesh->GetSubMeshCount(); ++sub)
    {
        std::vector<int32_t> triangles = mesh->GetTriangles(sub);
        // Swapping two corners reverses the winding, (0, 1, 2) becoming (1, 0, 2), so the faces
        // show from the other side; negated normals alone would change just the lighting.
        for (size_t i = 0; i + 1 < triangles.size(); i += 3)
            std::swap(triangles[i], triangles[i + 1]);
        mesh->SetTriangles(std::move(triangles), sub);
    }
}

}  // namespace holms
