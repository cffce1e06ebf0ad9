/*
 * Forces `manualTime` onto the controller at start and on every update, doing nothing while there
 * is no controller.
 */
#include "stagetime/objects/STOCManualTime.h"

#include "engine/core/GameObject.h"

namespace holms
{
void STOCManualTime::Start()
{
    if (!controller.Get())
        controller = engine::Ref<StageTimeObjectController>(
            GetGameObject()->GetComponent<StageTimeObjectController>());
    // This call is virtual, so a player subclass already advances its time once during start.
    Update();
}

void STOCManualTime::Update()
{
    ForceControllerTime();
}

void STOCManualTime::ForceControllerTime()
{
    if (StageTimeObjectController* target = controller.Get())
        target->ForceSetTime(manualTime);
}

}  // namespace holms
