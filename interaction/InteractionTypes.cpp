#include "interaction/InteractionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/render/TrailRenderer.h"
#include "interaction/ActivatedObjectAnimation.h"
#include "interaction/AddExplosiveForce.h"
#include "interaction/ApplyForceToObject.h"
#include "interaction/ApplyPullForce.h"
#include "interaction/AutoAttachBoatRope.h"
#include "interaction/BeachBall.h"
#include "interaction/MassFromPhysicMaterial.h"
#include "interaction/NoiseWander.h"
#include "interaction/PhysicsPropMarkers.h"
#include "interaction/QuickRope.h"
#include "interaction/SimpleWander.h"
#include "interaction/AutoInteractionZone.h"
#include "interaction/ChimeActivatedObject.h"
#include "interaction/CollisionReporter.h"
#include "interaction/ConsoleTV.h"
#include "interaction/DistantBeaconResponder.h"
#include "interaction/Elemental.h"
#include "interaction/ElementalContainer.h"
#include "interaction/ElementalHoverZone.h"
#include "interaction/ElementalManager.h"
#include "interaction/EndBeacon.h"
#include "interaction/EndBeaconMirror.h"
#include "interaction/GameBlueprintsManager.h"
#include "interaction/IgnitableAnimation.h"
#include "interaction/InteractionDistortEffect.h"
#include "interaction/InteractionTriggerZone.h"
#include "interaction/InteractionZone.h"
#include "interaction/InteractionZoneTutorial.h"
#include "interaction/InteractiveChime.h"
#include "interaction/InteractiveFlower.h"
#include "interaction/InteractiveGlitchPanel.h"
#include "interaction/InteractiveIgnitable.h"
#include "interaction/InteractiveIgniter.h"
#include "interaction/InteractiveLanternSafeHouse.h"
#include "interaction/InteractiveLightBridge.h"
#include "interaction/InteractiveObjectAnimation.h"
#include "interaction/InteractiveObjectData.h"
#include "interaction/InteractiveVacuum.h"
#include "interaction/Lantern.h"
#include "interaction/LanternController.h"
#include "interaction/LanternHolder.h"
#include "interaction/LanternHolderAnimator.h"
#include "interaction/LanternTriggers.h"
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
#include "interaction/OnceOffPlatform.h"
#include "interaction/OnceOffPlatformGate.h"
#include "interaction/PerrinSwapper.h"
#include "interaction/PlaygroundAnimatorToggle.h"
#include "interaction/ProximityActivatedTrigger.h"
#include "interaction/ProximityTriggerActivator.h"
#include "interaction/RealtimeVolumeTriggerTest.h"
#include "interaction/SceneGatedVolume.h"
#include "interaction/SceneTriggerVolume.h"
#include "interaction/SelectableInteractiveObject.h"
#include "interaction/SelectableInteractiveZone.h"
#include "interaction/SetActivatedIfSceneObjectIsOn.h"
#include "interaction/SimpleActivatedSceneObject.h"
#include "interaction/SimpleInteractiveObject.h"
#include "interaction/SnapLanternToNewHolder.h"
#include "interaction/SplineVolumeInteractionZone.h"
#include "interaction/StageTimeInteractiveObject.h"
#include "interaction/StarLightGlob.h"
#include "interaction/SweetSpotParticles.h"
#include "interaction/TestRigidBodiesInEditor.h"
#include "interaction/TransferLightToLanternFromAnimation.h"
#include "interaction/TransformPhobicVines.h"
#include "interaction/TriggerAnimatorIfSceneObjectIsOn.h"
#include "interaction/TriggerObject.h"
#include "interaction/temp_ScaleNearCharacterWithFire.h"
#include "stagetime/StageTimeDirection.h"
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
    REGISTER_COMPONENT(TriggerObject);
    REGISTER_COMPONENT(TriggerLighter);
    REGISTER_COMPONENT(TriggerExtinguisher);
    REGISTER_COMPONENT(SceneVolume);
    REGISTER_COMPONENT(SceneTriggerVolume);
    REGISTER_COMPONENT(SceneGatedVolume);
    REGISTER_COMPONENT(OnceOffPlatform);
    REGISTER_COMPONENT(OnceOffPlatformGate);
    REGISTER_COMPONENT(ProximityActivatedTrigger);
    REGISTER_COMPONENT(InteractiveChime);
    REGISTER_COMPONENT(ChimeActivatedObject);
    REGISTER_COMPONENT(InteractiveGlitchPanel);
    REGISTER_COMPONENT(TriggerAnimatorIfSceneObjectIsOn);
    REGISTER_COMPONENT(SplineVolumeInteractionZone);
    REGISTER_COMPONENT(InteractionZoneTutorial);
    REGISTER_COMPONENT(InteractiveObjectAnimation);
    REGISTER_COMPONENT(InteractionDistortEffect);
    REGISTER_COMPONENT(SweetSpotParticles);
    REGISTER_COMPONENT(PerrinSwapper);
    REGISTER_COMPONENT(ConsoleTV);
    REGISTER_COMPONENT(PlaygroundAnimatorToggle);
    REGISTER_DATA_ASSET(GameBlueprintsManager);
    REGISTER_COMPONENT(CollisionReporter);
    REGISTER_COMPONENT(RealtimeVolumeTriggerTest);
    REGISTER_COMPONENT(SelectableInteractiveObject);
    REGISTER_COMPONENT(SelectableInteractiveZone);
    REGISTER_COMPONENT(TestRigidBodiesInEditor);
    engine::TypeRegistry::RegisterComponent<engine::Rigidbody>("Rigidbody");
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

    // What animation events and scene state machines call by name.
    engine::Messages::Register<LightLanternFromAnimation>("LightLantern",
                                                          &LightLanternFromAnimation::LightLantern);
    engine::Messages::Register<TransferLightToLanternFromAnimation>(
        "SpawnLight", &TransferLightToLanternFromAnimation::SpawnLight);
    engine::Messages::Register<TransferLightToLanternFromAnimation>(
        "LightLantern", &TransferLightToLanternFromAnimation::LightLantern);
    engine::Messages::Register<ConsoleTV>("LightCollected", &ConsoleTV::LightCollected);
    engine::Messages::Register<DistantBeaconResponder>("Pulse", &DistantBeaconResponder::Pulse);
    // Physics gadgets.
    REGISTER_COMPONENT(NoiseWander);
    REGISTER_COMPONENT(SimpleWander);
    REGISTER_COMPONENT(ApplyForceToObject);
    REGISTER_COMPONENT(ApplyPullForce);
    REGISTER_COMPONENT(AddExplosiveForce);
    REGISTER_COMPONENT(MassFromPhysicMaterial);
    REGISTER_COMPONENT(QuickRope);
    REGISTER_COMPONENT(AutoAttachBoatRope);
    REGISTER_COMPONENT(BeachBall);
    REGISTER_COMPONENT(PopcornSim);
    REGISTER_COMPONENT(TriggerGravityWhenMoved);
    REGISTER_COMPONENT(TriggerGravityWhenObjectIsBelowMyY);
    engine::Messages::Register<BeachBall>("DisableBeachBall", &BeachBall::DisableBeachBall);
    engine::Messages::Register<BeachBall>("PlaySpraySFX", &BeachBall::PlaySpraySFX);
    engine::Messages::Register<BeachBall>("PlayRollSFX", &BeachBall::PlayRollSFX);
}

}  // namespace holms
