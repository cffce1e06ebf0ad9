#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Mesh;

/// One sub-mesh of a mesh, placed by a matrix, to be combined into another mesh.
struct CombineInstance
{
    const Mesh* mesh = nullptr;
    int subMeshIndex = 0;
    Matrix4x4 transform{1.0f};
};

/// Triangle-mesh data of the render stand-in: per-vertex arrays and 32-bit triangle indices, three per
/// triangle. The arrays are set directly; per-vertex arrays are either empty or as long as `vertices`.
/// A mesh is an engine object owned by whoever made it (`std::unique_ptr`), so handles to it read none
/// once it is gone. A mesh of the content folder is a data asset, owned by the resource store, holding
/// sub-mesh 0 (per-vertex arrays of the wrong length are logged and dropped when it is read):
///
///     { "type": "Mesh", "fields": { "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
///       "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1]], "triangles": [0, 2, 1] } }
class Mesh : public DataAsset
{
public:
    Mesh() { SetName("Mesh"); }
    explicit Mesh(std::string meshName) { SetName(std::move(meshName)); }

    int GetVertexCount() const { return static_cast<int>(vertices.size()); }

    /// Per-vertex normals from the triangles: each vertex gets the normalised sum of the area-weighted
    /// face normals of the triangles that use it (zero when none does). Triangles with an index outside
    /// the vertices are left out.
    void RecalculateNormals();
    /// The smallest box holding every vertex; an empty box at the origin without vertices.
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds; }

    /// A new mesh with a copy of every array and the bounds, named after this one with "(Clone)"
    /// appended, as instantiating an asset names its copy. Owned by the caller.
    std::unique_ptr<Mesh> Clone() const;

    /// Sub-mesh 0 is `triangles`; the others follow it. At least 1.
    int GetSubMeshCount() const { return 1 + static_cast<int>(moreSubMeshes.size()); }
    /// Empty for a sub-mesh the mesh does not have.
    std::vector<int32_t> GetTriangles(int subMesh) const;
    /// Adds empty sub-meshes up to `subMesh` as needed; a negative index is ignored.
    void SetTriangles(std::vector<int32_t> value, int subMesh);
    /// Replaces this mesh's geometry with the instances': with `mergeSubMeshes` one sub-mesh holds all,
    /// otherwise instance i becomes sub-mesh i; with `useMatrices` positions and normals are moved by
    /// each instance's matrix. Instances without a mesh or with a sub-mesh it lacks add nothing (but
    /// still take their sub-mesh slot).
    void CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    template <class V>
    void Fields(V& v)
    {
        v("vertices", vertices);
        v("normals", normals);
        v("tangents", tangents);
        v("uv", uv);
        v("uv2", uv2);
        v("colors", colors);
        v("triangles", triangles);
    }
    /// Checks the arrays read: a per-vertex array that is neither empty nor as long as `vertices`, or
    /// triangles that are not whole or name a vertex the mesh lacks, are logged and emptied.
    void OnAfterDeserialize();

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    /// The first texture-coordinate set.
    std::vector<Vector2> uv;
    /// The second texture-coordinate set.
    std::vector<Vector2> uv2;
    std::vector<Color> colors;
    std::vector<int32_t> triangles;

private:
    Bounds bounds;
    std::vector<std::vector<int32_t>> moreSubMeshes;
};

}  // namespace engine
