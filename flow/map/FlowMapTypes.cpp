/*
 * Enters the map's component types in the engine's type registry and binds one animation message
 * to its handler. It has to run before content that names these types is loaded, since the
 * registry is how a name in a content file finds its class. An include here does not imply a
 * registration: `MemorySequenceData.h`, for one, is included but its type is not registered in
 * this function.
 */
#include "flow/map/FlowMapTypes.h"

#include "camera/followers/SmoothSplineFollowOffset.h"
#include "camera/shots/CameraShotData.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/fsm/StateMachine.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/GameLevelsMapTouchInputController.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/HolmTouchInput.h"
#include "flow/map/LevelSelectHolmCanvas.h"
#include "flow/map/MapBoatPathRenderer.h"
#include "flow/map/MapGameLevelAnimator.h"
#include "flow/map/MapHolmSelectionCaret.h"
#include "flow/map/MapLevelFogMask.h"
#include "flow/map/MapStateController.h"
#include "flow/map/MemoryCluster.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "flow/map/SelectableInteractiveZone.h"
#include "flow/map/SequenceNavigation.h"
#include "flow/map/SkyRotationFromSplineDistance.h"
#include "rendering/lines/LineRendererSpline.h"
#include "splines/SplineMarker.h"

namespace holms
{
void RegisterFlowMapTypes()
{
    REGISTER_COMPONENT(SelectableInteractiveObject);
    REGISTER_COMPONENT(SelectableInteractiveZone);
    REGISTER_COMPONENT(SelectableInteractiveObject);
    REGISTER_COMPONENT(GameLevelsInputController);
    REGISTER_COMPONENT(GameLevelsManager);
    REGISTER_COMPONENT(GameLevelsMapTouchInputController);
    REGISTER_COMPONENT(HolmReferenceObject);
    REGISTER_COMPONENT(HolmTouchInput);
    REGISTER_COMPONENT(LevelSelectHolmCanvas);
    REGISTER_COMPONENT(MapBoatPathRenderer);
    REGISTER_COMPONENT(MapGameLevelAnimator);
    // No header of this name is included; the type is declared by one of the other headers in the
    // list, so removing an include that looks unrelated can break this line.
    REGISTER_COMPONENT(MapGameLevelAnimatorSnapshot);
    // The end of a snapshot marker's resolve animation, sent by its animator's state event.
    engine::Messages::Register<MapGameLevelAnimatorSnapshot>(
        "FinishedSnapshotResolve", &MapGameLevelAnimatorSnapshot::FinishedSnapshotResolve);
    REGISTER_COMPONENT(MapHolmSelectionCaret);
    REGISTER_COMPONENT(MapStateController);
    REGISTER_COMPONENT(MemoryCluster);
    REGISTER_COMPONENT(SequenceNavigation);
    REGISTER_COMPONENT(MapLevelFogMask);
    // This type and `MemoryFogger` below likewise have no include of their own name and depend on
    // another header in the list.
    REGISTER_COMPONENT(MapLevelFogMaskController);
    REGISTER_COMPONENT(MemoryFogger);
    REGISTER_COMPONENT(SkyRotationFromSplineDistance);
}

}  // namespace holms
