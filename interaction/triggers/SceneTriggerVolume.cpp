/*
 * Takes the list of controllers at link time and on each play-mode update offers them in order to
 * the trigger, acting on one controller at most.
 */
#include "interaction/triggers/SceneTriggerVolume.h"

#include "interaction/triggers/CharacterTriggerObject.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
void SceneTriggerVolume::PlayMode_Link()
{
    controllers = SplineNetworkManager::GetAllControllers();
}

void SceneTriggerVolume::PlayMode_Update()
{
    // A trigger object of another kind yields null here and the volume does nothing.
    auto* trigger = dynamic_cast<CharacterTriggerObject*>(triggerObject.Get());
    if (!trigger)
        return;
    for (const engine::Ref<StageTimeObjectController>& entry : controllers)
    {
        StageTimeObjectController* controller = entry.Get();
        if (controller && trigger->CanTriggerOnTarget(controller) &&
            IsSplineObjectInRange(controller->splineObject()))
        {
            trigger->TriggerOnTarget(controller);
            // The first controller accepted and in range ends the update whatever its action
            // returned, so list order decides between several.
            return;
        }
    }
}

}  // namespace holms
