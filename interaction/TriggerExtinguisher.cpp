/*
 * Recognises a controller whose holder carries a light, but changes nothing when triggered: it
 * only logs an error and answers false.
 */
#include "interaction/TriggerExtinguisher.h"

#include "engine/log/Log.h"
#include "interaction/LanternHolder.h"

namespace holms
{
bool TriggerExtinguisher::CanTriggerOnTarget(StageTimeObjectController* controller)
{
    const LanternHolder* holder = HolderOf(controller);
    return isActivated() && holder && holder->HasLight();
}

bool TriggerExtinguisher::TriggerOnTarget(StageTimeObjectController* controller)
{
    // Asks only for a holder, not for light or activation; those are tested in CanTriggerOnTarget.
    if (HolderOf(controller))
        engine::LogError("EXTINGUISHER IS OBSOLETE", this);
    return false;
}

}  // namespace holms
