/*
 * Turns a hold, an entry number and an offset into a stage time for one controller. The time the
 * hold last calculated for that controller is preferred; failing that, the controller's periods
 * are stepped through until the wanted one is reached, which may generate new ones.
 */
#include "stagetime/holds/StageTimeHoldSyncPoint.h"

#include <algorithm>

#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/objects/StageTimeDirection.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
void StageTimeHoldSyncPoint::FindController()
{
    if (controller || !hold)
        return;
    const std::vector<CharacterIdentifier>& whiteList = hold->whiteList;
    // Only a list of exactly one hero is looked up by identity, wherever that character is. A
    // longer list, or any other single character, falls to whoever comes first on the hold's
    // spline.
    if (whiteList.size() == 1 &&
        (whiteList[0] == CharacterIdentifier::Odile || whiteList[0] == CharacterIdentifier::Cassor))
        controller.Reset(FindCharacterController(whiteList[0]));
    else
        controller.Reset(
            SplineNetworkManager::GetFirstControllerOnSpline(hold->spline(), CharacterIdentifier::Unknown));
}

StageTimeObjectController* StageTimeHoldSyncPoint::GetController()
{
    FindController();
    return controller.Get();
}

float StageTimeHoldSyncPoint::CalculateStageTime()
{
    FindController();
    if (!controller || !hold)
        return -1.0f;
    const float time = hold->GetLastCalculatedTime(controller.Get(), actionIndex);
    // Tested before the offset is added, so a negative offset cannot make a known time look
    // unknown.
    if (time < 0.0f)
        return CalculateStageTime_LEGACY();
    return time + offset;
}

float StageTimeHoldSyncPoint::CalculateStageTimeAllowFailure() const
{
    if (!controller || !hold)
        return -1.0f;
    const float time = hold->GetLastCalculatedTime(controller.Get(), actionIndex);
    return time >= 0.0f ? time + offset : -1.0f;
}

bool StageTimeHoldSyncPoint::HasTimePassed()
{
    StageTimeObjectController* found = GetController();
    return found && found->GetVirtualTime() > CalculateStageTime();
}

float StageTimeHoldSyncPoint::CalculateStageTime_LEGACY()
{
    const PeriodPointer pointer = GetPointer_LEGACY();
    return pointer.IsValid() ? pointer.Current().initial.time + offset : -1.0f;
}

PeriodPointer StageTimeHoldSyncPoint::GetPointer_LEGACY()
{
    if (!hold || !controller)
        return PeriodPointer();
    PeriodPointer pointer = controller->GetPeriodForStageDirection(hold.Get());
    if (!pointer.IsValid())
        return pointer;
    int32_t at = hold->GetPeriodIndex(pointer);
    int32_t target = actionIndex;
    int32_t bound = 1;
    if (const auto* asHold = dynamic_cast<const StageTimeHold*>(hold.Get()))
    {
        // The index sought is one past the entry: with two actions, actionIndex 1 gives target 2,
        // and bound 4 leaves entries up to 3 unclamped.
        target = actionIndex + 1;
        bound = static_cast<int32_t>(asHold->actionData.size()) + 2;
    }
    target = std::clamp(target, 0, bound);
    while (target < at && pointer.HasPrevious())
    {
        pointer = pointer.Previous();
        --at;
    }
    // A stored next period is taken before a new one is generated. An invalid result ends the walk
    // and is returned as it is.
    while (target > at && pointer.IsValid())
    {
        pointer = pointer.HasNext() ? pointer.Next() : pointer.GenerateNext();
        ++at;
    }
    return pointer;
}

}  // namespace holms
