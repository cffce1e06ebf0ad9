/*
 * Enters the spline component types, and one data asset type, in the engine's type registry. The
 * work is a flat list of macro calls with no state of its own and no result to check. A new type
 * needs its header among the includes above and a line in the list, under the macro that fits its
 * kind.
 */
#include "splines/SplineTypes.h"

#include "engine/content/TypeRegistry.h"
#include "splines/BakedSplineMesh.h"
#include "splines/ChildOffsetSplineMarkers.h"
#include "splines/HighlightSpline.h"
#include "splines/NodedGeometry.h"
#include "splines/NodedGeometryGroup.h"
#include "splines/SplineAudioVisualiser.h"
#include "splines/SplineCurveScaleMultModifier.h"
#include "splines/SplineMarker.h"
#include "splines/SplineMeshMatchStartEndObjects.h"
#include "splines/SplineNodeGroup.h"
#include "splines/SplineObject.h"
#include "splines/SplineObjectData.h"
#include "splines/ToggleMeshUpdating.h"

namespace holms
{
void RegisterSplineTypes()
{
    REGISTER_COMPONENT(SplineObject);
    REGISTER_COMPONENT(SplineMarker);
    REGISTER_COMPONENT(SplineNodeGroup);
    REGISTER_COMPONENT(SimpleOrderedNodedGeometryGroup);
    REGISTER_COMPONENT(NodedGeometryNodeTension);
    REGISTER_COMPONENT(NodedGeometryManager);
    REGISTER_COMPONENT(RotateSplineNodesToLookAtNextNode);
    // Some listed types, this one among them, have no include of their own name and come in
    // through the other headers above.
    REGISTER_COMPONENT(SplineLocker);
    REGISTER_COMPONENT(ChildOffsetSplineMarkers);
    REGISTER_COMPONENT(NodedGeometry);
    REGISTER_COMPONENT(HighlightSpline);
    REGISTER_COMPONENT(SplineMeshMatchStartEndObjects);
    REGISTER_COMPONENT(SplineCurveScaleMultModifier);
    REGISTER_COMPONENT(ToggleMeshUpdating);
    REGISTER_COMPONENT(BakedSplineMesh);
    REGISTER_COMPONENT(SplineAudioVisualiser);
    // A data asset, not a component, hence the different macro.
    REGISTER_DATA_ASSET(SplineObjectData);
}

}  // namespace holms
