#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/Gradient.h"
#include "engine/math/MathTypes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/game/MeshData.h"

namespace holms
{
/// Gathers the meshes of scene objects (static meshes and the current pose of skinned ones), groups them
/// by material and merges them.
namespace MeshUtils
{
/// One mesh to combine: a mesh, its sub-mesh and where it goes. Owns the mesh when it was made for the
/// combination (a baked pose, a mirrored copy, a merged group).
struct CombineEntry
{
    const engine::Mesh* mesh = nullptr;
    int subMeshIndex = 0;
    engine::Matrix4x4 transform{1.0f};
    std::shared_ptr<engine::Mesh> owned;
};

struct ChildMeshData
{
    /// One per combined material, in first-seen order.
    std::vector<engine::Material*> materialsArray;
    /// One merged mesh per material, in the same order.
    std::vector<CombineEntry> combineList;
};

/// The first component of the kind on each object, in object order; objects without one are skipped.
template <class T>
std::vector<T*> GetComponentsFromObjects(const std::vector<engine::GameObject*>& objects)
{
    std::vector<T*> found;
    for (const engine::GameObject* object : objects)
    {
        if (T* component = object ? object->GetComponent<T>() : nullptr)
            found.push_back(component);
    }
    return found;
}

ChildMeshData GetChildRendererData(const engine::Transform& rootTransform,
                                   const std::vector<engine::GameObject*>& objects);
/// One mesh in the root's local space, every part merged into one sub-mesh.
std::unique_ptr<engine::Mesh> GetCombinedMesh(const engine::Transform& rootTransform,
                                              const std::vector<engine::GameObject*>& objects);
/// A new object "Combined Mesh" placed at the first object, drawing the objects' meshes with one
/// sub-mesh per material.
engine::GameObject* BakeSceneObjectsIntoMesh(const std::vector<engine::GameObject*>& objects);
}  // namespace MeshUtils

/// Bakes the meshes below it into its own mesh when `bakeChildren` is set.
class MeshBakeChildren : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("bakeChildren", bakeChildren);
        v("filter", filter);
    }

    bool bakeChildren = false;
    engine::Ref<engine::MeshFilter> filter;
};

/// Gradients to bake into mesh colours, by source mesh; filled by editor tools.
class MeshGradientBaker : public engine::DataAsset
{
public:
    struct MeshGradient
    {
        template <class V>
        void Fields(V& v)
        {
            v("readMesh", readMesh);
            v("gradient", gradient);
            v("writeMesh", writeMesh);
        }

        engine::Ref<engine::Mesh> readMesh;
        engine::Gradient gradient;
        engine::Ref<engine::Mesh> writeMesh;
    };

    /// For each present option in order, the written mesh of the first entry that reads it.
    engine::Mesh* FindBestMesh(const std::vector<engine::Mesh*>& options) const;

    template <class V>
    void Fields(V& v)
    {
        v("appendMeshName", appendMeshName);
        v("meshes", meshes);
    }

    std::string appendMeshName = "_Clone";
    std::vector<MeshGradient> meshes;
};

/// Appends loose triangles to its own copy of a mesh; every enable rebuilds the copy from the source.
class AddArbitraryTriangleToMesh : public engine::Behaviour
{
public:
    void OnEnable() override;
    void CreateMesh();

    template <class V>
    void Fields(V& v)
    {
        v("original", original);
        v("offsetOfTriangle", offsetOfTriangle);
        v("verts", verts);
        v("updateInEditor", updateInEditor);
    }

    engine::Ref<engine::Mesh> original;
    engine::Vector3 offsetOfTriangle{0.0f};
    std::vector<engine::Vector3> verts{engine::Vector3(0.0f), engine::Vector3(0.0f), engine::Vector3(0.0f)};
    bool updateInEditor = false;
    engine::Mesh* copiedMesh() const { return copied.get(); }

private:
    std::unique_ptr<engine::Mesh> copied;
};

/// Combines matching child renderers; the combining itself is an editor tool.
class ChildMeshCombiner : public engine::Behaviour
{
public:
    /// Equal material lists, and either no property overrides on both or the same ones in any order.
    static bool CanCombine(const engine::MeshRenderer& A, const engine::MeshRenderer& B);

    template <class V>
    void Fields(V& v)
    {
        v("getAllChildrenMatchingThis", getAllChildrenMatchingThis);
        v("bakeMyMesh", bakeMyMesh);
        v("saveMesh", saveMesh);
        v("writeToMesh", writeToMesh);
        v("matchingChildren", matchingChildren);
        v("combinedMesh", combinedMesh);
        v("SAVE_DRAWCALLS", SAVE_DRAWCALLS);
    }

    engine::Ref<engine::MeshRenderer> getAllChildrenMatchingThis;
    bool bakeMyMesh = false;
    bool saveMesh = false;
    engine::Ref<engine::Mesh> writeToMesh;
    std::vector<engine::Ref<engine::MeshRenderer>> matchingChildren;
    engine::Ref<engine::GameObject> combinedMesh;
    bool SAVE_DRAWCALLS = true;
};

/// Moves its object under `combineParent` at start, keeping its world placement.
class GrassCombiner : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("combineParent", combineParent);
    }

    engine::Ref<engine::Transform> combineParent;
};

class GrassScaleLock : public engine::Behaviour
{
public:
    void LateUpdate() override {}
    void SetToGlobal() {}

    template <class V>
    void Fields(V& v)
    {
        v("prevScale", prevScale);
    }

    engine::Vector3 prevScale{0.0f};
};

/// Static-batches its object and children when it wakes.
class StaticBatchRoot : public engine::Behaviour
{
public:
    void Awake() override;
};

class FindCollisionMeshesForHeirarchy : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("fileWithCollisionMeshies", fileWithCollisionMeshies);
        v("collisionTag", collisionTag);
        v("defaultScale", defaultScale);
    }

    engine::Ref<engine::GameObject> fileWithCollisionMeshies;
    std::string collisionTag = "_Collision";
    engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};
};

class GetGradientMesh : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("particleSys", particleSys);
        v("baker", baker);
        v("sharedMesh", sharedMesh);
    }

    engine::Ref<engine::ParticleSystem> particleSys;
    engine::Ref<MeshGradientBaker> baker;
    engine::Ref<engine::Mesh> sharedMesh;
};

/// Turns its mesh instance inside out at start.
class ReverseNormals : public engine::Behaviour
{
public:
    void Start() override;
};

}  // namespace holms
