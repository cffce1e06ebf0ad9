/*
 * Runs one flat pass that hands thirteen component classes of this folder to the type registry.
 * CharacterTriggerObject is not among them: its two methods are pure virtual, so no instance of it
 * can exist, and only a concrete kind derived from it can fill a reference to it. TriggerObject,
 * its base, is concrete and is registered in its own right.
 */
#include "interaction/triggers/InteractionTriggersTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interaction/triggers/ActivatedObjectAnimation.h"
#include "interaction/triggers/MultiActivatedObject.h"
#include "interaction/triggers/OnceOffPlatform.h"
#include "interaction/triggers/OnceOffPlatformGate.h"
#include "interaction/triggers/ProximityActivatedTrigger.h"
#include "interaction/triggers/ProximityTriggerActivator.h"
#include "interaction/triggers/RealtimeVolumeTriggerTest.h"
#include "interaction/triggers/SceneGatedVolume.h"
#include "interaction/triggers/SceneTriggerVolume.h"
#include "interaction/triggers/SceneVolume.h"
#include "interaction/triggers/SetActivatedIfSceneObjectIsOn.h"
#include "interaction/triggers/TriggerAnimatorIfSceneObjectIsOn.h"
#include "interaction/triggers/TriggerObject.h"
#include "stagetime/objects/StageTimeDirection.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void RegisterInteractionTriggersTypes()
{
    // The classes are named directly, not by string, so a renamed or removed class breaks the
    // build here instead of going unnoticed until content is loaded.
    REGISTER_COMPONENT(MultiActivatedObject);
    REGISTER_COMPONENT(ActivatedObjectAnimation);
    REGISTER_COMPONENT(SetActivatedIfSceneObjectIsOn);
    REGISTER_COMPONENT(ProximityTriggerActivator);
    REGISTER_COMPONENT(TriggerObject);
    REGISTER_COMPONENT(SceneVolume);
    REGISTER_COMPONENT(SceneTriggerVolume);
    REGISTER_COMPONENT(SceneGatedVolume);
    REGISTER_COMPONENT(OnceOffPlatform);
    REGISTER_COMPONENT(OnceOffPlatformGate);
    REGISTER_COMPONENT(ProximityActivatedTrigger);
    REGISTER_COMPONENT(TriggerAnimatorIfSceneObjectIsOn);
    REGISTER_COMPONENT(RealtimeVolumeTriggerTest);
}

}  // namespace holms
