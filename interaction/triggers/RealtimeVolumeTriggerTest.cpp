/*
 * Polls the trigger for its listed controllers and drops each result, so a controller that sets
 * the trigger off does not keep later ones from being checked.
 */
#include "interaction/triggers/RealtimeVolumeTriggerTest.h"

#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void RealtimeVolumeTriggerTest::Update()
{
    CharacterTriggerObject* check = trigger.Get();
    if (!check)
        return;
    for (const engine::Ref<StageTimeObjectController>& entry : listToTest)
    {
        if (StageTimeObjectController* controller = entry.Get())
            check->RunRealtimeCheck(controller);
    }
}

}  // namespace holms
