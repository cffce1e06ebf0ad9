#include "interaction/InteractionTypes.h"
#include "interaction/InteractionTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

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
    RegisterMoreInteractionTypes();
}

}  // namespace holms
