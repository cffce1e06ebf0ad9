/*
 * Exercises a TimeTracker, which reads a stage clock plus its own offset and can be paused and
 * then catch up. The fixture puts the clock at 10 and the tests move it directly, while the
 * tracker's own progress comes from calling Update by hand. Clock movement and tracker time are
 * therefore separate: setting the clock does not advance a catch-up, and updating the tracker does
 * not move the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/TimeTracker.h"
#include "tests/support/EngineTest.h"

using holms::StageTimeManager;
using holms::TimeTracker;
using holms::TimeType;
using State = holms::TimeTracker::State;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

class TimeTrackerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        SetClock(10.0f);
    }

    static void SetClock(float time) { StageTimeManager::SetTime(TimeType::StageTime, time); }

    static void UpdateFor(TimeTracker& tracker, int frames)
    {
        for (int i = 0; i < frames; ++i)
            tracker.Update(kFrame);
    }
};
}  // namespace

TEST_F(TimeTrackerTest, NormalTrackerFollowsTheClockPlusItsOffset)
{
    TimeTracker tracker(TimeType::StageTime);
    EXPECT_EQ(tracker.state(), State::NORMAL);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 10.0f);
    // The offset is kept apart from the clock, so the later move to 12 gives 12 + 3 = 15.
    tracker.ForceSetTime(3.0f, 0.0f);
    SetClock(12.0f);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 15.0f);
    EXPECT_FALSE(tracker.IsPaused());
}

TEST_F(TimeTrackerTest, UnpauseWithoutCatchUpIsNormalAfterOneUpdate)
{
    TimeTracker tracker(TimeType::StageTime);
    tracker.ForceSetTime(2.0f, 0.0f);
    tracker.PauseTime();
    SetClock(11.0f);
    // Even with no catch-up time the state is read after one Update, and the result is the moved
    // clock plus the kept offset, 11 + 2 = 13.
    tracker.Unpause(0.0f);
    tracker.Update(kFrame);
    EXPECT_EQ(tracker.state(), State::NORMAL);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 13.0f);
}

TEST_F(TimeTrackerTest, AddTimeCatchesUpLinearlyOverItsLerpTime)
{
    TimeTracker tracker(TimeType::StageTime);
    tracker.Update(kFrame);
    // The clock stands still, so the whole change is the catch-up: after 30 of 60 frames the
    // tracker reads 10 + 2 * 30 / 60 = 11. It reports itself as paused all the way.
    tracker.AddTime(2.0f, 1.0f);
    for (int frame = 1; frame <= 59; ++frame)
    {
        tracker.Update(kFrame);
        EXPECT_TRUE(tracker.IsPaused());
        EXPECT_NEAR(tracker.GetTime(), 10.0f + 2.0f * static_cast<float>(frame) / 60.0f, 1e-3f);
    }
    // Sixty additions of a rounded 1/60 may fall just short of 1, so a second update makes sure
    // the catch-up has ended.
    tracker.Update(kFrame);
    tracker.Update(kFrame);
    EXPECT_EQ(tracker.state(), State::NORMAL);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 12.0f);
}

TEST_F(TimeTrackerTest, PauseHoldsTheBareClockAndKeepsItOnASecondPause)
{
    TimeTracker tracker(TimeType::StageTime);
    tracker.ForceSetTime(1.0f, 0.0f);
    tracker.PauseTime();
    // The held value is the clock without the offset of 1, so pausing reads 10 and not 11.
    EXPECT_FLOAT_EQ(tracker.GetTime(), 10.0f);
    SetClock(14.0f);
    // A second pause must not take the new clock value 14 as the held time. The target still
    // follows the clock: 14 + 1 = 15.
    tracker.PauseTime();
    UpdateFor(tracker, 10);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 10.0f);
    EXPECT_FLOAT_EQ(tracker.GetTargetTime(), 15.0f);
}

TEST_F(TimeTrackerTest, ForceSetTimeWithoutLerpLeavesAPausedTrackerPaused)
{
    TimeTracker tracker(TimeType::StageTime);
    tracker.PauseTime();
    // While paused this changes the offset alone; the held time stays at 10 until Unpause starts
    // the catch-up towards 13.
    tracker.ForceSetTime(3.0f, 0.0f);
    UpdateFor(tracker, 5);
    EXPECT_EQ(tracker.state(), State::PAUSED);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 10.0f);

    tracker.Unpause(0.5f);
    // Half a second is 30 frames, and the extra one leaves room for rounding.
    UpdateFor(tracker, 31);
    EXPECT_EQ(tracker.state(), State::NORMAL);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 13.0f);
}

TEST_F(TimeTrackerTest, ForceSetTimeWithLerpCatchesUp)
{
    TimeTracker tracker(TimeType::StageTime);
    tracker.ForceSetTime(-4.0f, 0.25f);
    EXPECT_EQ(tracker.state(), State::UNPAUSING);
    // A quarter of a second is 15 frames, plus one for rounding; the tracker ends at 10 - 4 = 6.
    UpdateFor(tracker, 16);
    EXPECT_EQ(tracker.state(), State::NORMAL);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 6.0f);
}

TEST_F(TimeTrackerTest, OutsidePlayTheTimeIsAlwaysClockPlusOffset)
{
    TimeTracker tracker(TimeType::StageTime);
    tracker.ForceSetTime(1.0f, 0.0f);
    tracker.PauseTime();
    SetClock(20.0f);
    // Outside play the pause no longer holds the time, so the reading is 20 + 1 and not the 10
    // that was held.
    engine::Application::SetIsPlaying(false);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 21.0f);
}

TEST_F(TimeTrackerTest, FollowsTheClockItIsSetTo)
{
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, 4.0f);
    TimeTracker tracker(TimeType::StageTime);
    tracker.timeType(TimeType::AltTime_Glitch);
    EXPECT_FLOAT_EQ(tracker.GetTime(), 4.0f);
}
