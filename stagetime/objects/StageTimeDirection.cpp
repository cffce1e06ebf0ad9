/*
 * Supplies a controller's periods while a direction is in control, and has controllers re-plan
 * when the direction is switched. `GenerateNextPeriod` takes the next period from the subclass and
 * then records the end times of the run so far. The direction tag on the stored periods ties this
 * together: the index within the run, the period before it and the cached timings are all found by
 * walking the history backwards and comparing that tag.
 */
#include "stagetime/objects/StageTimeDirection.h"

#include <algorithm>

#include "engine/spline/Spline.h"
#include "foundation/math/MathUtils.h"
#include "splines/PathChanges.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/objects/StageTimePeriodHistory.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
void StageTimeDirection::Activated()
{
    // The list taken now: a controller's regeneration may query the network again.
    const std::vector<engine::Ref<StageTimeObjectController>> controllers =
        SplineNetworkManager::GetControllersOnSpline(spline());
    for (const engine::Ref<StageTimeObjectController>& controller : controllers)
    {
        if (controller)
            controller->OnDirectionActivated(this);
    }
}

void StageTimeDirection::Deactivated()
{
    const std::vector<engine::Ref<StageTimeObjectController>> controllers =
        SplineNetworkManager::GetControllersOnSpline(spline());
    for (const engine::Ref<StageTimeObjectController>& controller : controllers)
    {
        if (controller)
            controller->OnDirectionDeactivated(this);
    }
}

// Meant for changes that leave the on/off state alone: it notes the path change and reuses the
// switching hooks, but raises no activation event.
void StageTimeDirection::UpdateController()
{
    PathChanges::Note();
    if (isActivated())
        Activated();
    else
        Deactivated();
}

float StageTimeDirection::approachOffset() const
{
    // An offset of 0.3 with an approach distance of 0.5 gives 0, not -0.2.
    return std::max(0.0f, splineOffset() - approachDistance);
}

float StageTimeDirection::leaveOffset() const
{
    const engine::Spline* onSpline = spline();
    const float end = splineOffset() + leaveDistance;
    // On a spline of length 10, an offset of 9.8 with a leave distance of 0.5 gives 10. Without a
    // spline there is no length to limit the sum.
    return onSpline ? std::min(onSpline->GetLength(), end) : end;
}

StageTimePeriod StageTimeDirection::GenerateInitialPeriod(StageTimeObjectController* /*controller*/)
{
    return StageTimePeriod();
}

StageTimePeriod StageTimeDirection::InternalGenerateNextPeriod(const PeriodPointer& /*previous*/,
                                                               StageTimeObjectController* /*controller*/)
{
    return StageTimePeriod();
}

StageTimePeriod StageTimeDirection::GenerateNextPeriod(const PeriodPointer& previous,
                                                       StageTimeObjectController* controller)
{
    StageTimePeriod period = InternalGenerateNextPeriod(previous, controller);
    // The period is recorded even when it no longer carries this direction, so the end time of the
    // period that hands control back is part of the list.
    UpdateCachedListForController(previous, period, controller);
    return period;
}

StageTimePeriod StageTimeDirection::StandingPeriodHere(StageTimeObjectController* controller)
{
    const float speed = controller ? controller->GetStartingSpeed() : 0.0f;
    const int32_t index = controller ? controller->startingSpeed : 1;
    StageTimePeriod period(0.0f, splinePosition(), speed, index);
    // The tag gives this direction control from the start, so it also generates the period that
    // follows.
    period.direction.Reset(this);
    return period;
}

int32_t StageTimeDirection::GetPeriodIndex(const PeriodPointer& previous) const
{
    int32_t count = 0;
    PeriodPointer pointer = previous;
    // The pointed period itself is not counted. With four entries of which the last three carry
    // this direction, and `previous` at the last one, the result is 2.
    while (pointer.HasPrevious() && pointer.Previous().Current().direction == this)
    {
        ++count;
        pointer = pointer.Previous();
    }
    return count;
}

StageTimePeriod StageTimeDirection::GetPreviousPeriodBeforeThis(const PeriodPointer& previous) const
{
    PeriodPointer pointer = previous;
    while (pointer.HasPrevious())
    {
        pointer = pointer.Previous();
        StageTimePeriod period = pointer.Current();
        if (period.direction != this)
            return period;
    }
    return StageTimePeriod();
}

float StageTimeDirection::GetLastCalculatedTime(const StageTimeObjectController* controller,
                                                int32_t index) const
{
    if (!controller)
        return -1.0f;
    const auto found = cachedPeriodTimers.find(controller->GetInstanceID());
    if (found == cachedPeriodTimers.end() || index < 0 || index >= static_cast<int32_t>(found->second.size()))
        return -1.0f;
    return found->second[static_cast<size_t>(index)];
}

std::vector<float>& StageTimeDirection::GetControllerTimings(const StageTimeObjectController* controller)
{
    // A controller without an entry gets an empty list here, and a null controller uses key 0. The
    // reference survives later insertions, since `unordered_map` does not move its elements when
    // it grows.
    return cachedPeriodTimers[controller ? controller->GetInstanceID() : 0];
}

void StageTimeDirection::UpdateCachedListForController(const PeriodPointer& previous,
                                                       const StageTimePeriod& period,
                                                       const StageTimeObjectController* controller)
{
    if (!controller)
        return;
    // Gathered from the last back, then put in order.
    tmpCacheList.clear();
    tmpCacheList.push_back(period.final.time);
    PeriodPointer pointer = previous;
    // Bounded by the history: a pointer before its start yields the empty period.
    while (pointer.currentIndex >= 0)
    {
        // Read in place: a copy of the period would cost more than the walk.
        const StageTimePeriod* stored = pointer.list ? &pointer.list->Get(pointer.currentIndex) : nullptr;
        // Unlike `GetPeriodIndex`, this walk includes the pointed period itself, and it stops at
        // the first one that belongs elsewhere.
        if (!stored || stored->direction != this)
            break;
        tmpCacheList.push_back(stored->final.time);
        pointer = pointer.Previous();
    }
    // Stored periods ending at 4 and 6, followed by a new one ending at 9, are gathered as 9, 6, 4
    // and stored as 4, 6, 9.
    std::reverse(tmpCacheList.begin(), tmpCacheList.end());
    const auto found = cachedPeriodTimers.find(controller->GetInstanceID());
    if (found == cachedPeriodTimers.end())
    {
        cachedPeriodTimers.emplace(controller->GetInstanceID(), tmpCacheList);
        return;
    }
    // A shorter list that agrees with the cached one leaves it alone, so later entries from a
    // longer run stay readable: 4, 6 does not replace 4, 6, 9. The list 4, 7 does replace it, and
    // the old third entry is gone.
    if (IsNewListBetter(found->second, tmpCacheList))
        found->second.assign(tmpCacheList.begin(), tmpCacheList.end());
}

bool StageTimeDirection::IsNewListBetter(const std::vector<float>& oldList, const std::vector<float>& newList)
{
    if (newList.size() > oldList.size())
        return true;
    const size_t shorter = std::min(oldList.size(), newList.size());
    for (size_t i = 0; i < shorter; ++i)
    {
        if (!MathUtils::Almost(oldList[i], newList[i], 1e-5f))
            return true;
    }
    return false;
}

}  // namespace holms
