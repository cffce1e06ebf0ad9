/*
 * Moves an object along a network of splines as a function of time, by keeping a history of
 * periods, where a period is a run along one spline with a time, speed and offset at both ends. A
 * frame advances the controller's clock, walks the active index to the period that covers that
 * time, refreshes the limits set by blockers and then places the spline object inside the period.
 * New periods are chained from the end of the one before and stop at a direction, a connector or
 * the end of the spline. Initialisation creates the history, and the methods that depend on it
 * return early or give an empty answer while it is missing.
 */
#include "stagetime/objects/StageTimeObjectController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/collections/ListUtils.h"
#include "splines/PathChanges.h"
#include "splines/SplinePositionUtils.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeDirection.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "stagetime/paths/SplinePathConnector.h"

namespace holms
{
namespace
{
// A component on the spline object, looked up the first time it is asked for (and again while none is
// found) and kept by handle.
template <class T>
T* FindOnSplineObjectOnce(engine::Ref<T>& cache, const SplineObject* object)
{
    // Without an object nothing is looked up, but a component found earlier is still returned.
    if (!cache && object)
        cache.Reset(object->GetComponent<T>());
    return cache.Get();
}

// Doubles as "stands for ever" in final times and as "nothing found" in offsets and block times,
// so a plain less-than comparison rejects it without a special case.
constexpr float kMaxFloat = std::numeric_limits<float>::max();
// The history search's "nothing found": it can't pass the test for being later than a minimum that
// starts at 0.
constexpr float kLowestFloat = std::numeric_limits<float>::lowest();
// Inbound offsets beyond this are not a place on any authored spline.
constexpr float kBogusOffset = 99999.0f;

bool IsOpenEnded(const StageTimePeriod& period)
{
    // Greater-or-equal, so a final time that has overflowed to infinity counts as open-ended too.
    return period.final.time >= kMaxFloat;
}

// Standing for ever at the initial offset: what a period becomes when it cannot move on.
void MakeOpenEnded(StageTimePeriod& period)
{
    // Both ends get the same offset, so the period describes no movement whatever end it had
    // before.
    period.final.speed = 0.0f;
    period.final.time = kMaxFloat;
    period.final.animationIdentifier = 0;
    period.final.offset = period.initial.offset;
    period.final.movementSpeedIndex = 0;
}

// Runs the period to `endOffset` at its mean speed. Without a positive mean speed the object could
// never get there: it stands instead of gaining an infinite final time.
void RunTo(StageTimePeriod& period, float endOffset)
{
    // Set before the early return below, so a period without length still records where it was
    // meant to end.
    period.final.offset = endOffset;
    const float distance = endOffset - period.initial.offset;
    if (distance <= 0.0f)
    {
        // An end at or behind the start takes no time. The walk can then cross the period as soon
        // as the clock is past its initial time.
        period.final.time = period.initial.time;
        return;
    }
    // The mean fits a speed that changes evenly. From speed 2 to speed 4 the mean is 3, so 12
    // units take 4 seconds, and a period that began at 10 ends at 14.
    const float meanSpeed = (period.initial.speed + period.final.speed) * 0.5f;
    // Written as a negation so that a NaN speed also ends up standing; a plain "less than or equal
    // to zero" would let it through to the division.
    if (!(meanSpeed > 0.0f))
    {
        MakeOpenEnded(period);
        return;
    }
    period.final.time = period.initial.time + distance / meanSpeed;
}

// The blockers on a spline, copied: the look-ahead that the block searches run may touch the network's
// records. A spline holds a few, so they are copied to the stack (two searches a frame for every
// controller); a longer list is copied to the heap.
class BlockerCopy
{
public:
    // The count decides where the entries live, and begin() repeats the same test, so the two must
    // stay in step. Eight blockers fit on the stack, nine go to the heap.
    explicit BlockerCopy(const SortedStageTimeBlockerList& list) : count(static_cast<size_t>(list.Count()))
    {
        if (count > kOnStack)
            onHeap.assign(list.begin(), list.end());
        else
            std::copy(list.begin(), list.end(), onStack.begin());
    }
    const engine::Ref<StageTimeBlocker>* begin() const
    {
        return count > kOnStack ? onHeap.data() : onStack.data();
    }
    // Derived from begin() and the count, because the stack array has a fixed size and its unused
    // tail must not be visited.
    const engine::Ref<StageTimeBlocker>* end() const { return begin() + count; }

private:
    static constexpr size_t kOnStack = 8;
    size_t count = 0;
    std::array<engine::Ref<StageTimeBlocker>, kOnStack> onStack;
    std::vector<engine::Ref<StageTimeBlocker>> onHeap;
};
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Start and frame

bool StageTimeObjectController::CanStart() const
{
    // The marker has to lie on a spline as well as exist, since its position becomes the object's
    // first position.
    return splineObject() && spawnMarker && spawnMarker->spline();
}

// Puts the object on the spawn marker and creates the history with its first period. If the
// precondition fails, no history is made and the later stages leave the object where it is.
void StageTimeObjectController::PlayMode_Initialise()
{
    if (!CanStart())
    {
        engine::LogError(
            engine::Format("{0} cannot start: it needs a spline object and a spawn marker on a spline",
                           GetName()),
            this);
        return;
    }
    splineObject()->SetSplinePosition(spawnMarker->splinePosition());
    periods = std::make_unique<StageTimePeriodHistory>(this, CreateInitialPeriod(spawnMarker.Get()));
}

// Has to run after initialisation, because the first search for a blocker ahead starts from the
// active period. The backwards limit isn't set here; the first frame does that through
// RefreshBlocks().
void StageTimeObjectController::PlayMode_Link()
{
    if (!HasPeriods())
        return;
    UpdateStageTimeMax(GetVirtualTime());
    // Whether a blocker applies can depend on the light this controller carries. The holder answer is
    // kept once known, so the holder itself may have gone since.
    ILanternHolder* holder = IsLanternHolder() ? GetLanternHolderInterface() : nullptr;
    // OnDestroy() removes the same object and method pair, so the two calls have to be changed
    // together.
    if (holder)
        holder->GetOnElementalStateChanged().Add(this, &StageTimeObjectController::OnElementalStateChanged);
}

void StageTimeObjectController::PlayMode_Update()
{
    if (!HasPeriods() || !splineObject())
        return;
    // The clock moves first and is then read once, so the walk and the final placement in this
    // frame work with one time.
    controllerTime.Update(engine::Time::GetDeltaTime());
    const float t = GetVirtualTime();
    // Remembered before the walk, so that a change of spline can be noticed once the walk is over.
    const engine::Spline* startSpline = splineObject()->spline();

    // Both directions share one budget: the forward walk returns the moves it did not use, and
    // stepping back gets only those. This bounds the work of a frame after a large jump in time.
    int32_t moves = WalkForwardTo(t, kMaxMovesPerFrame);
    moves -= periods->StepBackBefore(t, moves);
    // Still being before the active period means the moves ran out. Index 0 is left out because
    // nothing precedes it; a time before the first period places the object at that period's
    // start.
    if (periods->activeIndex > 0 && t < periods->GetTimes(periods->activeIndex).initial)
        engine::LogError(engine::Format("{0}.LoopLimit reached during Update()", GetName()), this);

    // Comes after the walk because the blocker searches start from the active index and look at
    // the spline of the active period.
    RefreshBlocks();
    const StageTimePeriod& active = periods->Current();
    if (active.spline.Get() != startSpline)
        OnChangedFuturePath.Raise(this);
    // The current period is fetched again instead of using the reference above, because listeners
    // of the event have run in between and may have changed the history.
    splineObject()->SetSplinePosition(CalculateSplinePositionAtStageTime(periods->Current(), t));
}

// Advances the active index until its period ends at or after t, and returns the moves left over.
// A period ending exactly at t stays active, as the comparison is strict. An open-ended period
// stops the walk even if t is infinite. Stored look-ahead is used first, and a new period is
// generated when there is none to step through.
int32_t StageTimeObjectController::WalkForwardTo(float t, int32_t moves)
{
    // The moves read the entries' times: a jump crosses many entries, and reads no more of each.
    while (periods->GetTimes(periods->activeIndex).final < t &&
           !(periods->GetTimes(periods->activeIndex).final >= kMaxFloat))
    {
        // Leaves the object on the period reached so far. The next frame continues from that index
        // with a fresh budget.
        if (moves <= 0)
        {
            engine::LogError(engine::Format("{0}.LoopLimit reached during Update()", GetName()), this);
            break;
        }
        // The look-ahead's stored periods while they still stand: the same values, generated once. The
        // entries they follow have a spline (a claim is made only after a valid entry), so that check
        // holds for each.
        if (const int32_t stepped = periods->StepThroughStoredGenerations(t, moves))
        {
            // The count is not zero here, so going round the loop again makes progress and draws
            // on the same budget.
            moves -= stepped;
            reportedFailedGeneration = false;
            continue;
        }
        if (!periods->Current().spline)
        {
            engine::LogError(engine::Format("{0} !!! SPLINE IS NULL", GetName()), this);
            break;
        }
        // Paid before generating, so an attempt that fails costs a move as well.
        --moves;
        const StageTimePeriod next = periods->GenerateAfter(periods->activeIndex);
        if (!next.IsValid())
        {
            // The object stays on its last valid period (standing at its end) and the generation is
            // tried again next frame; the failure is reported once.
            if (!reportedFailedGeneration)
                engine::LogError(engine::Format("{0} !!! SPLINE IS NULL", GetName()), this);
            reportedFailedGeneration = true;
            break;
        }
        // Cleared by a success, so that a later failure is logged again instead of being taken for
        // the one already reported.
        reportedFailedGeneration = false;
        if (!periods->PushPeriod(next))
            break;
    }
    return moves;
}

// Undoes what the controller registered elsewhere: the light subscription and the two time blocks.
// The kept handle is used directly, so destruction does not start a new component lookup.
void StageTimeObjectController::OnDestroy()
{
    if (ILanternHolder* holder = lanternHolder.Get())
        holder->GetOnElementalStateChanged().Remove(this,
                                                    &StageTimeObjectController::OnElementalStateChanged);
    ClearForwardsBlock();
    ClearBackwardsBlock();
}

// ---------------------------------------------------------------------------------------------------------
// Clock

float StageTimeObjectController::GetStageTime() const
{
    // The time of the clock itself, without the controller's own tracker; GetVirtualTime() gives
    // the time that moves the object.
    return TimeTypeUtils::GetTime(_timeType);
}

// The tracker is replaced when the controller's time type has changed since it was made, so
// whatever the old tracker had accumulated is dropped. This check is why callers should ask here
// and not read the tracker directly.
float StageTimeObjectController::GetVirtualTime()
{
    if (controllerTime.timeType() != _timeType)
        controllerTime = TimeTracker(_timeType);
    return controllerTime.GetTime();
}

// Positive when the controller runs ahead of its clock: a virtual time of 12 on a clock at 10
// gives 2.
float StageTimeObjectController::GetVirtualTimeOffset()
{
    return GetVirtualTime() - GetStageTime();
}

// The starting speed is an index into the object's speed table, scaled by the multiplier: an entry
// of 4 with a multiplier of 0.5 gives 2. Without data or with an empty table the speed is 0, and
// RunTo() then makes such a period stand.
float StageTimeObjectController::GetStartingSpeed() const
{
    const SplineObject* object = splineObject();
    const SplineObjectData* data = object ? object->data() : nullptr;
    if (!data || data->movementSpeedValues.empty())
        return 0.0f;
    return startingSpeedMultiplier * ListUtils::GetClamped(data->movementSpeedValues, startingSpeed);
}

// ---------------------------------------------------------------------------------------------------------
// Periods

StageTimePeriod StageTimeObjectController::GetCurrentPeriod() const
{
    // Returned by value, with an empty period standing for "no history", so the caller needs no
    // null check.
    return HasPeriods() ? periods->Current() : StageTimePeriod();
}

PeriodPointer StageTimeObjectController::GetCurrentPeriodPointer()
{
    return periods ? periods->GetCurrentPointer() : PeriodPointer();
}

StageTimePeriod StageTimeObjectController::CreateInitialPeriod()
{
    return CreateInitialPeriod(spawnMarker.Get());
}

// Looks for a direction to shape the start: the marker itself if it is one, otherwise the first
// direction on its spline if that lies at about the same offset. With a marker at 5, a direction
// at 5 takes over, while one at 8 is left for the object to reach. A null marker gives an empty
// period.
StageTimePeriod StageTimeObjectController::CreateInitialPeriod(SplineObject* marker)
{
    if (!marker)
        return StageTimePeriod();
    StageTimeDirection* spawnDirection = dynamic_cast<StageTimeDirection*>(marker);
    if (!spawnDirection)
    {
        StageTimeDirection* first =
            SplineNetworkManager::FindFirstDirectionOnSplineForController(marker->spline(), this);
        if (first && engine::Mathf::Approximately(first->splineOffset(), marker->splineOffset()))
            spawnDirection = first;
    }
    if (spawnDirection)
    {
        StageTimePeriod period = spawnDirection->GenerateInitialPeriod(this);
        // An invalid result is logged and returned as it is, so callers that replace an existing
        // entry test it first.
        if (!period.spline)
            engine::LogError(engine::Format("Generated Invalid Initial Period:\n{0}", period.ToString()),
                             spawnDirection);
        return period;
    }
    // No direction at the start: the period begins at time 0 on the marker, with the controller's
    // own speed.
    return StageTimePeriod(0.0f, marker->splinePosition(), GetStartingSpeed(), startingSpeed);
}

// Before the period starts, the object waits at its initial offset. The same offset answers for a
// period without length or without end, where there is no progress to interpolate.
SplinePosition StageTimeObjectController::CalculateSplinePositionAtStageTime(const StageTimePeriod& period,
                                                                             float time)
{
    if (time < period.initial.time)
        return SplinePosition(period.spline, period.initial.offset);
    // An open-ended period has the largest float as its end, so a fraction of its duration would
    // mean nothing.
    if (period.distance() != 0.0f && !IsOpenEnded(period))
        return period.InterpolatePosition(time);
    return SplinePosition(period.spline, period.initial.offset);
}

// Builds the period after `previous` without adding it to the history. A direction held by that
// period shapes the result; otherwise the object crosses a connector if it stands on one and runs
// to whatever comes first on the spline. An empty period means that nothing follows, as after an
// invalid or open-ended one.
StageTimePeriod StageTimeObjectController::GenerateFollowingPeriod(const PeriodPointer& previous)
{
    if (!previous.IsValid())
        return StageTimePeriod();
    const StageTimePeriod before = previous.Current();
    if (IsOpenEnded(before))
        return StageTimePeriod();

    if (StageTimeDirection* direction = before.direction.Get())
    {
        StageTimePeriod result = direction->InternalGenerateNextPeriod(previous, this);
        // Called before the result is checked, so the direction's list is also updated when the
        // result is invalid.
        direction->UpdateCachedListForController(previous, result, this);
        if (!result.spline)
            engine::LogError(engine::Format("Generated an invalid period: calculated End Offset:{1}\n{0}",
                                            result.ToString(), result.final.offset),
                             direction);
        return result;
    }

    StageTimePeriod next = InitialiseFollowingPeriodWithConnector(previous);
    if (!next.spline)
        return StageTimePeriod();
    float connectorOffset = kMaxFloat;
    // Searched from the start of the new period, which already lies beyond a connector crossed
    // just before.
    SplinePathConnector* connector = GetNextConnector(next.initial_pos(), connectorOffset);
    StageTimeDirection* direction = GetNextStageTimeDirection(previous, next);
    // On a closed spline the next direction can lie behind the start, a lap away. With a start at
    // 80, a connector at 95 and a direction at 10, the connector comes first, so the direction is
    // dropped.
    if (connector && direction && direction->spline() && direction->spline()->autoClose &&
        direction->splineOffset() < next.initial.offset)
        direction = nullptr;
    if (!direction && !connector)
        return GenerateFinalSplinePeriod(next);

    float endOffset = connectorOffset;
    // The nearer target ends the period, and a tie goes to the connector. With an approach offset
    // of 30 and a connector at 50 the run ends at 30 and stores the direction, which makes the
    // next generation take the branch at the top. A run to a connector stores none, and the next
    // generation crosses it.
    if (direction && direction->approachOffset() < connectorOffset)
    {
        endOffset = direction->approachOffset();
        next.direction.Reset(direction);
    }
    else if (connectorOffset > kBogusOffset)
    {
        // Reached when the connector's inbound offset is beyond the limit and no direction comes
        // before it. The connector is then ignored and the period runs to the end of the spline.
        engine::LogError(engine::Format("{1} offset ({0}) is BOGUS", connectorOffset,
                                        connector ? connector->GetName() : std::string("NULL")),
                         this);
        return GenerateFinalSplinePeriod(next);
    }
    RunTo(next, endOffset);
    return next;
}

// Starts the next period where the previous one ended, moved to the connector's exit if there is a
// connector at that place. The exit is asked for per controller, so two objects may leave the same
// connector differently.
StageTimePeriod StageTimeObjectController::InitialiseFollowingPeriodWithConnector(
    const PeriodPointer& previous)
{
    StageTimePeriod next = previous.InitNextPeriod();
    SplinePathConnector* connector =
        SplineNetworkManager::FindConnectorAtSplinePosition(next.spline.Get(), next.initial.offset);
    if (!connector)
        return next;
    const SplinePosition outbound = connector->GetOutboundSplinePositionForController(this);
    if (outbound.IsValid())
    {
        next.spline.Reset(outbound.spline());
        next.initial.offset = outbound.offset();
        // The final offset moves along with the initial one, because the search for the next
        // direction starts from the final offset. Left at its old value, it would be an offset of
        // the spline just left.
        next.final.offset = outbound.offset();
    }
    else
    {
        // Without an exit the period keeps its old spline and offset, and generation goes on from
        // there.
        engine::LogError(
            engine::Format("Connector[{1}] for {0} goes to NULL", GetName(), connector->GetName()),
            connector);
    }
    return next;
}

StageTimePeriod StageTimeObjectController::GenerateFinalSplinePeriod(StageTimePeriod period) const
{
    // A start short of the end runs to it; a start at the end stands for ever. On a spline of
    // length 100, a start at 40 gives a run to 100, and with nothing else ahead the period after
    // that stands at 100. A missing spline counts as length 0.
    const float length = period.spline ? period.spline->GetLength() : 0.0f;
    if (period.initial.offset >= length)
        MakeOpenEnded(period);
    else
        RunTo(period, length);
    return period;
}

// While the object stays on one spline, the search steps on from the last direction it used, not
// from an offset. That answer is final even when it is null. After a change of spline, or with no
// earlier direction found, the search goes by offset.
StageTimeDirection* StageTimeObjectController::GetNextStageTimeDirection(const PeriodPointer& previous,
                                                                         const StageTimePeriod& active)
{
    if (active.spline == previous.Current().spline)
    {
        if (StageTimeDirection* last = GetPreviousDirection(previous))
            return SplineNetworkManager::GetNextDirectionOnSameSpline(last, this);
    }
    return SplineNetworkManager::FindFirstDirectionAtOrAfterSplinePositionForController(
        active.spline.Get(), active.final.offset, this);
}

// Walks back through the periods on the same spline to the latest one that holds a direction.
// Index 0 is not examined, and the number of steps is bounded so that a long history can't make
// generation slow.
StageTimeDirection* StageTimeObjectController::GetPreviousDirection(const PeriodPointer& previous)
{
    constexpr int32_t kMaxPeriodsBack = 30;
    const StageTimePeriod from = previous.Current();
    PeriodPointer pointer = previous;
    for (int32_t step = 0; step < kMaxPeriodsBack && pointer.currentIndex > 0; ++step)
    {
        const StageTimePeriod period = pointer.Current();
        // An older period that starts beyond the present end belongs to an earlier pass over the
        // spline. If the present period ends at 20 and an older one starts at 60, its direction
        // says nothing about what comes next.
        if (period.spline != from.spline || period.initial.offset > from.final.offset)
            break;
        if (StageTimeDirection* direction = period.direction.Get())
            return direction;
        pointer = pointer.Previous();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Path changes

void StageTimeObjectController::RecalculateCurrentPeriod()
{
    // Remakes the active period after something on the path has changed. The first entry has no
    // predecessor to be generated from, so it is built from the spawn marker again, and an invalid
    // result leaves the old entry in place.
    if (HasPeriods())
    {
        if (periods->activeIndex != 0)
            periods->RegenerateCurrent();
        else
        {
            const StageTimePeriod initial = CreateInitialPeriod(spawnMarker.Get());
            if (initial.IsValid())
                periods->Set(0, initial);
        }
    }
    // Raised even without a history. The forwards limit is worked out afterwards, so it also
    // reflects whatever the listeners changed.
    OnChangedFuturePath.Raise(this);
    if (HasPeriods())
        UpdateStageTimeMax(GetVirtualTime());
}

// Replays the journey from the first travelled period that holds the direction: the active index
// goes back to it, and the walk generates the chain again up to the present time. The object can
// therefore end up elsewhere at the same time.
void StageTimeObjectController::RegenerateTravelledPeriodsOf(const StageTimeDirection* direction)
{
    if (!HasPeriods() || !direction || !splineObject())
        return;
    int32_t first = 0;
    while (first <= periods->activeIndex && periods->Get(first).direction.Get() != direction)
        ++first;
    if (first > periods->activeIndex)
    {
        // Not travelled yet, but stored look-ahead may already have been shaped by the direction,
        // so it is discarded.
        periods->ForgetLookAhead();
        return;
    }
    // A first period of the direction's own (the object started on it) is made again; otherwise it is
    // the run to the direction, which the direction does not shape, and the chain goes on anew after it.
    if (first == 0)
    {
        const StageTimePeriod initial = CreateInitialPeriod(spawnMarker.Get());
        if (initial.IsValid())
            periods->Set(0, initial);
    }
    // Counted before the index is moved. The walk needs about as many moves as it loses periods,
    // so this comes on top of the usual budget: going back from index 10 to 3 adds 7.
    const int32_t dropped = periods->activeIndex - first;
    periods->activeIndex = first;
    // Must come before the walk, which would otherwise step through stored periods made with the
    // direction's old settings.
    periods->ForgetLookAhead();
    const float t = GetVirtualTime();
    WalkForwardTo(t, dropped + kMaxMovesPerFrame);
    // Same order as in a frame: the walk first, then the limits, then the placement.
    RefreshBlocks();
    splineObject()->SetSplinePosition(CalculateSplinePositionAtStageTime(periods->Current(), t));
    OnChangedFuturePath.Raise(this);
}

// Applies the change to the controllers known to the network, skipping handles that no longer lead
// to one. Those that have not met the direction just drop their look-ahead.
void StageTimeObjectController::RegenerateAllTravelledPeriodsOf(const StageTimeDirection* direction)
{
    for (const engine::Ref<StageTimeObjectController>& controller : SplineNetworkManager::GetAllControllers())
    {
        if (controller)
            controller->RegenerateTravelledPeriodsOf(direction);
    }
}

// Recalculates when the direction can affect the active period: it lies inside it, already ends
// it, or sits at or before its end on the same spline. A direction further on is left to later
// generation.
void StageTimeObjectController::OnDirectionActivated(StageTimeDirection* direction)
{
    if (!HasPeriods() || !direction)
        return;
    const StageTimePeriod& active = periods->Current();
    const bool contains = active.Contains(direction->splinePosition());
    const bool owned = active.direction == direction;
    // One unit of slack catches a period that stops just short: an end at 49.5 counts as reaching
    // an approach offset of 50, since 49.5 is at least 49.
    const bool reaching = active.spline.Get() == direction->spline() &&
                          active.final.offset >= direction->approachOffset() - 1.0f;
    if (contains || owned || reaching)
        RecalculateCurrentPeriod();
}

// Matters only while the active period holds this direction. If the period before holds none, the
// active one was a plain run towards the direction and can be generated again with another target.
void StageTimeObjectController::OnDirectionDeactivated(StageTimeDirection* direction)
{
    if (!HasPeriods() || !direction || periods->Current().direction != direction)
        return;
    if (periods->HasPrevious() && !periods->GetPrevious().direction)
    {
        RecalculateCurrentPeriod();
        return;
    }
    StageTimePeriod cut = periods->Current();
    // The period before has a direction of its own, so the active one is kept and ended now. Once
    // the clock has moved past this time, the walk goes on to the next period.
    cut.final.time = GetVirtualTime();
    periods->SetCurrent(cut);
}

// Ends the active period where and when the object is now, then adds one that starts on the new
// spline. The clock is untouched, so time runs on through the jump.
void StageTimeObjectController::BranchToNewSpline(const SplinePosition& newPosition)
{
    if (!HasPeriods() || !splineObject())
        return;
    const float now = GetVirtualTime();
    StageTimePeriod cut = periods->Current();
    cut.final.offset = splineObject()->splineOffset();
    cut.final.time = now;
    periods->SetCurrent(cut);
    engine::LogMessage(engine::Format("{0}.BranchToNewSpline() at {1}", GetName(), now), this);
    // Built from the shortened copy, so the new period follows on from the cut and not from the
    // old end.
    StageTimePeriod next = cut.InitNextPeriod();
    next.spline.Reset(newPosition.spline());
    next.initial.offset = newPosition.offset();
    // Starts without length; how far the object goes from here is left to the generation that
    // follows.
    next.final.offset = newPosition.offset();
    periods->PushPeriod(next);
}

// Replaces the whole history by a first period at the new marker, or creates a history if there
// was none. With an unusable marker the present history stays as it is. The clock isn't reset and
// the object isn't moved here; the next frame walks from the new period to the current time.
void StageTimeObjectController::RestartAtNewSpawnMarker(SplineObject* newSpawnMarker)
{
    const StageTimePeriod initial = CreateInitialPeriod(newSpawnMarker);
    if (!initial.IsValid())
    {
        engine::LogError(engine::Format("{0} cannot restart without a spawn marker on a spline", GetName()),
                         this);
        return;
    }
    if (periods)
        periods->Reset(initial);
    else
        periods = std::make_unique<StageTimePeriodHistory>(this, initial);
}

// ---------------------------------------------------------------------------------------------------------
// Time blocks

void StageTimeObjectController::RefreshBlocks()
{
    // Read once, so both limits are worked out for the same moment.
    const float t = GetVirtualTime();
    UpdateStageTimeMax(t);
    UpdateStageTimeMin(t);
}

// The blocker is ignored because the search covers the current spline again: another blocker may
// now be the nearest.
void StageTimeObjectController::OnStageTimeBlockerActivated(StageTimeBlocker* /*blocker*/)
{
    RefreshBlocks();
}

void StageTimeObjectController::OnStageTimeBlockerDeactivated(StageTimeBlocker* /*blocker*/)
{
    RefreshBlocks();
}

// The change is noted before the limits are searched again, since that search looks ahead along
// the path.
void StageTimeObjectController::OnElementalStateChanged()
{
    // Directions toggled by light switch for this controller.
    PathChanges::Note();
    RefreshBlocks();
}

// Finds the blocker on the current spline that is met first at or after the given time. At time
// 10, with blockers met at 8, 12 and 15, the one at 12 is chosen. Without any, the result is null
// and the limit stays at the largest float. Of two with equal times the first in the list wins.
StageTimeBlocker* StageTimeObjectController::GetForwardsBlock(float baseStageTime, float& stageTimeMax)
{
    stageTimeMax = kMaxFloat;
    if (!HasPeriods())
        return nullptr;
    StageTimeBlocker* chosen = nullptr;
    const BlockerCopy blockers(SplineNetworkManager::GetBlockersOnSpline(periods->Current().spline.Get()));
    for (const engine::Ref<StageTimeBlocker>& entry : blockers)
    {
        StageTimeBlocker* blocker = entry.Get();
        // This skips Backwards and the search for the lower limit skips Forwards, so a blocker
        // with any other value counts for both.
        if (!blocker || !blocker->IsActiveForController(this) ||
            blocker->blockDirection == Direction::Backwards)
            continue;
        const float time = FindBlockerTimeInNearFuture(blocker, baseStageTime);
        if (baseStageTime <= time && time < stageTimeMax)
        {
            stageTimeMax = time;
            chosen = blocker;
        }
    }
    return chosen;
}

// Mirrors the forwards search and takes the latest blocker at or before the given time: at time
// 10, with blockers met at 3 and 7, the limit is 7. It starts from 0, so a blocker met at time 0
// or earlier is not chosen.
StageTimeBlocker* StageTimeObjectController::GetBackwardsBlock(float baseStageTime, float& stageTimeMin)
{
    stageTimeMin = 0.0f;
    if (!HasPeriods())
        return nullptr;
    StageTimeBlocker* chosen = nullptr;
    // The search window is measured back from the start of the active period; the given time is
    // used afterwards to filter what was found.
    const float reference = periods->Current().initial.time;
    const BlockerCopy blockers(SplineNetworkManager::GetBlockersOnSpline(periods->Current().spline.Get()));
    for (const engine::Ref<StageTimeBlocker>& entry : blockers)
    {
        StageTimeBlocker* blocker = entry.Get();
        if (!blocker || !blocker->IsActiveForController(this) ||
            blocker->blockDirection == Direction::Forwards)
            continue;
        const float time = FindBlockerTimeInRecentHistory(blocker, reference);
        if (baseStageTime >= time && time > stageTimeMin)
        {
            stageTimeMin = time;
            chosen = blocker;
        }
    }
    return chosen;
}

// Returns when the object meets the blocker, shifted by the blocker's own time offset, or the
// largest float if that isn't near. Entries already left are tried first, then the active one and
// those ahead.
float StageTimeObjectController::FindBlockerTimeInNearFuture(StageTimeBlocker* blocker, float currentTime)
{
    if (!HasPeriods() || !blocker)
        return kMaxFloat;
    const float offset = blocker->stageTimeOffset;
    const SplinePosition position = blocker->splinePosition();
    // The entries' times and offsets first: most entries of the walks do not hold the blocker.
    const engine::Spline* onSpline = position.spline();
    const float at = position.offset();
    int32_t index = periods->activeIndex;
    // The shift can put the block in the future although the place was passed already. At time 10
    // with an offset of 4, a place passed at 8 blocks at 12, so entries are searched back to one
    // that starts at or before 6.
    while (periods->GetTimes(index).initial > currentTime - offset && index > 0)
    {
        --index;
        if (periods->Contains(index, onSpline, at))
            return CalculateStageTimeWithinPeriod(periods->Get(index), at) + offset;
    }
    const float horizon = currentTime + MAX_BLOCK_SIZE + offset;
    // Stored as an index before the loop, because finding the period at the horizon may involve
    // the look-ahead.
    const int32_t last = periods->GetIndexOfPeriodAheadInTime(horizon);
    for (int32_t i = periods->activeIndex; i <= last; ++i)
    {
        if (!periods->Contains(i, onSpline, at))
            continue;
        const float time = CalculateStageTimeWithinPeriod(periods->Get(i), at) + offset;
        // The last period examined may run on well past the window; a blocker reached beyond it is not
        // near yet.
        return time <= horizon ? time : kMaxFloat;
    }
    return kMaxFloat;
}

// The counterpart for the past: newest entry first, so the latest pass over the blocker answers.
// The lowest float means that it was not met within the window.
float StageTimeObjectController::FindBlockerTimeInRecentHistory(StageTimeBlocker* blocker, float currentTime)
{
    if (!HasPeriods() || !blocker)
        return kLowestFloat;
    const float offset = blocker->stageTimeOffset;
    const SplinePosition position = blocker->splinePosition();
    const float horizon = currentTime - MAX_BLOCK_SIZE - offset;
    const int32_t first = periods->GetIndexOfPeriodBackInTime(horizon);
    const engine::Spline* onSpline = position.spline();
    const float at = position.offset();
    for (int32_t i = periods->activeIndex; i >= first && i >= 0; --i)
    {
        if (!periods->Contains(i, onSpline, at))
            continue;
        const float time = CalculateStageTimeWithinPeriod(periods->Get(i), at) + offset;
        // The oldest entry examined may have begun long before the window, so the time itself is
        // checked as well.
        return time >= horizon ? time : kLowestFloat;
    }
    return kLowestFloat;
}

void StageTimeObjectController::UpdateStageTimeMax(float baseStageTime)
{
    // Outside play no block is created, changed or removed.
    if (!engine::Application::IsPlaying())
        return;
    float hard = kMaxFloat;
    if (StageTimeBlocker* blocker = GetForwardsBlock(baseStageTime, hard))
        UpdateForwardsBlock(hard, blocker->blockTime);
    else
        ClearForwardsBlock();
}

void StageTimeObjectController::UpdateStageTimeMin(float baseStageTime)
{
    if (!engine::Application::IsPlaying())
        return;
    float hard = 0.0f;
    if (StageTimeBlocker* blocker = GetBackwardsBlock(baseStageTime, hard))
        UpdateBackwardsBlock(hard, blocker->blockTime);
    else
        ClearBackwardsBlock();
}

// The soft limit lies before the hard one by the time span: a hard limit of 20 with a span of 3
// gives 17. An existing block is changed in place, so moving the limit each frame does not
// register a new one.
void StageTimeObjectController::UpdateForwardsBlock(float hardBlockTime, float timeSpan)
{
    if (forwardsBlock)
    {
        forwardsBlock->hardBlockTime = hardBlockTime;
        forwardsBlock->softBlockTime = hardBlockTime - timeSpan;
        return;
    }
    // A controller on no clock has no registry list to block.
    if (_timeType == TimeType::NONE)
        return;
    if (StageTimeBlockers* registry = StageTimeBlockers::instance())
        forwardsBlock = registry->CreateTimeBlock(_timeType, Direction::Forwards, hardBlockTime, timeSpan);
}

// Going backwards the soft limit is met first as well, so it lies after the hard one: a hard limit
// of 5 with a span of 3 gives 8.
void StageTimeObjectController::UpdateBackwardsBlock(float hardBlockTime, float timeSpan)
{
    if (backwardsBlock)
    {
        backwardsBlock->hardBlockTime = hardBlockTime;
        backwardsBlock->softBlockTime = hardBlockTime + timeSpan;
        return;
    }
    if (_timeType == TimeType::NONE)
        return;
    if (StageTimeBlockers* registry = StageTimeBlockers::instance())
        backwardsBlock = registry->CreateTimeBlock(_timeType, Direction::Backwards, hardBlockTime, timeSpan);
}

void StageTimeObjectController::ClearForwardsBlock()
{
    if (!forwardsBlock)
        return;
    // The registry needs the pointer, so removal comes before the reset. If the registry no longer
    // exists, the block is still released.
    if (StageTimeBlockers* registry = StageTimeBlockers::instance())
        registry->RemoveBlock(_timeType, forwardsBlock.get());
    forwardsBlock.reset();
}

void StageTimeObjectController::ClearBackwardsBlock()
{
    if (!backwardsBlock)
        return;
    if (StageTimeBlockers* registry = StageTimeBlockers::instance())
        registry->RemoveBlock(_timeType, backwardsBlock.get());
    backwardsBlock.reset();
}

// ---------------------------------------------------------------------------------------------------------
// Queries

SplinePathConnector* StageTimeObjectController::GetNextConnector(const SplinePosition& position,
                                                                 float& nextConnectorOffset)
{
    // Set first, so a missing connector compares as infinitely far away and callers can test
    // offsets without checking for null.
    nextConnectorOffset = kMaxFloat;
    if (!position.spline())
        return nullptr;
    SplinePathConnector* connector =
        SplineNetworkManager::FindFirstConnectorAfterSplinePosition(position.spline(), position.offset());
    if (connector)
        nextConnectorOffset = connector->GetInboundPositionOnSpline(position.spline()).offset();
    return connector;
}

// Measures the distance along the path from the object's present position, through connectors,
// without regard to directions. From 90 with a distance of 25, a connector at 100 uses up 10; if
// its exit is at 5 on the next spline, the remaining 15 lead to 20.
SplinePosition StageTimeObjectController::GetPositionAheadDistance(float distance)
{
    if (!splineObject())
        return SplinePosition::undefined;
    SplinePosition position = splineObject()->splinePosition();
    // Bounded: a loop of connectors with no length between them would otherwise never end.
    for (int32_t crossings = 0; distance > 0.0f && crossings < kMaxConnectorCrossings; ++crossings)
    {
        float connectorOffset = kMaxFloat;
        SplinePathConnector* connector = GetNextConnector(position, connectorOffset);
        // A distance that ends exactly on the connector crosses it, with nothing left over, and
        // the answer is the exit.
        if (!connector || distance < connectorOffset - position.offset())
            break;
        const SplinePosition outbound = connector->GetOutboundSplinePositionForController(this);
        if (!outbound.IsValid())
        {
            // No exit: the object would stop at the connector.
            return SplinePosition(position.spline(), connectorOffset);
        }
        // Has to be taken off before the position changes, as the gap is measured on the spline
        // being left.
        distance -= connectorOffset - position.offset();
        position = outbound;
    }
    // Also covers a zero or negative distance from the caller, which gives the present position.
    if (distance <= 0.0f)
        return position;
    return SplinePositionUtils::AddOffset(position, distance);
}

float StageTimeObjectController::CalculateStageTimeWithinPeriod(const StageTimePeriod& period,
                                                                float splineOffset)
{
    return period.CalculateStageTimeWithinPeriod(splineOffset);
}

// Answers -1 when the object is not known to pass the position. The active period is tried first,
// then the travelled ones from newest to oldest, then periods generated ahead.
float StageTimeObjectController::CalculateStageTimeAtSplinePosition(const SplinePosition& position)
{
    if (!HasPeriods())
        return -1.0f;
    const StageTimePeriod& active = periods->Current();
    if (active.Contains(position))
        return CalculateStageTimeWithinPeriod(active, position.offset());
    // A position beyond the active end on the same spline skips the history, where an earlier lap
    // could answer with a time long past. With an end at 50, a position at 70 is looked for ahead.
    if (position.spline() != active.spline.Get() || position.offset() <= active.final.offset)
    {
        for (int32_t i = periods->activeIndex; i >= 0; --i)
        {
            const StageTimePeriod& period = periods->Get(i);
            if (period.Contains(position))
                return CalculateStageTimeWithinPeriod(period, position.offset());
        }
    }
    PeriodPointer pointer = periods->GetCurrentPointer();
    for (int32_t generated = 0; generated < kMaxFutureGenerations; ++generated)
    {
        pointer = pointer.GenerateNext();
        if (!pointer.IsValid())
            return -1.0f;
        const StageTimePeriod period = pointer.Current();
        if (period.Contains(position))
            return CalculateStageTimeWithinPeriod(period, position.offset());
        // Nothing follows a period that stands for ever, so looking further is pointless.
        if (IsOpenEnded(period))
            return -1.0f;
    }
    return -1.0f;
}

// Goes from newest to oldest, so the latest use of the direction is found. Index 0 is left out.
PeriodPointer StageTimeObjectController::FindDirectionInHistroy(const StageTimeDirection* direction)
{
    if (!HasPeriods())
        return PeriodPointer();
    for (int32_t i = periods->activeIndex; i >= 1; --i)
    {
        if (periods->Get(i).direction == direction)
            return periods->GetPointer(i);
    }
    return PeriodPointer();
}

// Begins with the active period itself and then generates onwards until the direction turns up,
// the chain ends or the bound is hit. The bound is tested after the comparison, so the last
// generated period is still examined.
PeriodPointer StageTimeObjectController::FindDirectionInFuture(const StageTimeDirection* direction)
{
    if (!HasPeriods())
        return PeriodPointer();
    PeriodPointer pointer = periods->GetCurrentPointer();
    for (int32_t generated = 0; pointer.IsValid(); ++generated)
    {
        if (pointer.Current().direction == direction)
            return pointer;
        if (generated >= kMaxFutureGenerations)
        {
            engine::LogError(
                engine::Format("FAILED LOOP FindDirectionInFuture looped 100 times. LOOKING forwards-> - {0}",
                               pointer.Current().ToString()),
                this);
            return PeriodPointer();
        }
        pointer = pointer.GenerateNext();
    }
    return PeriodPointer();
}

// The travelled periods come first, so a direction that was passed and will be met again gives its
// past period.
PeriodPointer StageTimeObjectController::GetPeriodForStageDirection(const StageTimeDirection* direction)
{
    PeriodPointer found = FindDirectionInHistroy(direction);
    return found.IsValid() ? found : FindDirectionInFuture(direction);
}

// True when the object has nowhere to go after this direction: it sits at the end of its spline,
// no other direction follows for this controller, and no connector leads on from the period's end.
bool StageTimeObjectController::IsFinalDirection(const StageTimePeriod& period,
                                                 StageTimeDirection* lastDirection)
{
    if (!lastDirection || !SplinePositionUtils::IsAtSplineEnd(lastDirection->splinePosition()))
        return false;
    if (SplineNetworkManager::GetNextDirectionOnSameSpline(lastDirection, this))
        return false;
    float connectorOffset = kMaxFloat;
    return GetNextConnector(period.final_pos(), connectorOffset) == nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Simple look-ups

bool StageTimeObjectController::IsApproachingNode(const engine::SplineNode* node) const
{
    const SplineObject* object = splineObject();
    if (!object || !node)
        return false;
    engine::Spline* spline = object->spline();
    float param = 0.0f;
    if (!spline || !node->TryGetParameter(spline, param))
        return false;
    // The node's parameter is a fraction of the spline, so it is scaled to an offset: 0.25 on a
    // length of 200 is 50. An object at 30 is approaching it; one at 50 or beyond is not.
    return object->splineOffset() < param * spline->GetLength();
}

// The first answer is kept, whether yes or no, so a holder component added later does not change
// it.
bool StageTimeObjectController::IsLanternHolder()
{
    if (lanternHolderState == LanternHolderState::Unknown)
        lanternHolderState =
            GetLanternHolderInterface() ? LanternHolderState::Holder : LanternHolderState::NOTHolder;
    return lanternHolderState == LanternHolderState::Holder;
}

LanternHolder* StageTimeObjectController::GetLanternHolder()
{
    ILanternHolder* holder = GetLanternHolderInterface();
    return holder ? holder->AsLanternHolder() : nullptr;
}

ILanternHolder* StageTimeObjectController::GetLanternHolderInterface()
{
    return FindOnSplineObjectOnce(lanternHolder, splineObject());
}

// Asked of the holder each time, since carrying a lantern can change while the holder stays the
// same.
bool StageTimeObjectController::HasLantern()
{
    const ILanternHolder* holder = GetLanternHolderInterface();
    return holder && holder->HasLantern();
}

Character* StageTimeObjectController::character()
{
    return FindOnSplineObjectOnce(_character, splineObject());
}

CharacterIdentifier StageTimeObjectController::characterIdentifier()
{
    const Character* found = character();
    return found ? found->identifier : CharacterIdentifier::Unknown;
}

}  // namespace holms
