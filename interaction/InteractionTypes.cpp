#include "interaction/InteractionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/TrailRenderer.h"
#include "interaction/ActivatedObjectAnimation.h"
#include "interaction/AutoInteractionZone.h"
#include "interaction/DistantBeaconResponder.h"
#include "interaction/Elemental.h"
#include "interaction/ElementalContainer.h"
#include "interaction/ElementalHoverZone.h"
#include "interaction/ElementalManager.h"
#include "interaction/EndBeacon.h"
#include "interaction/EndBeaconMirror.h"
#include "interaction/IgnitableAnimation.h"
#include "interaction/InteractionTriggerZone.h"
#include "interaction/InteractionZone.h"
#include "interaction/InteractiveFlower.h"
#include "interaction/InteractiveIgnitable.h"
#include "interaction/InteractiveIgniter.h"
#include "interaction/InteractiveLanternSafeHouse.h"
#include "interaction/InteractiveLightBridge.h"
#include "interaction/InteractiveObjectData.h"
#include "interaction/InteractiveVacuum.h"
#include "interaction/Lantern.h"
#include "interaction/LanternController.h"
#include "interaction/LanternHolder.h"
#include "interaction/LanternHolderAnimator.h"
#include "interaction/LightBridgeAnimator.h"
#include "interaction/LightLanternFromAnimation.h"
#include "interaction/LightPhobicBlockControl.h"
#include "interaction/LightPhobicBranchToggle.h"
#include "interaction/LightPhobicControlArea.h"
#include "interaction/LightPhobicInvisibleLight.h"
#include "interaction/LightPhobicSplineLocking.h"
#include "interaction/LightPhobicVineData.h"
#include "interaction/LightPhobicVines.h"
#include "interaction/LightPhobicVisualControl.h"
#include "interaction/MiniLightFlower.h"
#include "interaction/MiniLightFlowers.h"
#include "interaction/MultiActivatedObject.h"
#include "interaction/ProximityTriggerActivator.h"
#include "interaction/SelectableInteractiveObject.h"
#include "interaction/SetActivatedIfSceneObjectIsOn.h"
#include "interaction/SimpleActivatedSceneObject.h"
#include "interaction/SimpleInteractiveObject.h"
#include "interaction/SnapLanternToNewHolder.h"
#include "interaction/StageTimeInteractiveObject.h"
#include "interaction/StarLightGlob.h"
#include "interaction/TransferLightToLanternFromAnimation.h"
#include "interaction/TransformPhobicVines.h"
#include "interaction/temp_ScaleNearCharacterWithFire.h"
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
    REGISTER_COMPONENT(LightPhobicControlArea);
    REGISTER_COMPONENT(LightPhobicBlockControl);
    REGISTER_COMPONENT(LightPhobicBranchToggle);
    REGISTER_COMPONENT(LightPhobicInvisibleLight);
    REGISTER_COMPONENT(LightPhobicVines);
    REGISTER_COMPONENT(LightPhobicSplineLocking);
    REGISTER_COMPONENT(temp_ScaleNearCharacterWithFire);
    REGISTER_COMPONENT(TransformPhobicVines);
    REGISTER_DATA_ASSET(LightPhobicVineData);
    REGISTER_DATA_ASSET(InteractiveObjectData);
    REGISTER_COMPONENT(Elemental);
    REGISTER_COMPONENT(ElementalContainer);
    REGISTER_COMPONENT(StarLightGlob);
    REGISTER_COMPONENT(ElementalHoverZone);
    REGISTER_DATA_ASSET(ElementalManager);
    REGISTER_COMPONENT(Lantern);
    REGISTER_COMPONENT(LanternHolder);
    REGISTER_COMPONENT(LanternController);
    REGISTER_COMPONENT(LanternHolderAnimator);
    REGISTER_COMPONENT(InteractiveLanternSafeHouse);
    REGISTER_COMPONENT(SnapLanternToNewHolder);
    REGISTER_COMPONENT(LightLanternFromAnimation);
    REGISTER_COMPONENT(TransferLightToLanternFromAnimation);
    REGISTER_COMPONENT(InteractiveFlower);
    REGISTER_COMPONENT(InteractiveVacuum);
    REGISTER_COMPONENT(InteractiveIgnitable);
    REGISTER_COMPONENT(InteractiveIgniter);
    REGISTER_COMPONENT(IgnitableAnimation);
    REGISTER_COMPONENT(InteractiveLightBridge);
    REGISTER_COMPONENT(LightBridgeAnimator);
    REGISTER_COMPONENT(MiniLightFlower);
    REGISTER_COMPONENT(MiniLightFlowers);
    REGISTER_COMPONENT(EndBeacon);
    REGISTER_COMPONENT(EndBeaconMirror);
    REGISTER_COMPONENT(DistantBeaconResponder);
    REGISTER_COMPONENT(SelectableInteractiveObject);
    engine::TypeRegistry::RegisterComponent<engine::TrailRenderer>("TrailRenderer");
}

}  // namespace holms
