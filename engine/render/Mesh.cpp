/*
 * Checks, derives and merges triangle-mesh data. A mesh read from content passes through
 * `OnAfterDeserialize`, which empties arrays that do not fit and then computes the box. A mesh
 * made in code has its public arrays filled by the caller, who then calls `RecalculateNormals` and
 * `RecalculateBounds`, since editing an array updates neither. `CombineMeshes` builds new arrays
 * beside the old ones, swaps them in at the end and refreshes the box. Sub-mesh 0 lives in
 * `triangles` and sub-mesh n in `moreSubMeshes[n - 1]`, an offset that the triangle accessors and
 * `CombineMeshes` share.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include "engine/log/LogFormat.h"
#include "engine/math/VectorMath.h"

namespace engine
{
namespace
{
// An empty array passes, as it means the mesh lacks that attribute. With 4 vertices, 3 normals are
// logged and cleared, while 0 or 4 are left alone.
template <class T>
void DropIfNotPerVertex(std::vector<T>& values, const char* what, const Mesh& mesh)
{
    if (values.empty() || values.size() == mesh.vertices.size())
        return;
    LogErrorFormat("Mesh {0}: {1} {2} for {3} vertices; they are dropped", mesh.GetResourcePath(),
                   values.size(), what, mesh.vertices.size());
    values.clear();
}
}  // namespace

void Mesh::OnAfterDeserialize()
{
    DropIfNotPerVertex(normals, "normals", *this);
    DropIfNotPerVertex(tangents, "tangents", *this);
    DropIfNotPerVertex(uv, "uv", *this);
    DropIfNotPerVertex(uv2, "uv2", *this);
    DropIfNotPerVertex(colors, "colors", *this);
    const auto count = static_cast<int64_t>(vertices.size());
    // One bad index empties the whole list, not just its own triangle: 0, 1, 2, 0, 1, 3 over 3
    // vertices loses both triangles.
    const bool outside = std::any_of(triangles.begin(), triangles.end(),
                                     [count](int32_t index) { return index < 0 || index >= count; });
    if (triangles.size() % 3 != 0 || outside)
    {
        LogErrorFormat(
            "Mesh {0}: {1} triangle indices that are not whole triangles of its {2} vertices; "
            "they are dropped",
            GetResourcePath(), triangles.size(), vertices.size());
        triangles.clear();
    }
    // The content form stores no box: a mesh read from a file has the box of its vertices, as one made
    // in code has after `RecalculateBounds`.
    RecalculateBounds();
}

void Mesh::RecalculateNormals()
{
    // Every sum has to start from zero, so normals from an earlier call, of whatever length, are
    // overwritten first.
    normals.assign(vertices.size(), Vector3(0.0f));
    const auto count = static_cast<int64_t>(vertices.size());
    // Comparing `t + 2` leaves an incomplete last triangle unread: with 7 indices `t` takes 0 and
    // 3. Subtracting 2 from the size instead would wrap around for an empty list.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const int64_t a = triangles[t];
        const int64_t b = triangles[t + 1];
        const int64_t c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
            continue;
        const auto ia = static_cast<size_t>(a);
        const auto ib = static_cast<size_t>(b);
        const auto ic = static_cast<size_t>(c);
        // Unnormalised: its length is twice the triangle's area, which weights the sum.
        const Vector3 face = Cross(vertices[ib] - vertices[ia], vertices[ic] - vertices[ia]);
        // The winding decides which way the normal points: corners (0, 0, 0), (0, 1, 0), (1, 0, 0)
        // in that order give (0, 0, -1), and swapping the last two gives (0, 0, 1).
        normals[ia] += face;
        normals[ib] += face;
        normals[ic] += face;
    }
    // Normalising waits until every face is added; doing it earlier would lose the area weights.
    for (Vector3& normal : normals)
        normal = Normalized(normal);
}

void Mesh::RecalculateBounds()
{
    bounds = Bounds();
    if (vertices.empty())
        return;
    // Starting from a real vertex keeps the origin out of the box: vertices at x = 2 and x = 5
    // span 2 to 5, not 0 to 5.
    Vector3 min = vertices.front();
    Vector3 max = vertices.front();
    for (const Vector3& vertex : vertices)
    {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    bounds.SetMinMax(min, max);
}

// The arrays are copied by value, so later edits to either mesh leave the other alone, which
// `MeshFilter::GetMesh` relies on. Members are copied one by one: a new one has to be added here
// too, or clones will lack it.
std::unique_ptr<Mesh> Mesh::Clone() const
{
    auto copy = std::make_unique<Mesh>(GetName() + "(Clone)");
    copy->vertices = vertices;
    copy->normals = normals;
    copy->tangents = tangents;
    copy->uv = uv;
    copy->uv2 = uv2;
    copy->colors = colors;
    copy->triangles = triangles;
    copy->moreSubMeshes = moreSubMeshes;
    copy->bounds = bounds;
    return copy;
}

// Returns a copy, so editing the result changes the mesh only once it is passed back through
// `SetTriangles`.
std::vector<int32_t> Mesh::GetTriangles(int subMesh) const
{
    if (subMesh == 0)
        return triangles;
    if (subMesh < 0 || subMesh >= GetSubMeshCount())
        return {};
    return moreSubMeshes[static_cast<size_t>(subMesh - 1)];
}

void Mesh::SetTriangles(std::vector<int32_t> value, int subMesh)
{
    if (subMesh < 0)
        return;
    if (subMesh == 0)
    {
        triangles = std::move(value);
        return;
    }
    // The list grows here but does not shrink. On a mesh with sub-mesh 0 alone, setting sub-mesh 3
    // resizes it to 3, leaves sub-meshes 1 and 2 empty and fills slot 2.
    if (static_cast<size_t>(subMesh) > moreSubMeshes.size())
        moreSubMeshes.resize(static_cast<size_t>(subMesh));
    moreSubMeshes[static_cast<size_t>(subMesh - 1)] = std::move(value);
}

// Each usable instance appends all vertices of its source, including those its sub-mesh does not
// use, and then that sub-mesh's indices. This mesh's own arrays stay untouched until the loop is
// over, so an instance may name this very mesh as its source.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances, bool mergeSubMeshes, bool useMatrices)
{
    std::vector<Vector3> newVertices;
    std::vector<Vector3> newNormals;
    std::vector<Vector2> newUv;
    std::vector<Vector4> newTangents;
    bool anyTangents = false;
    // Settled before the loop because tangents must cover every vertex or none: once one part has
    // them, parts without get a default.
    for (const CombineInstance& instance : instances)
        anyTangents = anyTangents || (instance.mesh && !instance.mesh->tangents.empty());
    // One part exists even without instances, as `parts[0]` is read after the loop.
    std::vector<std::vector<int32_t>> parts(mergeSubMeshes ? 1 : std::max<size_t>(1, instances.size()));
    for (size_t i = 0; i < instances.size(); ++i)
    {
        const CombineInstance& instance = instances[i];
        const Mesh* source = instance.mesh;
        if (!source || instance.subMeshIndex < 0 || instance.subMeshIndex >= source->GetSubMeshCount())
            continue;
        // Taken before this part's vertices are added: after parts of 4 and 3 vertices it is 7, so
        // source index 2 becomes 9.
        const auto base = static_cast<int32_t>(newVertices.size());
        // The 3x3 part leaves out the translation, which must move positions but not directions.
        const glm::mat3 turn = glm::mat3(instance.transform);
        for (size_t v = 0; v < source->vertices.size(); ++v)
        {
            const Vector3& at = source->vertices[v];
            newVertices.push_back(useMatrices ? Vector3(instance.transform * Vector4(at, 1.0f)) : at);
            // A source without normals is padded with zeros, which keeps the combined array as
            // long as the vertices.
            const Vector3 normal = v < source->normals.size() ? source->normals[v] : Vector3(0.0f);
            newNormals.push_back(useMatrices ? Normalized(turn * normal) : normal);
            newUv.push_back(v < source->uv.size() ? source->uv[v] : Vector2(0.0f));
            if (anyTangents)
            {
                // Tangents turn with the part; their handedness (w) is kept.
                const Vector4 tangent =
                    v < source->tangents.size() ? source->tangents[v] : Vector4(1.0f, 0.0f, 0.0f, 1.0f);
                const Vector3 direction =
                    useMatrices ? Normalized(turn * Vector3(tangent)) : Vector3(tangent);
                newTangents.push_back(Vector4(direction, tangent.w));
            }
        }
        std::vector<int32_t>& part = parts[mergeSubMeshes ? 0 : i];
        for (int32_t index : source->GetTriangles(instance.subMeshIndex))
            part.push_back(base + index);
    }
    vertices = std::move(newVertices);
    normals = std::move(newNormals);
    uv = std::move(newUv);
    tangents = std::move(newTangents);
    // These two are not combined, and the old values would not belong to the new vertices.
    uv2.clear();
    colors.clear();
    triangles = std::move(parts[0]);
    // Part 0 has just gone into `triangles`, so part i ends up as sub-mesh i. When merging, this
    // range is empty and any earlier extra sub-meshes are removed.
    moreSubMeshes.assign(std::make_move_iterator(parts.begin() + 1), std::make_move_iterator(parts.end()));
    RecalculateBounds();
}

}  // namespace engine
