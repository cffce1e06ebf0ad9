/*
 * Tests activation and the light of the lantern carried by the controller's holder. Those tests
 * sit only in the CanTriggerOnTarget methods; the TriggerOnTarget methods do not repeat them.
 */
#include "interaction/lantern/LanternTriggers.h"

#include "engine/log/Log.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
bool TriggerLighter::CanTriggerOnTarget(StageTimeObjectController* controller)
{
    const LanternHolder* holder = HolderOf(controller);
    // CanTakeElement is false both without a lantern and with a lit one, so either case stops the
    // trigger.
    return isActivated() && holder && holder->CanTakeElement();
}

bool TriggerLighter::TriggerOnTarget(StageTimeObjectController* controller)
{
    if (const LanternHolder* holder = HolderOf(controller))
    {
        // The holder may carry nothing when this is called without the test above.
        if (Lantern* lantern = holder->lantern.Get())
            lantern->Light();
    }
    return false;
}

bool TriggerExtinguisher::CanTriggerOnTarget(StageTimeObjectController* controller)
{
    const LanternHolder* holder = HolderOf(controller);
    return isActivated() && holder && holder->HasLight();
}

bool TriggerExtinguisher::TriggerOnTarget(StageTimeObjectController* controller)
{
    if (HolderOf(controller))
        engine::LogError("EXTINGUISHER IS OBSOLETE", this);
    return false;
}

}  // namespace holms
