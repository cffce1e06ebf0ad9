/*
 * Enters this folder's component types and one data asset type in the type registry with a single
 * call. Content refers to these types by name, so the call belongs before the loading of any
 * content that uses them.
 */
#include "interaction/interactives/InteractionInteractivesTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interaction/interactives/AutoInteractionZone.h"
#include "interaction/interactives/ChimeActivatedObject.h"
#include "interaction/interactives/InteractionTriggerZone.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/InteractiveChime.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "interaction/interactives/InteractiveObjectAnimation.h"
#include "interaction/interactives/InteractiveObjectData.h"
#include "interaction/interactives/InteractiveOutlineManager.h"
#include "interaction/interactives/InteractiveSplineBranch.h"
#include "interaction/interactives/ShiftStageTimeOnInteract.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "interaction/interactives/SplineVolumeInteractionZone.h"
#include "interaction/interactives/StageTimeInteractiveObject.h"
#include "interaction/interactives/StageTimeObjectActivationArea.h"

namespace holms
{
void RegisterInteractionInteractivesTypes()
{
    // Including a header registers nothing by itself: a new component needs both its include above
    // and a line here. InteractionZoneBase has no line of its own; the zones built on it are
    // entered one by one.
    REGISTER_COMPONENT(InteractiveSplineBranch);
    REGISTER_COMPONENT(ShiftStageTimeOnInteract);
    REGISTER_COMPONENT(StageTimeObjectActivationArea);
    REGISTER_COMPONENT(InteractiveOutlineManager);
    REGISTER_COMPONENT(SimpleInteractiveObject);
    REGISTER_COMPONENT(StageTimeInteractiveObject);
    REGISTER_COMPONENT(InteractionZone);
    REGISTER_COMPONENT(InteractionTriggerZone);
    REGISTER_COMPONENT(AutoInteractionZone);
    // Uses a separate macro because it is a data asset, whereas the other entries are components.
    REGISTER_DATA_ASSET(InteractiveObjectData);
    REGISTER_COMPONENT(InteractiveChime);
    REGISTER_COMPONENT(ChimeActivatedObject);
    REGISTER_COMPONENT(InteractiveGlitchPanel);
    REGISTER_COMPONENT(SplineVolumeInteractionZone);
    REGISTER_COMPONENT(InteractiveObjectAnimation);
}

}  // namespace holms
