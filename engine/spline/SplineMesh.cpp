/*
 * Builds a mesh by repeating base meshes along a spline and bending each copy to follow it. Update
 * decides by the update mode whether to call UpdateMesh, which can also be called directly.
 * UpdateMesh picks a base and a param range for each copy, has BendCopy write that copy into a
 * temporary mesh, then appends it to the whole mesh and, under a split mode, to the current piece.
 * The signature stored by each build is what Update later compares with the spline's present
 * state.
 */
#include "engine/spline/SplineMesh.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/QuaternionMath.h"
#include "engine/spline/SplineNode.h"
#include "engine/time/Time.h"

namespace engine
{
void SplineMesh::Awake()
{
    // A spline that is already set is kept; the lookup on the own object is only a fallback.
    if (!spline)
        spline.Reset(GetComponent<Spline>());
}

void SplineMesh::Update()
{
    switch (updateMode)
    {
        case SplineMeshUpdateMode::DontUpdate:
            return;
        case SplineMeshUpdateMode::EveryFrame:
            UpdateMesh();
            return;
        case SplineMeshUpdateMode::EveryOtherFrame:
            // Unlike the two modes below, this one does not check for a missing mesh, so the first
            // build waits for an even frame.
            if (Time::GetFrameCount() % 2 == 0)
                UpdateMesh();
            return;
        case SplineMeshUpdateMode::EverySecond:
            // Any UpdateMesh call resets lastRebuildTime, so a manual build also puts off the next
            // timed one.
            if (!bentMesh || Time::GetTime() - lastRebuildTime >= 1.0f)
                UpdateMesh();
            return;
        case SplineMeshUpdateMode::WhenSplineChanged:
            if (!bentMesh || SplineSignature() != builtSignature)
                UpdateMesh();
            return;
    }
}

// Flattens the spline's state into floats that are compared exactly: eight for the settings, then
// eight per node, so three nodes give 32 and adding or removing a node changes the length. Without
// a spline it is empty. This component's own fields and the base meshes are not part of it, so
// after changing those in WhenSplineChanged mode, call UpdateMesh.
std::vector<float> SplineMesh::SplineSignature() const
{
    std::vector<float> signature;
    const Spline* curve = spline.Get();
    if (!curve)
        return signature;
    const SplineSettings settings = curve->GetSettings();
    signature = {static_cast<float>(settings.interpolationMode),
                 settings.autoClose ? 1.0f : 0.0f,
                 settings.perNodeTension ? 1.0f : 0.0f,
                 settings.tension,
                 settings.normal.x,
                 settings.normal.y,
                 settings.normal.z,
                 static_cast<float>(settings.interpolationAccuracy)};
    for (const SplineNode* node : curve->GetNodeArray())
    {
        const Transform* placed = node->GetTransform();
        const Vector3 position = placed->GetPosition();
        const Quaternion rotation = placed->GetRotation();
        signature.insert(signature.end(), {position.x, position.y, position.z, rotation.x, rotation.y,
                                           rotation.z, rotation.w, node->tension});
    }
    return signature;
}

namespace
{
void ClearMesh(Mesh& mesh)
{
    mesh.vertices.clear();
    mesh.normals.clear();
    mesh.tangents.clear();
    mesh.uv.clear();
    mesh.uv2.clear();
    mesh.colors.clear();
    mesh.triangles.clear();
}

// Appends `copy` to `out`, its triangles renumbered after `out`'s vertices.
void AppendMesh(Mesh& out, const Mesh& copy)
{
    // Must be read before the vertices are inserted: with 10 vertices already in `out`, the copy's
    // index 2 becomes 12.
    const int first = out.GetVertexCount();
    out.vertices.insert(out.vertices.end(), copy.vertices.begin(), copy.vertices.end());
    out.normals.insert(out.normals.end(), copy.normals.begin(), copy.normals.end());
    out.tangents.insert(out.tangents.end(), copy.tangents.begin(), copy.tangents.end());
    out.uv.insert(out.uv.end(), copy.uv.begin(), copy.uv.end());
    out.colors.insert(out.colors.end(), copy.colors.begin(), copy.colors.end());
    for (const int32_t index : copy.triangles)
        out.triangles.push_back(first + index);
}
}  // namespace

// An open spline of four nodes gives four boundaries, a closed one five. With no spline or fewer
// than two nodes the list is empty, which SplineSegmentOf answers with -1.
std::vector<float> SplineMesh::SegmentBoundaries() const
{
    std::vector<float> boundaries;
    const Spline* curve = spline.Get();
    if (!curve || curve->GetNodeCount() < 2)
        return boundaries;
    const SplineGeometry& geometry = curve->GetGeometry();
    for (int i = 0; i < curve->GetNodeCount(); ++i)
        boundaries.push_back(geometry.GetNodeParam(i));
    // A closed spline's last segment runs from its last node back round to its first.
    if (geometry.IsClosed())
        boundaries.push_back(1.0f);
    return boundaries;
}

int SplineMesh::SplineSegmentOf(const std::vector<float>& boundaries, float param)
{
    // The last boundary is never tested, so the end falls through to the last segment. With
    // boundaries 0, 0.25, 0.6, 1, param 0.25 gives segment 1 and param 1 gives segment 2.
    for (size_t k = 1; k + 1 < boundaries.size(); ++k)
    {
        if (param < boundaries[k])
            return static_cast<int>(k) - 1;
    }
    return boundaries.size() < 2 ? -1 : static_cast<int>(boundaries.size()) - 2;
}

// `base` must have vertices and `out` must be empty, since the triangles are assigned rather than
// appended.
void SplineMesh::BendCopy(const Mesh& base, float from, float to,
                          const std::vector<ISplineMeshModifier*>& modifiers, Mesh& out) const
{
    const Spline* curve = spline.Get();
    float zMin = std::numeric_limits<float>::max();
    float zMax = std::numeric_limits<float>::lowest();
    for (const Vector3& vertex : base.vertices)
    {
        zMin = std::min(zMin, vertex.z);
        zMax = std::max(zMax, vertex.z);
    }
    const float depth = zMax - zMin;
    for (size_t i = 0; i < base.vertices.size(); ++i)
    {
        const Vector3& source = base.vertices[i];
        // Depth becomes a fraction of the copy's range: with z from -1 to 3, a vertex at z 1 is
        // halfway, and between params 0.25 and 0.5 it lands on 0.375. A base with no depth lies
        // wholly at `from`.
        const float along = depth > 0.0f ? (source.z - zMin) / depth : 0.0f;
        const float param = from + (to - from) * along;
        Vector3 vertex = source;
        // Missing attributes get defaults so that every array stays as long as the vertex array;
        // otherwise appending copies of different bases would shift attributes onto the wrong
        // vertices.
        Vector3 normal = i < base.normals.size() ? base.normals[i] : Vector3(0.0f, 1.0f, 0.0f);
        Vector4 tangent = i < base.tangents.size() ? base.tangents[i] : Vector4(1.0f, 0.0f, 0.0f, 1.0f);
        Vector2 uv = i < base.uv.size() ? base.uv[i] : Vector2(0.0f);
        Color color = i < base.colors.size() ? base.colors[i] : Color(1.0f, 1.0f, 1.0f, 1.0f);
        // Modifiers chain, each receiving the previous one's result. The param is already fixed,
        // so a changed z does not move the vertex along the spline.
        for (ISplineMeshModifier* modifier : modifiers)
        {
            vertex = modifier->ModifyVertex(*this, vertex, param);
            uv = modifier->ModifyUV(*this, uv, param);
            normal = modifier->ModifyNormal(*this, normal, param);
            tangent = modifier->ModifyTangent(*this, tangent, param);
            color = modifier->ModifyColor(*this, color, param);
        }
        const Quaternion orientation = curve->GetOrientationAtParam(param);
        // Z is dropped because it has already been spent on the param; only x and y offset the
        // vertex from the curve.
        out.vertices.push_back(curve->GetPointAtParam(param) +
                               orientation * Vector3(vertex.x * xyScale.x, vertex.y * xyScale.y, 0.0f));
        out.normals.push_back(orientation * normal);
        const Vector3 turned = orientation * Vector3(tangent.x, tangent.y, tangent.z);
        out.tangents.push_back(Vector4(turned.x, turned.y, turned.z, tangent.w));
        // The swap comes before the scale, so uvScale.x applies to what was the v coordinate.
        if (uvMode == SplineMeshUVMode::Swap)
            uv = Vector2(uv.y, uv.x);
        out.uv.push_back(Vector2(uv.x * uvScale.x, uv.y * uvScale.y));
        out.colors.push_back(color);
    }
    out.triangles = base.triangles;
}

void SplineMesh::UpdateMesh()
{
    ++rebuildCount;
    lastRebuildTime = Time::GetTime();
    // Stored before the early return below, so a missing spline does not cause a rebuild on every
    // Update.
    builtSignature = SplineSignature();
    if (!bentMesh)
        bentMesh = std::make_unique<Mesh>(GetName() + " (bent)");
    Mesh& out = *bentMesh;
    ClearMesh(out);
    // The pieces are destroyed here, so pointers to them do not outlast a build, whereas the whole
    // mesh object is reused.
    splitMeshes.clear();

    const Spline* curve = spline.Get();
    if (!curve || segmentCount < 1)
    {
        out.RecalculateBounds();
        return;
    }
    const std::vector<float> boundaries = SegmentBoundaries();
    std::vector<ISplineMeshModifier*> modifiers = GetComponents<ISplineMeshModifier>();
    // The piece a copy goes into: by the spline segment its start lies on, or one piece per copy.
    std::vector<int> pieceKeys;
    for (int segment = 0; segment < segmentCount; ++segment)
    {
        const Mesh* base = baseMesh.Get();
        // The start mesh is tested first, so it wins over the end mesh when there is a single
        // copy.
        if (segment == 0 && startBaseMesh)
            base = startBaseMesh.Get();
        else if (segment == segmentCount - 1 && endBaseMesh)
            base = endBaseMesh.Get();
        // A skipped copy leaves a gap, because the ranges depend on the copy's index alone.
        if (!base || base->vertices.empty())
            continue;
        // One copy's `to` is computed just as the next one's `from`, so neighbours meet at the
        // same param. Four copies over 0 to 1 put copy 1 between 0.25 and 0.5.
        const float from =
            segmentStart + (segmentEnd - segmentStart) * static_cast<float>(segment) / segmentCount;
        const float to =
            segmentStart + (segmentEnd - segmentStart) * static_cast<float>(segment + 1) / segmentCount;
        int key = 0;
        if (splitMode == SplineMeshSplitMode::BySplineSegment)
        {
            // The lower param counts as the start, also when segmentEnd is below segmentStart and
            // the copies run backwards.
            key = SplineSegmentOf(boundaries, std::min(from, to));
            if (splineSegment >= 0 && key != splineSegment)
                continue;
        }
        else if (splitMode == SplineMeshSplitMode::BySplineParameter)
            key = segment;

        Mesh copy;
        BendCopy(*base, from, to, modifiers, copy);
        AppendMesh(out, copy);
        if (splitMode == SplineMeshSplitMode::DontSplit)
            continue;
        // Comparing with the last key is enough, since keys only rise or only fall along the
        // copies.
        if (pieceKeys.empty() || pieceKeys.back() != key)
        {
            pieceKeys.push_back(key);
            splitMeshes.push_back(
                std::make_unique<Mesh>(GetName() + " (bent " + std::to_string(splitMeshes.size()) + ")"));
        }
        AppendMesh(*splitMeshes.back(), copy);
    }
    out.RecalculateBounds();
    for (const std::unique_ptr<Mesh>& piece : splitMeshes)
        piece->RecalculateBounds();
}

}  // namespace engine
