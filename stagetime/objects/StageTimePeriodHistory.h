#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "stagetime/objects/PeriodPointer.h"
#include "stagetime/objects/StageTimePeriod.h"

namespace holms
{
class IStageTimePeriodGenerator;

/// A stage-time object's chain of periods: a growable array of period values with an active index, the
/// period that holds the object's current time. Moving forward pushes a newly generated period after
/// the active one; moving back only steps the index back, so the past stays stored and replays exactly
/// while the future is always generated anew. Entries beyond the active index are look-ahead or stale.
///
/// Look-ahead is kept: an entry after the active one that was generated from the entry before it stays
/// claimed as that generation, and a later walk reads it instead of generating it again, until what it
/// was generated from changes: an entry at or before it written with another value, a direction or
/// connector changed (`PathChanges`), a spline node moved or an object torn down. A direction whose
/// generations read other moving state (`GeneratesFromPathAlone`) is asked again every time.
///
/// Capacity: the array starts at 16 entries and grows only on a write at or beyond its last entry,
/// while it is at most 512 long, by the larger of the next power of two at or above the needed count
/// and twice its length (16, 48, 144, 432, 1296). A longer array no longer grows: writes beyond its end
/// are refused, so a history holds at most 1296 periods.
///
/// Storage: one block of the engine's block pool holds the entries' times, then their offsets, then the
/// periods themselves. A frame's walk over many entries reads only their times, and a level's histories
/// lie together in the pool; the fields that every frame reads share one cache line.
class alignas(64) StageTimePeriodHistory
{
public:
    /// The entries 0..activeIndex in order, walked lazily: every step reads the active index again, so a
    /// walk follows pushes and pops made during it. Each step yields a copy of the entry.
    class PeriodRange
    {
    public:
        class Iterator
        {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = StageTimePeriod;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            Iterator(const StageTimePeriodHistory* history, int32_t index) : history(history), index(index) {}

            StageTimePeriod operator*() const { return history->Get(index); }
            Iterator& operator++()
            {
                ++index;
                return *this;
            }
            void operator++(int) { ++index; }
            /// Only the end test is meaningful: a walk ends once its index passes the active index.
            friend bool operator==(const Iterator& it, std::default_sentinel_t)
            {
                return !it.history || it.index > it.history->activeIndex;
            }

        private:
            const StageTimePeriodHistory* history = nullptr;
            int32_t index = 0;
        };

        explicit PeriodRange(const StageTimePeriodHistory* history) : history(history) {}
        Iterator begin() const { return Iterator(history, 0); }
        std::default_sentinel_t end() const { return {}; }

    private:
        const StageTimePeriodHistory* history = nullptr;
    };

    /// A 16-entry array with `initial` at index 0, active. `owner` generates the periods that follow
    /// (normally the controller that owns the history); it must outlive the history.
    StageTimePeriodHistory(IStageTimePeriodGenerator* owner, const StageTimePeriod& initial);
    // Pointers name the history by address.
    StageTimePeriodHistory(const StageTimePeriodHistory&) = delete;
    StageTimePeriodHistory& operator=(const StageTimePeriodHistory&) = delete;
    ~StageTimePeriodHistory();

    /// activeIndex + 1: the length of the travelled chain.
    int32_t Count() const { return activeIndex + 1; }
    /// The array's length.
    int32_t Capacity() const { return capacity; }
    /// The active index lies inside the array.
    bool Any() const { return activeIndex >= 0 && activeIndex < Capacity(); }

    /// The active entry (the empty period when the active index lies outside the array). References into
    /// the history are valid until it is next written.
    const StageTimePeriod& Current() const { return Get(activeIndex); }
    /// Writes the active entry (subject to the capacity rule).
    bool SetCurrent(const StageTimePeriod& period) { return Set(activeIndex, period); }

    /// When an entry runs: its moments' times. The walks over many entries (a frame's moves, the
    /// look-ahead and look-back) read these, kept apart from the periods, so that they read eight bytes of
    /// each entry rather than the whole period.
    struct Times
    {
        float initial = 0.0f;
        float final = 0.0f;
    };

    /// The entry at an index inside the array, else the empty period.
    const StageTimePeriod& Get(int32_t index) const;
    /// The times of the entry at an index inside the array, else those of the empty period.
    const Times& GetTimes(int32_t index) const;
    /// `Get(index).Contains(onSpline, offset)`, reading the entry's spline only when its offsets (kept
    /// apart as its times are) hold `offset`.
    bool Contains(int32_t index, const engine::Spline* onSpline, float offset) const;
    const StageTimePeriod& operator[](int32_t index) const { return Get(index); }
    /// Makes room (`EnsureCapacity(index + 1)`) and stores the period; false when the capacity rule
    /// refuses it or the index is negative (logged), and then nothing is stored.
    bool Set(int32_t index, const StageTimePeriod& period);

    /// The entry before the active one, or the empty period at index 0.
    const StageTimePeriod& GetPrevious() const;
    bool HasPrevious() const { return activeIndex > 0; }

    PeriodPointer GetCurrentPointer() { return PeriodPointer(this, activeIndex); }
    PeriodPointer GetPointer(int32_t index) { return PeriodPointer(this, index); }

    /// Stores the period after the active one, overwriting what was there, and makes it active. A full
    /// history refuses it: nothing is stored, the active index stays, and the first refusal is logged.
    bool PushPeriod(const StageTimePeriod& period);
    /// Makes the entry after the active one active, again and again, while it is the stored generation
    /// from the active one that still stands and the active entry ends before `toTime` without standing
    /// for ever (a final time of the largest float): what pushing each of those generations does,
    /// without copying them out and back. At most `maxSteps` steps; returns how many were taken.
    int32_t StepThroughStoredGenerations(float toTime, int32_t maxSteps);
    /// Steps the active index back, again and again, while it is above 0 and the active entry starts
    /// after `toTime`: at most `maxSteps` steps; returns how many were taken.
    int32_t StepBackBefore(float toTime, int32_t maxSteps);
    /// Steps the active index back; the entry stays stored. At index 0 there is nothing to step back
    /// to: the call is logged and changes nothing.
    void Pop();
    /// The period that follows the entry at `index`: the stored generation while it stands, else a new
    /// one, stored at index + 1 (when the capacity rule allows) without moving the active index.
    StageTimePeriod GenerateAfter(int32_t index);
    /// Whether the entry after `index` is a stored generation from it that still stands.
    bool HasStoredGenerationAfter(int32_t index) const;
    /// Drops every claim on the stored look-ahead: the next walk generates afresh.
    void ForgetLookAhead();
    /// Replaces the active entry by what the controller generates after the one before it; used when a
    /// direction changes under the active period. The active entry stays as it is when it has no
    /// predecessor or the generation gives the empty period; the answer is then false.
    bool RegenerateCurrent();
    /// Stores `initial` at index 0 and makes it active; the array keeps its length and old entries.
    void Reset(const StageTimePeriod& initial);

    /// True when an entry at index cap - 1 can be stored, growing the array by the capacity rule.
    bool EnsureCapacity(int32_t cap);

    PeriodRange GetPeriods() const { return PeriodRange(this); }

    /// The first period at or after the active one that starts at or after `toTime`, or the first
    /// open-ended one, generating (and storing) the look-ahead periods on the way without moving the
    /// active index. Gives up with a logged error once 51 periods ahead, and stops at a period from which
    /// nothing can follow (no spline). Returns the index where the walk stopped.
    int32_t GetIndexOfPeriodAheadInTime(float toTime);
    /// Walking back from the active period while `toTime` is before the entry's final time: the lowest
    /// such index, or the active index when even the active period ends at or before `toTime`.
    int32_t GetIndexOfPeriodBackInTime(float toTime) const;

    /// Consistency of the structure: the active index inside the array, every period of the travelled
    /// chain starting when the one before it ended, and every entry's times and offsets those of its
    /// period. For debug checks and tests.
    bool Validate() const;

    /// The growth limits of the capacity rule.
    static constexpr int32_t kInitialCapacity = 16;
    static constexpr int32_t kLastGrowingCapacity = 512;
    /// How far a look-ahead may run past the active period before it gives up.
    static constexpr int32_t kMaxPeriodsAhead = 50;
    /// A final time at or beyond this ends a look-ahead walk as an open end.
    static constexpr float kOpenEndTime = 99999.0f;

    /// Generates the periods; not owned.
    IStageTimePeriodGenerator* controller = nullptr;
    int32_t activeIndex = 0;

private:
    friend struct PeriodPointer;

    /// The period the controller generates after `previous`; the empty period without a controller
    /// (logged).
    StageTimePeriod GenerateFollowingPeriod(const PeriodPointer& previous) const;
    /// The controller as an engine object, for log texts and contexts; null when it is not one.
    const engine::Object* ControllerObject() const;

    /// What a look-ahead claim was made under: the counts of path changes, watched (spline node)
    /// transform changes and torn-down objects.
    struct Stamp
    {
        uint64_t pathChanges = 0;
        uint64_t moves = 0;
        uint64_t removals = 0;
        static Stamp Now();
        bool operator==(const Stamp&) const = default;
    };
    /// Called after the entry at `index` was written with a value that may differ from the old one.
    void DropClaimsFrom(int32_t index);

    /// Where an entry runs, kept apart as its times are.
    struct Offsets
    {
        float initial = 0.0f;
        float final = 0.0f;
    };
    Times* times() const { return static_cast<Times*>(block); }
    Offsets* offsets() const { return reinterpret_cast<Offsets*>(times() + capacity); }
    StageTimePeriod* periods() const { return reinterpret_cast<StageTimePeriod*>(offsets() + capacity); }
    /// Stores an entry with its times and offsets.
    void Store(int32_t index, const StageTimePeriod& period);
    /// Moves the entries into a new block of `length` entries, the added ones empty.
    void Reallocate(int32_t length);

    /// `capacity` times, then as many offsets, then as many periods.
    void* block = nullptr;
    int32_t capacity = 0;
    /// The entries in (claimFrom, claimTo] are each the generation from the entry before, made under
    /// `claimStamp`.
    int32_t claimFrom = 0;
    int32_t claimTo = 0;
    /// A full history reports its first refused push only; `Reset` rearms the report.
    bool reportedFull = false;
    Stamp claimStamp;
};

}  // namespace holms
