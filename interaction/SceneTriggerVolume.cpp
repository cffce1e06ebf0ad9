/*
 * Checks on each update whether one of the linked controllers stands in the volume's spline range
 * and, if the trigger accepts it, fires the trigger for that controller. The controllers come from
 * the spline network at link time, so linking has to precede the first useful update.
 */
#include "interaction/SceneTriggerVolume.h"

#include "interaction/CharacterTriggerObject.h"
#include "splines/SplineNetworkManager.h"
#include "stagetime/StageTimeObjectController.h"

namespace holms
{
void SceneTriggerVolume::PlayMode_Link()
{
    controllers = SplineNetworkManager::GetAllControllers();
}

void SceneTriggerVolume::PlayMode_Update()
{
    auto* trigger = dynamic_cast<CharacterTriggerObject*>(triggerObject.Get());
    if (!trigger)
        return;
    for (const engine::Ref<StageTimeObjectController>& entry : controllers)
    {
        StageTimeObjectController* controller = entry.Get();
        if (controller && trigger->CanTriggerOnTarget(controller) &&
            IsSplineObjectInRange(controller->splineObject()))
        {
            // The first match in list order wins and ends the update, so at most one controller is
            // triggered per call. The trigger's own answer is ignored.
            trigger->TriggerOnTarget(controller);
            return;
        }
    }
}

}  // namespace holms
