#include "interaction/InteractionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interaction/ActivatedObjectAnimation.h"
#include "interaction/AutoInteractionZone.h"
#include "interaction/ChimeActivatedObject.h"
#include "interaction/CollisionReporter.h"
#include "interaction/ConsoleTV.h"
#include "interaction/Elemental.h"
#include "interaction/ElementalContainer.h"
#include "interaction/ElementalHoverZone.h"
#include "interaction/ElementalManager.h"
#include "interaction/GameBlueprintsManager.h"
#include "interaction/InteractionDistortEffect.h"
#include "interaction/InteractionTriggerZone.h"
#include "interaction/InteractionZone.h"
#include "interaction/InteractionZoneTutorial.h"
#include "interaction/InteractiveChime.h"
#include "interaction/InteractiveGlitchPanel.h"
#include "interaction/InteractiveObjectAnimation.h"
#include "interaction/InteractiveObjectData.h"
#include "interaction/LightPhobicVisualControl.h"
#include "interaction/MultiActivatedObject.h"
#include "interaction/OnceOffPlatform.h"
#include "interaction/OnceOffPlatformGate.h"
#include "interaction/PerrinSwapper.h"
#include "interaction/PlaygroundAnimatorToggle.h"
#include "interaction/ProximityTriggerActivator.h"
#include "interaction/RealtimeVolumeTriggerTest.h"
#include "interaction/SceneGatedVolume.h"
#include "interaction/SceneTriggerVolume.h"
#include "interaction/SelectableInteractiveObject.h"
#include "interaction/SelectableInteractiveZone.h"
#include "interaction/SetActivatedIfSceneObjectIsOn.h"
#include "interaction/SimpleActivatedSceneObject.h"
#include "interaction/SimpleInteractiveObject.h"
#include "interaction/SplineVolumeInteractionZone.h"
#include "interaction/StageTimeInteractiveObject.h"
#include "interaction/StarLightGlob.h"
#include "interaction/SweetSpotParticles.h"
#include "interaction/TestRigidBodiesInEditor.h"
#include "interaction/TriggerAnimatorIfSceneObjectIsOn.h"
#include "interaction/TriggerObject.h"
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
    REGISTER_DATA_ASSET(InteractiveObjectData);
    REGISTER_COMPONENT(Elemental);
    REGISTER_COMPONENT(ElementalContainer);
    REGISTER_COMPONENT(StarLightGlob);
    REGISTER_COMPONENT(ElementalHoverZone);
    REGISTER_DATA_ASSET(ElementalManager);
    REGISTER_COMPONENT(TriggerObject);
    REGISTER_COMPONENT(SceneVolume);
    REGISTER_COMPONENT(SceneTriggerVolume);
    REGISTER_COMPONENT(SceneGatedVolume);
    REGISTER_COMPONENT(OnceOffPlatform);
    REGISTER_COMPONENT(OnceOffPlatformGate);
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
}

}  // namespace holms
