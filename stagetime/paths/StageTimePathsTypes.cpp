/*
 * Gathers the component registrations for stage-time paths in one function that keeps no state and
 * returns nothing. Many of the types listed have no header named after them among the includes, so
 * adding a type takes both a registration line and an include that declares it.
 */
#include "stagetime/paths/StageTimePathsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"
#include "stagetime/paths/MidSplineBranch.h"
#include "stagetime/paths/SendFsmEventOnEnterMarker.h"
#include "stagetime/paths/SplineDrivenProps.h"
#include "stagetime/paths/SplineMarkerAnimatorValue.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "stagetime/paths/SplinePathBranch.h"
#include "stagetime/paths/SplinePathFilter.h"
#include "stagetime/paths/SplinePathTeleporter.h"

namespace holms
{
// Content files refer to these types by name, so removing or renaming an entry affects the content
// that uses it as well as the code.
void RegisterStageTimePathsTypes()
{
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
    REGISTER_COMPONENT(SplineMarkerAnimatorValue);
    REGISTER_COMPONENT(SplinePathBranch);
    REGISTER_COMPONENT(SplinePathFilter);
    REGISTER_COMPONENT(SplinePathTeleporter);
    REGISTER_COMPONENT(MidSplineBranch);
    REGISTER_COMPONENT(SplineNetworkManager);
    REGISTER_COMPONENT(SendFsmEventOnEnterMarker);
    REGISTER_COMPONENT(HoldMomentSplineMarker);
}

}  // namespace holms
