#include "engine/spline/SplineMesh.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/QuaternionMath.h"
#include "engine/spline/SplineNode.h"
#include "engine/time/Time.h"

namespace engine
{
void SplineMesh::Awake()
{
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
            if (Time::GetFrameCount() % 2 == 0)
                UpdateMesh();
            return;
        case SplineMeshUpdateMode::EverySecond:
            if (!bentMesh || Time::GetTime() - lastRebuildTime >= 1.0f)
                UpdateMesh();
            return;
        case SplineMeshUpdateMode::WhenSplineChanged:
            if (!bentMesh || SplineSignature() != builtSignature)
                UpdateMesh();
            return;
    }
}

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

void SplineMesh::UpdateMesh()
{
    ++rebuildCount;
    lastRebuildTime = Time::GetTime();
    builtSignature = SplineSignature();
    if (!bentMesh)
        bentMesh = std::make_unique<Mesh>(GetName() + " (bent)");
    Mesh& out = *bentMesh;
    out.vertices.clear();
    out.normals.clear();
    out.tangents.clear();
    out.uv.clear();
    out.uv2.clear();
    out.colors.clear();
    out.triangles.clear();

    const Spline* curve = spline.Get();
    if (!curve || segmentCount < 1)
    {
        out.RecalculateBounds();
        return;
    }
    std::vector<ISplineMeshModifier*> modifiers = GetComponents<ISplineMeshModifier>();
    for (int segment = 0; segment < segmentCount; ++segment)
    {
        const Mesh* base = baseMesh.Get();
        if (segment == 0 && startBaseMesh)
            base = startBaseMesh.Get();
        else if (segment == segmentCount - 1 && endBaseMesh)
            base = endBaseMesh.Get();
        if (!base || base->vertices.empty())
            continue;
        float zMin = std::numeric_limits<float>::max();
        float zMax = std::numeric_limits<float>::lowest();
        for (const Vector3& vertex : base->vertices)
        {
            zMin = std::min(zMin, vertex.z);
            zMax = std::max(zMax, vertex.z);
        }
        const float depth = zMax - zMin;
        const float from =
            segmentStart + (segmentEnd - segmentStart) * static_cast<float>(segment) / segmentCount;
        const float to =
            segmentStart + (segmentEnd - segmentStart) * static_cast<float>(segment + 1) / segmentCount;
        const int first = out.GetVertexCount();
        for (size_t i = 0; i < base->vertices.size(); ++i)
        {
            const Vector3& source = base->vertices[i];
            const float along = depth > 0.0f ? (source.z - zMin) / depth : 0.0f;
            const float param = from + (to - from) * along;
            Vector3 vertex = source;
            Vector3 normal = i < base->normals.size() ? base->normals[i] : Vector3(0.0f, 1.0f, 0.0f);
            Vector4 tangent = i < base->tangents.size() ? base->tangents[i] : Vector4(1.0f, 0.0f, 0.0f, 1.0f);
            Vector2 uv = i < base->uv.size() ? base->uv[i] : Vector2(0.0f);
            Color color = i < base->colors.size() ? base->colors[i] : Color(1.0f, 1.0f, 1.0f, 1.0f);
            for (ISplineMeshModifier* modifier : modifiers)
            {
                vertex = modifier->ModifyVertex(*this, vertex, param);
                uv = modifier->ModifyUV(*this, uv, param);
                normal = modifier->ModifyNormal(*this, normal, param);
                tangent = modifier->ModifyTangent(*this, tangent, param);
                color = modifier->ModifyColor(*this, color, param);
            }
            const Quaternion orientation = curve->GetOrientationAtParam(param);
            out.vertices.push_back(curve->GetPointAtParam(param) +
                                   orientation * Vector3(vertex.x * xyScale.x, vertex.y * xyScale.y, 0.0f));
            out.normals.push_back(orientation * normal);
            const Vector3 turned = orientation * Vector3(tangent.x, tangent.y, tangent.z);
            out.tangents.push_back(Vector4(turned.x, turned.y, turned.z, tangent.w));
            if (uvMode == SplineMeshUVMode::Swap)
                uv = Vector2(uv.y, uv.x);
            out.uv.push_back(Vector2(uv.x * uvScale.x, uv.y * uvScale.y));
            out.colors.push_back(color);
        }
        for (const int32_t index : base->triangles)
            out.triangles.push_back(first + index);
    }
    out.RecalculateBounds();
}

}  // namespace engine
