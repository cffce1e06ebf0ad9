#include "stagetime/objects/StageTimePeriodHistory.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

#include "engine/core/BlockPool.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "splines/PathChanges.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/objects/IStageTimePeriodGenerator.h"
#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
namespace
{
const StageTimePeriod kEmptyPeriod{};
const StageTimePeriodHistory::Times kEmptyTimes{};
// A final time that marks a period standing for ever at its initial offset.
constexpr float kStandsForEver = std::numeric_limits<float>::max();

// The bytes of a block of `length` entries: times, offsets and periods.
std::size_t BlockBytes(int32_t length)
{
    return static_cast<std::size_t>(length) *
           (sizeof(StageTimePeriodHistory::Times) + 2 * sizeof(float) + sizeof(StageTimePeriod));
}

// Bit for bit: the times and offsets are copies, so even a NaN must match its entry's.
bool SameBits(float a, float b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool SameMoment(const StageTimePeriod::Moment& a, const StageTimePeriod::Moment& b)
{
    return a.offset == b.offset && a.speed == b.speed && a.time == b.time &&
           a.movementSpeedIndex == b.movementSpeedIndex && a.rotation.type() == b.rotation.type() &&
           a.rotation.value() == b.rotation.value() && a.animationIdentifier == b.animationIdentifier &&
           a.animationMovementLoopTime == b.animationMovementLoopTime;
}

// Curves by identity: a period generated again carries new curves, and is then taken as changed.
bool SameValue(const StageTimePeriod& a, const StageTimePeriod& b)
{
    return a.direction.GetObjectId() == b.direction.GetObjectId() &&
           a.spline.GetObjectId() == b.spline.GetObjectId() && SameMoment(a.initial, b.initial) &&
           SameMoment(a.final, b.final) && a.animationBlendCurve == b.animationBlendCurve &&
           a.rootMotionOverride() == b.rootMotionOverride();
}

// Whether what `direction` generates follows from the period chain and the network alone, so that it may
// be kept as look-ahead: a hold action that waits for a sync marker lasts until a moment another object's
// plan decides, and is asked again every time.
bool GeneratesFromPathAlone(const StageTimeDirection* direction)
{
    const auto* hold = dynamic_cast<const StageTimeHold*>(direction);
    return !hold || std::none_of(hold->actionData.begin(), hold->actionData.end(),
                                 [](const StageTimeHold::ActionData& action)
                                 { return static_cast<bool>(action.syncronizationMarker); });
}

}  // namespace

StageTimePeriodHistory::Stamp StageTimePeriodHistory::Stamp::Now()
{
    return Stamp{PathChanges::Count(), engine::Transform::GetWatchedChangeCount(),
                 engine::Object::GetRemovedCount()};
}

StageTimePeriodHistory::StageTimePeriodHistory(IStageTimePeriodGenerator* owner,
                                               const StageTimePeriod& initial)
    : controller(owner)
{
    Reallocate(kInitialCapacity);
    Store(0, initial);
}

StageTimePeriodHistory::~StageTimePeriodHistory()
{
    std::destroy_n(periods(), capacity);
    engine::BlockPool::Deallocate(block, BlockBytes(capacity));
}

void StageTimePeriodHistory::Reallocate(int32_t length)
{
    static_assert(sizeof(Offsets) == 2 * sizeof(float));
    static_assert(std::is_nothrow_move_constructible_v<StageTimePeriod>);
    void* const room = engine::BlockPool::Allocate(BlockBytes(length));
    auto* const newTimes = static_cast<Times*>(room);
    auto* const newOffsets = reinterpret_cast<Offsets*>(newTimes + length);
    auto* const newPeriods = reinterpret_cast<StageTimePeriod*>(newOffsets + length);
    std::uninitialized_copy_n(times(), capacity, newTimes);
    std::uninitialized_value_construct_n(newTimes + capacity, length - capacity);
    std::uninitialized_copy_n(offsets(), capacity, newOffsets);
    std::uninitialized_value_construct_n(newOffsets + capacity, length - capacity);
    std::uninitialized_move_n(periods(), capacity, newPeriods);
    std::uninitialized_value_construct_n(newPeriods + capacity, length - capacity);
    std::destroy_n(periods(), capacity);
    engine::BlockPool::Deallocate(block, BlockBytes(capacity));
    block = room;
    capacity = length;
}

const StageTimePeriod& StageTimePeriodHistory::Get(int32_t index) const
{
    if (index < 0 || index >= Capacity())
        return kEmptyPeriod;
    return periods()[index];
}

const StageTimePeriodHistory::Times& StageTimePeriodHistory::GetTimes(int32_t index) const
{
    if (index < 0 || index >= Capacity())
        return kEmptyTimes;
    return times()[index];
}

bool StageTimePeriodHistory::Contains(int32_t index, const engine::Spline* onSpline, float offset) const
{
    // The empty period holds no offset.
    if (index < 0 || index >= Capacity())
        return false;
    const Offsets& runs = offsets()[index];
    return runs.initial <= offset && offset < runs.final && periods()[index].spline.Get() == onSpline;
}

void StageTimePeriodHistory::Store(int32_t index, const StageTimePeriod& period)
{
    periods()[index] = period;
    times()[index] = Times{.initial = period.initial.time, .final = period.final.time};
    offsets()[index] = Offsets{.initial = period.initial.offset, .final = period.final.offset};
}

bool StageTimePeriodHistory::Set(int32_t index, const StageTimePeriod& period)
{
    if (index < 0)
    {
        engine::LogErrorFormat(ControllerObject(), "Period history: no period can be stored at index {0}",
                               index);
        return false;
    }
    if (!EnsureCapacity(index + 1))
        return false;
    if (index <= claimTo && !SameValue(periods()[index], period))
        DropClaimsFrom(index);
    Store(index, period);
    return true;
}

void StageTimePeriodHistory::DropClaimsFrom(int32_t index)
{
    if (index > claimFrom)
        claimTo = std::min(claimTo, index - 1);
    else
        claimFrom = claimTo = index;
}

bool StageTimePeriodHistory::HasStoredGenerationAfter(int32_t index) const
{
    return claimFrom <= index && index < claimTo && claimStamp == Stamp::Now();
}

void StageTimePeriodHistory::ForgetLookAhead()
{
    claimFrom = claimTo = activeIndex;
}

StageTimePeriod StageTimePeriodHistory::GenerateAfter(int32_t index)
{
    if (HasStoredGenerationAfter(index))
        return Get(index + 1);
    const Stamp before = Stamp::Now();
    // Read before generating: the generation may write into the history.
    const StageTimePeriod& from = Get(index);
    const StageTimeDirection* generator = from.direction.Get();
    const bool keepable = GeneratesFromPathAlone(generator);
    // Only a valid entry makes a claim: the walks take an entry that has a stored generation after it
    // for valid without reading it.
    const bool fromValid = from.IsValid();
    StageTimePeriod generated = GenerateFollowingPeriod(GetPointer(index));
    if (!Set(index + 1, generated))
        return generated;
    const Stamp now = Stamp::Now();
    if (!(claimStamp == now) || index < claimFrom || index > claimTo)
    {
        claimFrom = claimTo = index;
        claimStamp = now;
    }
    // Only what nothing moving decided, and nothing that changed under the generation itself. An empty
    // period is generated again each time, so that its failure is reported each time as before.
    if (index == claimTo && keepable && fromValid && generated.IsValid() && before == now)
        claimTo = index + 1;
    return generated;
}

const StageTimePeriod& StageTimePeriodHistory::GetPrevious() const
{
    return activeIndex > 0 ? Get(activeIndex - 1) : kEmptyPeriod;
}

bool StageTimePeriodHistory::PushPeriod(const StageTimePeriod& period)
{
    const int32_t index = activeIndex + 1;
    if (!Set(index, period))
    {
        // The object stands on its last period rather than on an entry that was never written.
        if (!reportedFull)
        {
            reportedFull = true;
            const engine::Object* owner = ControllerObject();
            engine::LogErrorFormat(
                owner, "{0} - Period history is full ({1} periods): refused the period at index {2}", owner,
                Capacity(), index);
        }
        return false;
    }
    activeIndex = index;
    return true;
}

int32_t StageTimePeriodHistory::StepThroughStoredGenerations(float toTime, int32_t maxSteps)
{
    // Nothing runs between the steps, so the claims and their stamp stand or fall for all of them at
    // once. A stored generation was valid when it was claimed, and stands only while nothing was torn
    // down since, so it is valid still; and it lies inside the array.
    if (maxSteps <= 0 || activeIndex < claimFrom || activeIndex >= claimTo || !(claimStamp == Stamp::Now()))
        return 0;
    const int32_t from = activeIndex;
    const int32_t last = from + std::min(claimTo - from, maxSteps);
    int32_t index = from;
    while (index < last)
    {
        const float ends = times()[index].final;
        if (!(ends < toTime) || ends >= kStandsForEver)
            break;
        ++index;
    }
    activeIndex = index;
    return index - from;
}

int32_t StageTimePeriodHistory::StepBackBefore(float toTime, int32_t maxSteps)
{
    const int32_t from = activeIndex;
    if (from <= 0 || maxSteps <= 0)
        return 0;
    const int32_t last = from - std::min(from, maxSteps);
    int32_t index = from;
    while (index > last && toTime < GetTimes(index).initial)
        --index;
    activeIndex = index;
    return from - index;
}

void StageTimePeriodHistory::Pop()
{
    if (activeIndex <= 0)
    {
        const engine::Object* owner = ControllerObject();
        engine::LogErrorFormat(owner, "{0} - Pop() at the first period: nothing to step back to", owner);
        return;
    }
    --activeIndex;
}

bool StageTimePeriodHistory::RegenerateCurrent()
{
    if (activeIndex <= 0)
        return false;
    const StageTimePeriod regenerated = GenerateFollowingPeriod(GetPointer(activeIndex - 1));
    // The generator has reported why; an empty active period would leave the object nowhere.
    if (!regenerated.IsValid())
        return false;
    return SetCurrent(regenerated);
}

void StageTimePeriodHistory::Reset(const StageTimePeriod& initial)
{
    Store(0, initial);
    activeIndex = 0;
    claimFrom = claimTo = 0;
    reportedFull = false;
}

bool StageTimePeriodHistory::EnsureCapacity(int32_t cap)
{
    const int32_t length = Capacity();
    if (cap < length)
        return true;
    if (length > kLastGrowingCapacity)
        return cap <= length;
    const int32_t added = std::max(engine::Mathf::NextPowerOfTwo(cap), length * 2);
    Reallocate(length + added);
    return true;
}

int32_t StageTimePeriodHistory::GetIndexOfPeriodAheadInTime(float toTime)
{
    PeriodPointer pointer = GetCurrentPointer();
    while (true)
    {
        const Times& runs = GetTimes(pointer.currentIndex);
        if (!(runs.initial < toTime && runs.final < kOpenEndTime))
            break;
        // Asked first, so that a stored period is not copied out only to be dropped. An entry with a
        // stored generation after it was valid when the claim was made, and nothing was torn down since.
        if (!HasStoredGenerationAfter(pointer.currentIndex))
        {
            // Nothing follows an empty period; walking on would only pile up more of them.
            if (!Get(pointer.currentIndex).IsValid())
                break;
            GenerateAfter(pointer.currentIndex);
        }
        pointer = pointer.Next();
        const int32_t ahead = pointer.currentIndex - activeIndex;
        if (ahead > kMaxPeriodsAhead)
        {
            const engine::Object* owner = ControllerObject();
            engine::LogErrorFormat(owner, "{0} - Iterated {1} times forward in time from {2} to {3}", owner,
                                   ahead, Current().initial.time, toTime);
            break;
        }
    }
    return pointer.currentIndex;
}

int32_t StageTimePeriodHistory::GetIndexOfPeriodBackInTime(float toTime) const
{
    int32_t found = activeIndex;
    for (int32_t index = activeIndex; index >= 0; --index)
    {
        if (!(toTime < GetTimes(index).final))
            break;
        found = index;
    }
    return found;
}

bool StageTimePeriodHistory::Validate() const
{
    if (!Any())
        return false;
    for (int32_t index = 0; index < Capacity(); ++index)
    {
        const StageTimePeriod& period = periods()[index];
        const Times& runs = times()[index];
        const Offsets& where = offsets()[index];
        if (!SameBits(runs.initial, period.initial.time) || !SameBits(runs.final, period.final.time) ||
            !SameBits(where.initial, period.initial.offset) || !SameBits(where.final, period.final.offset))
            return false;
    }
    for (int32_t index = 1; index <= activeIndex; ++index)
    {
        const float ended = periods()[index - 1].final.time;
        const float started = periods()[index].initial.time;
        if (started != ended && !engine::Mathf::Approximately(started, ended))
            return false;
    }
    return true;
}

StageTimePeriod StageTimePeriodHistory::GenerateFollowingPeriod(const PeriodPointer& previous) const
{
    if (!controller)
    {
        engine::LogError("Period history has no controller to generate periods");
        return StageTimePeriod();
    }
    return controller->GenerateFollowingPeriod(previous);
}

const engine::Object* StageTimePeriodHistory::ControllerObject() const
{
    return dynamic_cast<const engine::Object*>(controller);
}

}  // namespace holms
