/*
 * Takes snapshots of spline nodes, spline settings and spline mesh settings, and puts them back on
 * live objects. Each constructor copies values out of a component; CreateNode or ApplyTo writes
 * the same values in again. Each pair of field lists has to match: a field missing from either
 * side is lost without any error.
 */
#include "splines/BakedSplineMesh.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace holms
{
BakedSplineMesh::NodeData::NodeData(const engine::SplineNode& node)
    : position(node.GetTransform()->GetLocalPosition()),
      rotation(node.GetTransform()->GetLocalRotation()),
      tension(node.tension)
{
}

// The name comes from the parent's child count before the node is added, so with three children
// the new one is "Node0003".
engine::SplineNode* BakedSplineMesh::NodeData::CreateNode(engine::Spline& parent) const
{
    const int children = parent.GetTransform()->GetChildCount();
    engine::SplineNode* node =
        parent.CreateNode(engine::Format("Node{0:0000}", children), position, rotation);
    if (!node)
        return nullptr;
    // Scale is not part of the snapshot, so a restored node gets a scale of 1.
    node->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    node->tension = tension;
    return node;
}

BakedSplineMesh::SplineData::SplineData(const engine::Spline& spline)
{
    const engine::SplineSettings settings = spline.GetSettings();
    perNodeTension = settings.perNodeTension;
    tension = settings.tension;
    normal = settings.normal;
    autoClose = settings.autoClose;
    interpolationMode = settings.interpolationMode;
    interpolationAccuracy = settings.interpolationAccuracy;
}

void BakedSplineMesh::SplineData::ApplyTo(engine::Spline& spline) const
{
    // Starting from the spline's current settings keeps any setting the snapshot does not hold.
    engine::SplineSettings settings = spline.GetSettings();
    settings.perNodeTension = perNodeTension;
    settings.tension = tension;
    settings.normal = normal;
    settings.autoClose = autoClose;
    settings.interpolationMode = interpolationMode;
    settings.interpolationAccuracy = interpolationAccuracy;
    spline.SetSettings(settings);
}

BakedSplineMesh::SplineMeshData::SplineMeshData(const engine::SplineMesh& mesh)
    : startBaseMesh(mesh.startBaseMesh),
      baseMesh(mesh.baseMesh),
      endBaseMesh(mesh.endBaseMesh),
      baseMeshOptions(mesh.baseMeshOptions),
      segmentCount(mesh.segmentCount),
      uvMode(mesh.uvMode),
      uvScale(mesh.uvScale),
      xyScale(mesh.xyScale),
      highAccuracy(mesh.highAccuracy),
      splitMode(mesh.splitMode),
      segmentStart(mesh.segmentStart),
      segmentEnd(mesh.segmentEnd),
      splineSegment(mesh.splineSegment),
      randomSeed(mesh.randomSeed)
{
}

// Overwrites all fourteen captured settings, including empty mesh references, so nothing of the
// target's earlier values for them remains.
void BakedSplineMesh::SplineMeshData::ApplyTo(engine::SplineMesh& mesh) const
{
    mesh.startBaseMesh = startBaseMesh;
    mesh.baseMesh = baseMesh;
    mesh.endBaseMesh = endBaseMesh;
    mesh.baseMeshOptions = baseMeshOptions;
    mesh.segmentCount = segmentCount;
    mesh.uvMode = uvMode;
    mesh.uvScale = uvScale;
    mesh.xyScale = xyScale;
    mesh.highAccuracy = highAccuracy;
    mesh.splitMode = splitMode;
    mesh.segmentStart = segmentStart;
    mesh.segmentEnd = segmentEnd;
    mesh.splineSegment = splineSegment;
    mesh.randomSeed = randomSeed;
}

}  // namespace holms
