#include "splines/SplineTypes.h"

#include "characters/WispPlayer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineNode.h"
#include "rendering/RendererMaterialProperties.h"
#include "splines/BakedSplineMesh.h"
#include "splines/ChildOffsetSplineMarkers.h"
#include "splines/HighlightSpline.h"
#include "splines/InteractiveSplineBranch.h"
#include "splines/LineRendererSpline.h"
#include "splines/MidSplineBranch.h"
#include "splines/NodedGeometry.h"
#include "splines/NodedGeometryGroup.h"
#include "splines/SimpleSplineLightingControls.h"
#include "splines/SplineAudioVisualiser.h"
#include "splines/SplineCurveScaleMultModifier.h"
#include "splines/SplineDrivenProps.h"
#include "splines/SplineLightingControlPoint.h"
#include "splines/SplineLightingControls.h"
#include "splines/SplineMarker.h"
#include "splines/SplineMarkerAnimatorValue.h"
#include "splines/SplineMeshMatchStartEndObjects.h"
#include "splines/SplineNetworkManager.h"
#include "splines/SplineNodeGroup.h"
#include "splines/SplineObject.h"
#include "splines/SplineObjectData.h"
#include "splines/SplinePathBranch.h"
#include "splines/SplinePathFilter.h"
#include "splines/SplinePathTeleporter.h"
#include "splines/ToggleMeshUpdating.h"

namespace holms
{
void RegisterSplineTypes()
{
    // The engine's own spline components are stored in levels with the spline layer's.
    engine::TypeRegistry::RegisterComponent<engine::Spline>("Spline");
    engine::TypeRegistry::RegisterComponent<engine::SplineNode>("SplineNode");
    engine::TypeRegistry::RegisterComponent<engine::SplineMesh>("SplineMesh");
    REGISTER_COMPONENT(SplineObject);
    REGISTER_COMPONENT(SplineMarker);
    REGISTER_COMPONENT(SplineNodeGroup);
    REGISTER_COMPONENT(SplineObjectActivationArea);
    REGISTER_COMPONENT(SplinePositionSceneObjectActivator);
    REGISTER_COMPONENT(SplineProximityActivator);
    REGISTER_COMPONENT(SplinePositionActivator);
    REGISTER_COMPONENT(AnimatedLandingPoint);
    REGISTER_COMPONENT(BoneSplineMapping);
    REGISTER_COMPONENT(SetSplinePosition);
    REGISTER_COMPONENT(SetSplineObjectPosition);
    REGISTER_COMPONENT(SplinePositionTracker);
    REGISTER_COMPONENT(QZSplineData);
    REGISTER_COMPONENT(CopySplinePosition);
    REGISTER_COMPONENT(LayoutBlueprintOnSpline);
    REGISTER_COMPONENT(SpiralSplineLayout);
    REGISTER_COMPONENT(SimpleOrderedNodedGeometryGroup);
    REGISTER_COMPONENT(NodedGeometryNodeTension);
    REGISTER_COMPONENT(NodedGeometryManager);
    REGISTER_COMPONENT(RotateSplineNodesToLookAtNextNode);
    REGISTER_COMPONENT(SplineLocker);
    REGISTER_COMPONENT(SplineMarkerAnimatorValue);
    REGISTER_COMPONENT(ChildOffsetSplineMarkers);
    REGISTER_COMPONENT(SplinePathBranch);
    REGISTER_COMPONENT(SplinePathFilter);
    REGISTER_COMPONENT(SplinePathTeleporter);
    REGISTER_COMPONENT(MidSplineBranch);
    REGISTER_COMPONENT(InteractiveSplineBranch);
    REGISTER_COMPONENT(SplineNetworkManager);
    REGISTER_COMPONENT(NodedGeometry);
    REGISTER_COMPONENT(LineRendererSpline);
    REGISTER_COMPONENT(HighlightSpline);
    REGISTER_COMPONENT(SplineLightingControlPoint);
    REGISTER_COMPONENT(SplineLightingControls);
    REGISTER_COMPONENT(SimpleSplineLightingControls);
    REGISTER_COMPONENT(SplineMeshMatchStartEndObjects);
    REGISTER_COMPONENT(SplineCurveScaleMultModifier);
    REGISTER_COMPONENT(ToggleMeshUpdating);
    REGISTER_COMPONENT(BakedSplineMesh);
    REGISTER_COMPONENT(SplineAudioVisualiser);
    // The line a spline is drawn with.
    engine::TypeRegistry::RegisterComponent<engine::LineRenderer>("LineRenderer");
    REGISTER_DATA_ASSET(SplineObjectData);
}

}  // namespace holms
