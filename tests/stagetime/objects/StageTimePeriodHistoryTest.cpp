/*
 * Checks an indexed array of time periods in which activeIndex marks the current one: entries up
 * to it form the chain, and entries after it may hold periods generated ahead. Pushing and popping
 * move the index, looking ahead fills later entries through the generator without moving it, and
 * stepping forward reuses those entries instead of generating them again. The stored look-ahead
 * counts only until the paths change or an entry is rewritten with a different value. The usual
 * test period lasts one second and covers one unit, so its number is also its index, start time
 * and start offset.
 */
#include "stagetime/objects/StageTimePeriodHistory.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/math/Mathf.h"
#include "splines/PathChanges.h"
#include "tests/stagetime/objects/PeriodTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::Mathf;
using engine::test::LogCapture;
using test::MakePeriod;
using test::MakeStraightSpline;
using test::ScriptedGenerator;

class StageTimePeriodHistoryTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        spline = MakeStraightSpline("Path", 100.0f);
    }

    /// The n-th period of a chain of one-second, one-unit periods.
    StageTimePeriod Nth(int n) const
    {
        // Time and offset use the same number: Nth(5) runs from 5 to 6 s over offsets 5 to 6 and
        // ends exactly where Nth(6) begins, which is the continuity Validate looks for.
        return MakePeriod(spline, static_cast<float>(n), static_cast<float>(n), 1.0f,
                          static_cast<float>(n + 1), static_cast<float>(n + 1), 1.0f);
    }

    /// A history of `count` chained periods, the last one active.
    void Fill(StageTimePeriodHistory& history, int count) const
    {
        // Starts at 1 because the history was constructed with Nth(0). Fill(history, 3) pushes two
        // periods and leaves index 2 active, so it expects a fresh history.
        for (int n = 1; n < count; ++n)
            ASSERT_TRUE(history.PushPeriod(Nth(n)));
    }

    engine::Spline* spline = nullptr;
    ScriptedGenerator generator;
};

TEST_F(StageTimePeriodHistoryTest, StartsWithTheInitialPeriodActive)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    EXPECT_EQ(history.Capacity(), 16);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(history.activeIndex, 0);
    EXPECT_TRUE(history.Any());
    EXPECT_FALSE(history.HasPrevious());
    EXPECT_FALSE(history.GetPrevious().IsValid());
    EXPECT_FLOAT_EQ(history.Current().final.time, 1.0f);
    EXPECT_EQ(history.controller, &generator);
    EXPECT_TRUE(history.Validate());
}

TEST_F(StageTimePeriodHistoryTest, GrowsInFixedStepsAndRefusesWritesOnceFull)
{
    LogCapture log;
    StageTimePeriodHistory history(&generator, Nth(0));

    // Capacity after the push of each index: it changes exactly at 15, 47, 143 and 431.
    struct Step
    {
        int index;
        int capacity;
    };
    // A push of index n acts like a request for n + 1 entries, and a request equal to the length
    // already grows the array. Index 15 therefore turns 16 into 48 (16 + 32), index 47 gives 144
    // (48 + 96), index 143 gives 432 (144 + 288) and index 431 gives 1296 (432 + 864).
    const Step steps[] = {{14, 16},   {15, 48},   {46, 48},    {47, 144},   {142, 144},
                          {143, 432}, {430, 432}, {431, 1296}, {1295, 1296}};
    int pushed = 0;
    for (const Step& step : steps)
    {
        while (pushed < step.index)
            ASSERT_TRUE(history.PushPeriod(Nth(++pushed)));
        SCOPED_TRACE(step.index);
        EXPECT_EQ(history.activeIndex, step.index);
        EXPECT_EQ(history.Capacity(), step.capacity);
    }
    EXPECT_EQ(history.Count(), 1296);
    EXPECT_EQ(log.Count(), 0) << log.Describe();

    // The write of index 1296 is refused: nothing stored, the active index stays on a written entry.
    EXPECT_FALSE(history.EnsureCapacity(1297));
    EXPECT_TRUE(history.EnsureCapacity(1296));
    EXPECT_FALSE(history.PushPeriod(Nth(1296)));
    // Two refused pushes produce a single error, since the report is made once until a reset.
    EXPECT_FALSE(history.PushPeriod(Nth(1296)));
    EXPECT_EQ(history.activeIndex, 1295);
    EXPECT_EQ(history.Capacity(), 1296);
    EXPECT_FLOAT_EQ(history.Current().initial.time, 1295.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Walker - Period history is full (1296 periods): refused the period at index 1296"))
        << log.Describe();

    // Stored entries stay readable and writable.
    EXPECT_TRUE(history.Set(10, Nth(500)));
    EXPECT_FLOAT_EQ(history[10].initial.time, 500.0f);
    EXPECT_FALSE(history.Set(1296, Nth(0)));

    // A reset keeps the array and rearms the report.
    history.Reset(Nth(0));
    EXPECT_EQ(history.Capacity(), 1296);
    EXPECT_FLOAT_EQ(history.Get(1295).initial.time, 1295.0f);
    // Moving the index by hand puts the history back at its last entry without 1295 pushes; the
    // next push is refused and reported again.
    history.activeIndex = 1295;
    EXPECT_FALSE(history.PushPeriod(Nth(1296)));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(StageTimePeriodHistoryTest, EnsureCapacityRules)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    struct Case
    {
        int cap;
        bool allowed;
        int capacityAfter;
    };
    // Below the length nothing changes; at or beyond it the array grows by max(next power of two, 2 x
    // length).
    const Case cases[] = {{3, true, 16},      {15, true, 16},     {16, true, 48},     {100, true, 176},
                          {1000, true, 1200}, {1200, true, 1200}, {1201, false, 1200}};
    // The cases share one history, so each begins at the capacity the one before left. Asking 48
    // entries for 100 adds 128, the next power of two, because it exceeds 2 x 48 = 96; asking 176
    // for 1000 adds 1024. At 1200 the array no longer grows.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cap);
        EXPECT_EQ(history.EnsureCapacity(c.cap), c.allowed);
        EXPECT_EQ(history.Capacity(), c.capacityAfter);
    }
}

TEST_F(StageTimePeriodHistoryTest, PopLeavesTheEntryForTheNextPushToOverwrite)
{
    LogCapture log;
    StageTimePeriodHistory history(&generator, Nth(0));
    ASSERT_TRUE(history.PushPeriod(Nth(1)));
    history.Pop();
    EXPECT_EQ(history.Count(), 1);
    EXPECT_FLOAT_EQ(history.Get(1).initial.time, 1.0f);

    StageTimePeriod replacement = Nth(1);
    replacement.final.time = 7.0f;
    ASSERT_TRUE(history.PushPeriod(replacement));
    EXPECT_EQ(history.Count(), 2);
    EXPECT_FLOAT_EQ(history.Current().final.time, 7.0f);
    EXPECT_FLOAT_EQ(history.GetPrevious().initial.time, 0.0f);

    // Nothing to step back to from the first period.
    history.Pop();
    history.Pop();
    EXPECT_EQ(history.activeIndex, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Walker - Pop() at the first period: nothing to step back to"))
        << log.Describe();
}

TEST_F(StageTimePeriodHistoryTest, OutOfRangeReadsGiveTheEmptyPeriod)
{
    LogCapture log;
    StageTimePeriodHistory history(&generator, Nth(0));
    for (int index : {-1, 16, 1000})
    {
        SCOPED_TRACE(index);
        EXPECT_FALSE(history.Get(index).IsValid());
        EXPECT_FALSE(history[index].IsValid());
    }
    // Entries beyond the chain are readable (empty until written).
    EXPECT_FALSE(history.Get(5).IsValid());

    EXPECT_FALSE(history.Set(-1, Nth(0)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Period history: no period can be stored at index -1"))
        << log.Describe();

    // activeIndex can be written directly, so it may point outside the array. Any then answers
    // false at both ends, and at -1 Current gives the empty period instead of reading there.
    history.activeIndex = -1;
    EXPECT_FALSE(history.Any());
    EXPECT_FALSE(history.Current().IsValid());
    history.activeIndex = 16;
    EXPECT_FALSE(history.Any());
    EXPECT_FALSE(history.Validate());
}

TEST_F(StageTimePeriodHistoryTest, PeriodWalkFollowsPushesAndPopsMadeDuringIt)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    Fill(history, 3);

    std::vector<float> starts;
    for (const StageTimePeriod& period : history.GetPeriods())
    {
        starts.push_back(period.initial.time);
        // The start time is copied out before the history changes. The walk compares with the
        // current active index as it goes, so the pushed period is visited as a fourth entry.
        if (starts.size() == 1)
            history.PushPeriod(Nth(3));
    }
    EXPECT_EQ(starts, (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f}));

    // A new walk starts over, and sees the pops made while it runs.
    starts.clear();
    for (const StageTimePeriod& period : history.GetPeriods())
    {
        starts.push_back(period.initial.time);
        if (starts.size() == 1)
        {
            // Index 3 is active when the walk begins; two pops make it 1, so the walk ends after
            // the second entry.
            history.Pop();
            history.Pop();
        }
    }
    EXPECT_EQ(starts, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(StageTimePeriodHistoryTest, LookAheadGeneratesWithoutMovingTheActiveIndex)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    Fill(history, 3);

    // Before the active period's start: nothing is generated.
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(1.5f), 2);
    EXPECT_EQ(generator.calls, 0);

    // Periods start at 3, 4, 5: the first at or after 4.5 is index 5.
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(4.5f), 5);
    EXPECT_EQ(generator.calls, 3);
    EXPECT_EQ(history.activeIndex, 2);
    EXPECT_FLOAT_EQ(history.Get(5).initial.time, 5.0f);
    // HasNext goes by the active index, so the periods stored at 3 to 5 do not count as next ones.
    EXPECT_FALSE(history.GetCurrentPointer().HasNext());
    EXPECT_TRUE(history.Validate());

    // It stops at an open end, however far the asked time lies. The script changes what follows the
    // stored periods, so the change is announced as a path change is.
    generator.openAfter = 4;
    PathChanges::Note();
    // Entry 4 now ends at MaxValue, so no later period can start and the walk returns it instead
    // of going on to a million seconds.
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(1.0e6f), 4);
    EXPECT_FLOAT_EQ(history.Get(4).final.time, Mathf::MaxValue);
}

TEST_F(StageTimePeriodHistoryTest, StepsThroughTheStoredLookAheadWithoutGeneratingIt)
{
    // Entry n runs from n to n + 1 s; the look-ahead to 3.5 s stores entries 1 to 4.
    struct Case
    {
        const char* name;
        float toTime;
        int32_t maxSteps;
        int32_t steps;
    };
    const Case cases[] = {
        {"to the entry that holds the time", 2.5f, 40, 2},
        {"no further than the look-ahead went", 100.0f, 40, 4},
        {"no more steps than allowed", 100.0f, 3, 3},
        {"no steps allowed", 100.0f, 0, 0},
        {"a time the active entry ends at", 1.0f, 40, 0},
        {"a time that is not a number", std::numeric_limits<float>::quiet_NaN(), 40, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedGenerator scripted;
        StageTimePeriodHistory history(&scripted, Nth(0));
        EXPECT_EQ(history.StepThroughStoredGenerations(100.0f, 40), 0) << "nothing is stored yet";
        history.GetIndexOfPeriodAheadInTime(3.5f);
        const int calls = scripted.calls;
        // A step is taken while the active entry ends before the asked time. For 2.5, entries 0
        // and 1 end at 1 and 2 and are left, and entry 2 ends at 3 and is kept. For 1.0 the end
        // equals the time, so nothing moves, and a comparison with NaN is false, which also means
        // no step.
        EXPECT_EQ(history.StepThroughStoredGenerations(c.toTime, c.maxSteps), c.steps);
        EXPECT_EQ(history.activeIndex, c.steps);
        EXPECT_FLOAT_EQ(history.Current().initial.time, static_cast<float>(c.steps));
        EXPECT_EQ(scripted.calls, calls);
        EXPECT_TRUE(history.Validate());
    }
}

TEST_F(StageTimePeriodHistoryTest, NoStepLeavesAnEntryThatStandsForEver)
{
    // A generator that goes on after an open end, so that entries are stored past one.
    struct PastOpenEnds : ScriptedGenerator
    {
        explicit PastOpenEnds(engine::Spline* on) : on(on) {}
        StageTimePeriod GenerateFollowingPeriod(const PeriodPointer& previous) override
        {
            const auto n = static_cast<float>(previous.currentIndex + 1);
            return MakePeriod(on, n, n, 1.0f, n == 2.0f ? Mathf::MaxValue : n + 1.0f, n + 1.0f, 1.0f);
        }
        engine::Spline* on = nullptr;
    };
    PastOpenEnds generator(spline);
    StageTimePeriodHistory history(&generator, Nth(0));
    for (int32_t index = 0; index < 4; ++index)
        ASSERT_TRUE(history.GenerateAfter(index).IsValid());
    ASSERT_TRUE(history.HasStoredGenerationAfter(2));
    // Infinity is greater than MaxValue, so comparing the end time alone would let the walk leave
    // entry 2. The open end has to stop it even though entry 3 is stored.
    EXPECT_EQ(history.StepThroughStoredGenerations(std::numeric_limits<float>::infinity(), 40), 2);
    EXPECT_EQ(history.activeIndex, 2);
}

TEST_F(StageTimePeriodHistoryTest, TheStoredLookAheadIsSteppedThroughOnlyWhileItStands)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(3.5f), 4);
    ASSERT_EQ(history.StepThroughStoredGenerations(100.0f, 40), 4);

    // Back, then forwards again: the kept entries stand until the paths change or an entry is written
    // with another value.
    ASSERT_EQ(history.StepBackBefore(1.5f, 40), 3);
    EXPECT_EQ(history.StepThroughStoredGenerations(2.5f, 40), 1);
    EXPECT_EQ(history.activeIndex, 2);
    StageTimePeriod other = Nth(3);
    // The changed speed index makes entry 3 differ from what was generated after entry 2, so it no
    // longer counts as stored look-ahead and the walk stays at 2.
    other.final.movementSpeedIndex = 5;
    ASSERT_TRUE(history.Set(3, other));
    EXPECT_EQ(history.StepThroughStoredGenerations(100.0f, 40), 0);
    EXPECT_EQ(history.activeIndex, 2);
    ASSERT_EQ(history.StepBackBefore(1.5f, 40), 1);
    PathChanges::Note();
    EXPECT_EQ(history.StepThroughStoredGenerations(100.0f, 40), 0);
    EXPECT_EQ(history.activeIndex, 1);
    EXPECT_EQ(generator.calls, 4);
}

TEST_F(StageTimePeriodHistoryTest, StepsBackToTheEntryThatHoldsTheTime)
{
    // Entry n starts at n s; entry 5 is active.
    struct Case
    {
        const char* name;
        float toTime;
        int32_t maxSteps;
        int32_t index;
    };
    const Case cases[] = {
        {"a time inside the active entry", 5.5f, 40, 5},
        {"a time inside an earlier entry", 2.5f, 40, 2},
        {"a time an entry starts at", 2.0f, 40, 2},
        {"a time before the first entry: no further than it", -1.0f, 40, 0},
        {"no more steps than allowed", -1.0f, 2, 3},
        {"no steps allowed", -1.0f, 0, 5},
        {"a time that is not a number", std::numeric_limits<float>::quiet_NaN(), 40, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StageTimePeriodHistory history(&generator, Nth(0));
        Fill(history, 6);
        // Steps go back while the active entry starts after the asked time: 2.0 stops on entry 2,
        // which starts exactly then. NaN compares false and takes no step.
        EXPECT_EQ(history.StepBackBefore(c.toTime, c.maxSteps), 5 - c.index);
        EXPECT_EQ(history.activeIndex, c.index);
    }
}

TEST_F(StageTimePeriodHistoryTest, NoGenerationIsKeptAfterAnEmptyEntry)
{
    // A generator that makes a period even after an empty one.
    struct Regardless : test::ScriptedGenerator
    {
        explicit Regardless(engine::Spline* on) : on(on) {}
        StageTimePeriod GenerateFollowingPeriod(const PeriodPointer& previous) override
        {
            ++calls;
            const auto n = static_cast<float>(previous.currentIndex + 1);
            return MakePeriod(on, n, n, 1.0f, n + 1.0f, n + 1.0f, 1.0f);
        }
        engine::Spline* on = nullptr;
    };
    Regardless regardless(spline);
    StageTimePeriodHistory history(&regardless, Nth(0));
    ASSERT_TRUE(history.PushPeriod(StageTimePeriod()));
    // The caller gets the generated period, but it is not recorded as following entry 1, so later
    // steps and walks cannot pass the empty entry.
    EXPECT_TRUE(history.GenerateAfter(1).IsValid());
    EXPECT_FALSE(history.HasStoredGenerationAfter(1));
    EXPECT_EQ(history.StepThroughStoredGenerations(100.0f, 40), 0);
    EXPECT_EQ(history.activeIndex, 1);
    // The walk ahead stops at the empty entry, as before.
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(10.0f), 1);
    EXPECT_EQ(regardless.calls, 1);
}

TEST_F(StageTimePeriodHistoryTest, TimesAndOffsetsFollowEveryWrite)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    // The times as read, and the offsets through `Contains`: [from, to) on the test's spline.
    const auto expectEntry = [&](int index, float initialTime, float finalTime, float from, float to)
    {
        SCOPED_TRACE(index);
        const StageTimePeriodHistory::Times& times = history.GetTimes(index);
        EXPECT_EQ(times.initial, initialTime);
        EXPECT_EQ(times.final, finalTime);
        // An entry whose offsets are equal covers nothing, so even its own start is outside. For a
        // running entry the start is inside and the end is not, which keeps neighbouring periods
        // from both claiming a shared offset.
        const bool runs = from < to;
        EXPECT_EQ(history.Contains(index, spline, from), runs);
        EXPECT_EQ(history.Contains(index, spline, (from + to) / 2.0f), runs);
        EXPECT_FALSE(history.Contains(index, spline, to));
        EXPECT_FALSE(history.Contains(index, spline, from - 0.25f));
    };
    expectEntry(0, 0.0f, 1.0f, 0.0f, 1.0f);
    // Outside the array, and entries never written: the empty period's.
    for (int index : {-1, 5, 16})
        expectEntry(index, 0.0f, 0.0f, 0.0f, 0.0f);

    Fill(history, 20);  // grows the array
    EXPECT_EQ(history.Capacity(), 48);
    expectEntry(0, 0.0f, 1.0f, 0.0f, 1.0f);
    expectEntry(19, 19.0f, 20.0f, 19.0f, 20.0f);
    expectEntry(30, 0.0f, 0.0f, 0.0f, 0.0f);
    // With index 19 active, the first start at or after 21.5 is 22, so entries 20 to 22 are
    // generated, and their times must be readable without being pushed.
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(21.5f), 22);
    expectEntry(22, 22.0f, 23.0f, 22.0f, 23.0f);
    EXPECT_TRUE(history.Validate());

    StageTimePeriod moved = Nth(3);
    moved.initial.offset = 40.0f;
    moved.final.offset = 50.0f;
    moved.final.time = Mathf::MaxValue;
    ASSERT_TRUE(history.Set(3, moved));
    expectEntry(3, 3.0f, Mathf::MaxValue, 40.0f, 50.0f);
    EXPECT_FALSE(history.Contains(3, nullptr, 45.0f)) << "another spline";

    // Reset writes entry 0 and makes it active but leaves the others. Validate passes although
    // entry 1 does not follow on from 8 s, because the chain ends at the active index.
    history.Reset(Nth(7));
    expectEntry(0, 7.0f, 8.0f, 7.0f, 8.0f);
    expectEntry(19, 19.0f, 20.0f, 19.0f, 20.0f);
    EXPECT_TRUE(history.Validate());
}

TEST_F(StageTimePeriodHistoryTest, LookAheadGivesUpFiftyOnePeriodsAhead)
{
    LogCapture log;
    StageTimePeriodHistory history(&generator, Nth(0));
    // Reaching 1000 s would take 1000 periods; the walk stops after 51 and returns the last index
    // it generated, so the result may start well before the asked time.
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(1000.0f), 51);
    EXPECT_EQ(generator.calls, 51);
    EXPECT_EQ(history.activeIndex, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Walker - Iterated 51 times forward in time from 0 to 1000"))
        << log.Describe();
}

TEST_F(StageTimePeriodHistoryTest, LookAheadStopsWhereNothingCanFollow)
{
    LogCapture log;
    generator.failAt = 3;
    StageTimePeriodHistory history(&generator, Nth(0));
    // The returned index is that of the failed, empty entry, so a caller has to check IsValid
    // before using it. Being unable to continue is a normal result here and is not logged.
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(1000.0f), 3);
    EXPECT_EQ(generator.calls, 3);
    EXPECT_FALSE(history.Get(3).IsValid());
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST_F(StageTimePeriodHistoryTest, LookBackFindsTheEarliestPeriodEndingAfterTheTime)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    Fill(history, 4);
    struct Case
    {
        float toTime;
        int expected;
    };
    // Periods end at 1, 2, 3, 4; the active one is index 3.
    const Case cases[] = {{2.5f, 2}, {3.0f, 3}, {-1.0f, 0}, {0.5f, 0}, {10.0f, 3}, {1.0f, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.toTime);
        EXPECT_EQ(history.GetIndexOfPeriodBackInTime(c.toTime), c.expected);
    }
    EXPECT_EQ(generator.calls, 0);
}

TEST_F(StageTimePeriodHistoryTest, RegenerateCurrentReplacesTheActivePeriod)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    // A period is regenerated from the one before it, so the first cannot be, and the generator is
    // not asked.
    EXPECT_FALSE(history.RegenerateCurrent());
    EXPECT_EQ(generator.calls, 0);

    Fill(history, 3);
    generator.generation = 9;
    EXPECT_TRUE(history.RegenerateCurrent());
    EXPECT_EQ(history.activeIndex, 2);
    EXPECT_EQ(history.Current().final.movementSpeedIndex, 9);
    EXPECT_FLOAT_EQ(history.Current().initial.time, 2.0f);

    // A failed generation leaves the active period as it was.
    generator.failAt = 2;
    // Index 2 is the active one. The new number 4 would show up in movementSpeedIndex if the
    // failed result were stored.
    generator.generation = 4;
    EXPECT_FALSE(history.RegenerateCurrent());
    EXPECT_EQ(history.Current().final.movementSpeedIndex, 9);
    EXPECT_TRUE(history.Current().IsValid());
}

TEST_F(StageTimePeriodHistoryTest, HistoryWithoutAControllerGeneratesNothing)
{
    LogCapture log;
    StageTimePeriodHistory history(nullptr, Nth(0));
    // The pointer still moves on to index 1, but it is invalid because nothing could be generated.
    const PeriodPointer next = history.GetCurrentPointer().GenerateNext();
    EXPECT_EQ(next.currentIndex, 1);
    EXPECT_FALSE(next.IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Period history has no controller to generate periods"))
        << log.Describe();
    EXPECT_EQ(history.GetIndexOfPeriodAheadInTime(100.0f), 1);
}

TEST_F(StageTimePeriodHistoryTest, ValidateChecksTheChain)
{
    StageTimePeriodHistory history(&generator, Nth(0));
    Fill(history, 5);
    EXPECT_TRUE(history.Validate());
    // A gap in time beyond the active index is look-ahead, not part of the chain.
    ASSERT_TRUE(history.Set(5, Nth(9)));
    EXPECT_TRUE(history.Validate());
    // The push does not check continuity and succeeds. It makes index 5 active, so the jump from
    // the end at 5 s to a start at 9 s now lies inside the chain.
    ASSERT_TRUE(history.PushPeriod(Nth(9)));
    EXPECT_FALSE(history.Validate());
}

}  // namespace
}  // namespace holms
