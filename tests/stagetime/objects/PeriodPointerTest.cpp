/*
 * Checks a pointer made of a period history and an index: when it is valid, how it steps,
 * generates, writes and fills in animation values. Each test seeds a history with one period at
 * index 0 and then grows it in two ways. PushPeriod extends the travelled chain and moves
 * activeIndex, while Set, SetCurrent and GenerateNext store periods ahead and leave it where it
 * is. The filling tests rely on that difference: values are carried from each period of the chain
 * to the following one, and whatever is stored ahead stays unfilled.
 */
#include "stagetime/objects/PeriodPointer.h"

#include <gtest/gtest.h>

#include "stagetime/characters/CharacterData.h"
#include "stagetime/objects/StageTimePeriodHistory.h"
#include "tests/stagetime/objects/PeriodTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using test::MakePeriod;
using test::MakeStraightSpline;
using test::ScriptedGenerator;

// None of these is 0, the identifier of a period not filled in yet, so a 0 in an expectation means
// the fill did not touch it.
constexpr int32_t kIdle = 100;
constexpr int32_t kWalk = 200;
constexpr int32_t kSkip = 300;
// Stands in no table entry, so it can only come from defaultAnimationId.
constexpr int32_t kDefault = 900;

class PeriodPointerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Longer than the furthest offset used below, 14.
        spline = MakeStraightSpline("Path", 100.0f);

        // Only a clip length is set here, so idle loops advance with time.
        CharacterData::AnimationData idle;
        idle.identifier = kIdle;
        idle.movementSpeedIndex = 0;
        idle.clipLength = 0.5f;
        CharacterData::AnimationData walk;
        walk.identifier = kWalk;
        walk.movementSpeedIndex = 1;
        walk.movementDistance = 2.0f;
        walk.clipLength = 1.0f;
        // Neither a distance nor a clip length: its loop time cannot advance.
        CharacterData::AnimationData skip;
        skip.identifier = kSkip;
        skip.movementSpeedIndex = 3;
        // Entries are found by movementSpeedIndex, here 0, 1 and 3; an index without an entry,
        // such as 7 below, gets this default.
        character.defaultAnimationId = kDefault;
        // Walk has to stay at position 1: a test below edits it there.
        character.fullBodyAnimationData = {idle, walk, skip};
    }

    /// A period still to be filled in: identifiers 0 and loop times -1.
    StageTimePeriod Unfilled(float t0, float o0, float t1, float o1, int32_t speedIndex) const
    {
        StageTimePeriod period = MakePeriod(spline, t0, o0, 1.0f, t1, o1, 1.0f);
        // Both ends get the same index, so the start and end of a period are expected to show the
        // same animation.
        period.initial.movementSpeedIndex = speedIndex;
        period.final.movementSpeedIndex = speedIndex;
        period.initial.animationMovementLoopTime = -1.0f;
        period.final.animationMovementLoopTime = -1.0f;
        return period;
    }

    engine::Spline* spline = nullptr;
    // Histories keep working with this generator after they are built, so it lives in the fixture
    // and outlasts the ones local to a test.
    ScriptedGenerator generator;
    CharacterData character;
};

TEST_F(PeriodPointerTest, ValidityNeedsAHistoryAnIndexAndAPeriodWithASpline)
{
    StageTimePeriodHistory history(&generator, MakePeriod(spline, 0, 0, 1, 1, 1, 1));
    EXPECT_TRUE(PeriodPointer(&history, 0).IsValid());
    EXPECT_FALSE(PeriodPointer(&history, -1).IsValid());
    // Stored array, but never written: the empty period.
    EXPECT_FALSE(PeriodPointer(&history, 3).IsValid());
    EXPECT_FALSE(PeriodPointer(&history, 400).IsValid());
    // A pointer without a history can still be asked: it answers with an invalid period and no
    // next one.
    EXPECT_FALSE(PeriodPointer().IsValid());
    EXPECT_FALSE(PeriodPointer().Current().IsValid());
    EXPECT_FALSE(PeriodPointer().HasNext());

    const PeriodPointer pointer(&history, 0);
    EXPECT_FLOAT_EQ(pointer.ToStageTimePeriod().final.time, 1.0f);
    EXPECT_FLOAT_EQ(static_cast<StageTimePeriod>(pointer).final.time, 1.0f);
    EXPECT_EQ(pointer.Next().currentIndex, 1);
    // Stepping does not stop at the ends of the history: from 0 it gives -1, which was shown above
    // to be invalid.
    EXPECT_EQ(pointer.Previous().currentIndex, -1);
    EXPECT_EQ(pointer.Next().list, &history);
    EXPECT_FALSE(pointer.HasPrevious());
}

TEST_F(PeriodPointerTest, GenerateNextStoresAheadWithoutMovingTheActiveIndex)
{
    StageTimePeriodHistory history(&generator, MakePeriod(spline, 0, 0, 1, 1, 1, 1));
    const PeriodPointer active = history.GetCurrentPointer();
    // The seed ends at time 1 and each generated period lasts one second, so index 1 runs from 1
    // to 2 and index 2 from 2 to 3.
    const PeriodPointer ahead = active.GenerateNext().GenerateNext();

    EXPECT_EQ(ahead.currentIndex, 2);
    EXPECT_TRUE(ahead.IsValid());
    EXPECT_FLOAT_EQ(ahead.Current().initial.time, 2.0f);
    EXPECT_EQ(history.activeIndex, 0);
    EXPECT_EQ(generator.calls, 2);
    // HasNext looks at the travelled chain, not at what look-ahead stored.
    EXPECT_FALSE(active.HasNext());
    EXPECT_TRUE(ahead.HasPrevious());

    // The period stored at index 1 is now travelled as well, which moves the active index to 1:
    // index 0 gains a next period, index 1 still has none although index 2 was generated.
    ASSERT_TRUE(history.PushPeriod(ahead.Previous().Current()));
    EXPECT_TRUE(PeriodPointer(&history, 0).HasNext());
    EXPECT_FALSE(PeriodPointer(&history, 1).HasNext());

    // The initial period of the next one starts where the pointed one ends.
    const StageTimePeriod next = ahead.InitNextPeriod();
    EXPECT_FLOAT_EQ(next.initial.time, 3.0f);
    // A new period starts out with the unfilled loop time, not with the value of the one before
    // it.
    EXPECT_FLOAT_EQ(next.final.animationMovementLoopTime, -1.0f);
}

TEST_F(PeriodPointerTest, SetCurrentWritesThroughToTheHistory)
{
    StageTimePeriodHistory history(&generator, MakePeriod(spline, 0, 0, 1, 1, 1, 1));
    // Indexes 1 to 3 were never written; storing at 4 needs neither them nor a move of the active
    // index.
    const PeriodPointer pointer(&history, 4);
    pointer.SetCurrent(MakePeriod(spline, 8, 8, 1, 9, 9, 1));
    EXPECT_FLOAT_EQ(history.Get(4).initial.time, 8.0f);
    EXPECT_EQ(history.activeIndex, 0);
    // Without a history there is nowhere to write.
    PeriodPointer().SetCurrent(MakePeriod(spline, 8, 8, 1, 9, 9, 1));
}

TEST_F(PeriodPointerTest, FillsInAnimationValuesAlongTheChain)
{
    // Walk 10 units (5 loops of 2), idle 2 seconds (4 loops of 0.5), then a clip that cannot advance.
    StageTimePeriodHistory history(&generator, Unfilled(0, 0, 5, 10, 1));
    history.PushPeriod(Unfilled(5, 10, 7, 10, 0));
    history.PushPeriod(Unfilled(7, 10, 9, 12, 3));
    StageTimePeriod unmapped = Unfilled(9, 12, 10, 13, 7);
    history.PushPeriod(unmapped);
    // Look-ahead beyond the chain is left alone.
    history.Set(4, Unfilled(10, 13, 11, 14, 1));

    // Starts at the newest period, index 3, yet has to fill from index 0 on, because each start
    // loop time is the end loop time of the period before.
    history.GetCurrentPointer().CalculatePeriodAnimationValues(character);

    struct Expected
    {
        int32_t initialAnimation;
        int32_t finalAnimation;
        float initialLoop;
        float finalLoop;
    };
    // Loop times add up along the chain: 0 + 10 / 2 = 5 for the walk, 5 + 2 / 0.5 = 9 for the
    // idle; the last two cannot advance and pass 9 on.
    const Expected expected[] = {
        {kWalk, kWalk, 0.0f, 5.0f},
        {kIdle, kIdle, 5.0f, 9.0f},
        {kSkip, kSkip, 9.0f, 9.0f},
        {kDefault, kDefault, 9.0f, 9.0f},
    };
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const StageTimePeriod& period = history.Get(i);
        EXPECT_EQ(period.initial.animationIdentifier, expected[i].initialAnimation);
        EXPECT_EQ(period.final.animationIdentifier, expected[i].finalAnimation);
        EXPECT_FLOAT_EQ(period.initial.animationMovementLoopTime, expected[i].initialLoop);
        EXPECT_FLOAT_EQ(period.final.animationMovementLoopTime, expected[i].finalLoop);
    }
    EXPECT_EQ(history.Get(4).initial.animationIdentifier, 0);
    EXPECT_FLOAT_EQ(history.Get(4).final.animationMovementLoopTime, -1.0f);

    // Filled values stay, even when the table changes.
    character.fullBodyAnimationData[1].movementDistance = 1.0f;
    history.GetCurrentPointer().CalculatePeriodAnimationValues(character);
    // Worked out again with the new distance of 1, the 10 units would give 10 loops instead of 5.
    EXPECT_FLOAT_EQ(history.Get(0).final.animationMovementLoopTime, 5.0f);

    // A regenerated period is filled anew from its predecessor.
    history.Pop();
    // The two pops drop indexes 3 and 2, so the idle, which ended at 9, is the predecessor of the
    // period pushed next.
    history.Pop();
    history.PushPeriod(Unfilled(7, 10, 9, 12, 1));
    history.GetCurrentPointer().CalculatePeriodAnimationValues(character);
    EXPECT_EQ(history.Current().initial.animationIdentifier, kWalk);
    EXPECT_FLOAT_EQ(history.Current().initial.animationMovementLoopTime, 9.0f);
    // Two units at the changed distance of 1 are two loops: 9 + 2 = 11.
    EXPECT_FLOAT_EQ(history.Current().final.animationMovementLoopTime, 11.0f);
}

TEST_F(PeriodPointerTest, FillIgnoresIndexesOutsideTheChainAndInvalidPointers)
{
    StageTimePeriodHistory history(&generator, Unfilled(0, 0, 5, 10, 1));
    // Set leaves the active index at 0, so index 1 holds a valid period that is not part of the
    // chain.
    history.Set(1, Unfilled(5, 10, 7, 12, 1));
    const PeriodPointer pointer = history.GetCurrentPointer();
    // One index past the active one and one below zero: both are passed over without an error.
    pointer.CalculatePeriodAnimationValuesForPeriodIndex(1, character);
    pointer.CalculatePeriodAnimationValuesForPeriodIndex(-1, character);
    EXPECT_EQ(history.Get(1).initial.animationIdentifier, 0);

    // An invalid pointer fills nothing, not even the periods before it.
    const PeriodPointer beyond(&history, 1);
    ASSERT_FALSE(PeriodPointer(&history, 2).IsValid());
    PeriodPointer(&history, 2).CalculatePeriodAnimationValues(character);
    // Still 0, so the call gave up before it walked back to the valid period at index 0.
    EXPECT_EQ(history.Get(0).initial.animationIdentifier, 0);
    // A look-ahead pointer fills the chain only.
    beyond.CalculatePeriodAnimationValues(character);
    // Index 1 is valid, so the fill runs, but it ends at the active index: 0 is filled and 1 is
    // not.
    EXPECT_EQ(history.Get(0).initial.animationIdentifier, kWalk);
    EXPECT_EQ(history.Get(1).initial.animationIdentifier, 0);
}

}  // namespace
}  // namespace holms
