#include "interaction/InteractionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interaction/ActivatedObjectAnimation.h"
#include "interaction/AutoInteractionZone.h"
#include "interaction/Elemental.h"
#include "interaction/ElementalContainer.h"
#include "interaction/ElementalHoverZone.h"
#include "interaction/ElementalManager.h"
#include "interaction/InteractionTriggerZone.h"
#include "interaction/InteractionZone.h"
#include "interaction/InteractiveObjectData.h"
#include "interaction/LightPhobicVisualControl.h"
#include "interaction/MultiActivatedObject.h"
#include "interaction/ProximityTriggerActivator.h"
#include "interaction/SetActivatedIfSceneObjectIsOn.h"
#include "interaction/SimpleActivatedSceneObject.h"
#include "interaction/SimpleInteractiveObject.h"
#include "interaction/StageTimeInteractiveObject.h"
#include "interaction/StarLightGlob.h"
#include "stagetime/StageTimeObjectController.h"

namespace holms
{
void RegisterInteractionTypes()
{
    REGISTER_COMPONENT(SimpleActivatedSceneObject);
    REGISTER_COMPONENT(MultiActivatedObject);
    REGISTER_COMPONENT(ActivatedObjectAnimation);
    REGISTER_COMPONENT(SetActivatedIfSceneObjectIsOn);
    REGISTER_COMPONENT(ProximityTriggerActivator);
    REGISTER_COMPONENT(SimpleInteractiveObject);
    REGISTER_COMPONENT(StageTimeInteractiveObject);
    REGISTER_COMPONENT(InteractionZone);
    REGISTER_COMPONENT(InteractionTriggerZone);
    REGISTER_COMPONENT(AutoInteractionZone);
    REGISTER_COMPONENT(LightPhobicVisualControl);
    REGISTER_DATA_ASSET(InteractiveObjectData);
    REGISTER_COMPONENT(Elemental);
    REGISTER_COMPONENT(ElementalContainer);
    REGISTER_COMPONENT(StarLightGlob);
    REGISTER_COMPONENT(ElementalHoverZone);
    REGISTER_DATA_ASSET(ElementalManager);
}

}  // namespace holms
