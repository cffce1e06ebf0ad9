/*
 * Plays the stage clock from where it stands to an end time and checks the timing, the shaping
 * curve and the clean-up of the cinematic controller. While it is active it blocks player input;
 * finishing lifts the block, runs the handler and pops the controller. It can finish by running
 * out, by being replaced or by a direct call to Finish, and the clean-up must happen once
 * whichever comes first. The tests count handler calls in a fixture member and read the block from
 * the input manager.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "input/InputManager.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::InputManager;
using holms::StageTimeController_Cinematic;
using stagetimetest::StageTimeTestLevel;
using Cinematic = holms::StageTimeController_Cinematic;

namespace
{
constexpr double kFrame = 0.25;

Cinematic::CinematicData Data(float endTime, float speed = 1.0f, float delay = 0.0f)
{
    Cinematic::CinematicData data = Cinematic::CinematicData::Default();
    data.endTime = endTime;
    data.speed = speed;
    data.delay = delay;
    // With a straight curve, progress equals the share of time played, so expected positions are
    // simple fractions.
    data.smoothing = holms::AnimationCurveUtils::Linear();
    return data;
}

bool CinematicBlocked()
{
    const InputManager* input = InputManager::instance();
    // The reasons are bit flags, so this one is masked out and others may be set beside it.
    // Without an input manager the answer is false.
    return input &&
           (input->GetBlocked() & InputManager::BlockReason::CINEMATIC) != InputManager::BlockReason::NONE;
}

class StageTimeController_CinematicTest : public EngineTest
{
protected:
    // A level standing at stage time 10, its input manager the focused default.
    std::unique_ptr<StageTimeTestLevel> StartLevel()
    {
        auto level = std::make_unique<StageTimeTestLevel>(true, 10.0f);
        Step(1, kFrame);
        return level;
    }

    std::shared_ptr<Cinematic> Push(StageTimeTestLevel& level, const Cinematic::CinematicData& data)
    {
        // The handler captures the fixture and adds to its counter, so a second clean-up would
        // show up as a count of 2.
        auto cinematic = std::make_shared<Cinematic>(data, [this] { ++finished; });
        level.manager->PushTimeController(cinematic);
        return cinematic;
    }

    int finished = 0;
};
}  // namespace

TEST_F(StageTimeController_CinematicTest, PlaysToItsEndTimeAndPopsItselfOnceTheDurationHasPassed)
{
    auto level = StartLevel();
    LogCapture log;
    auto cinematic = Push(*level, Data(15.0f));
    // The logged numbers are start, end and duration: a distance of 5 at speed 1 takes 5 seconds.
    EXPECT_TRUE(log.Contains(LogLevel::Message, "StageTimeController_Cinematic(10, 15, 5)"))
        << log.Describe();
    EXPECT_TRUE(CinematicBlocked());
    EXPECT_FALSE(level->input->isFocused());

    for (int frame = 1; frame <= 20; ++frame)
    {
        Step(1, kFrame);
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(level->Stage(), 10.0f + 0.25f * static_cast<float>(frame));
        // Frame 20 reaches 15 at exactly 5 seconds, but the controller is still in place then. It
        // pops once the play time is past the duration, which takes frame 21.
        ASSERT_EQ(level->manager->GetPushedController(), cinematic.get());
    }
    EXPECT_TRUE(CinematicBlocked());
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 15.0f);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_FALSE(CinematicBlocked());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(level->input->isFocused());
}

TEST_F(StageTimeController_CinematicTest, AtSpeedTwoItArrivesAfterAQuarterOfTheDistanceSquared)
{
    auto level = StartLevel();
    auto cinematic = Push(*level, Data(15.0f, 2.0f));
    // A distance of 5 at speed 2 takes 5 / (2 * 2) = 1.25 seconds, or five frames, and again one
    // more frame is needed to pop.
    Step(5, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 15.0f);
    EXPECT_EQ(level->manager->GetPushedController(), cinematic.get());
    Step(1, kFrame);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(StageTimeController_CinematicTest, PlaysBackwardsTowardsAnEarlierEndTime)
{
    auto level = StartLevel();
    Push(*level, Data(6.0f));
    // The duration comes from the size of the distance, 4 seconds here, so one second brings the
    // clock a quarter of the way down, to 9.
    Step(4, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 9.0f);
    Step(12, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 6.0f);
}

TEST_F(StageTimeController_CinematicTest, WaitsOutItsDelayBeforeMoving)
{
    auto level = StartLevel();
    Push(*level, Data(15.0f, 1.0f, 0.5f));
    // These two frames use up the delay of 0.5 exactly; the third is the first to move the clock.
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 10.0f);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 10.25f);
}

TEST_F(StageTimeController_CinematicTest, TheCurveShapesTheProgress)
{
    auto level = StartLevel();
    Cinematic::CinematicData data = Data(14.0f);
    // The distance of 4 takes 4 seconds, so each frame adds 0.25 / 4 = 0.0625 to the progress
    // given to the curve.
    data.smoothing = holms::AnimationCurveUtils::EaseIn();
    Push(*level, data);
    for (int frame = 1; frame <= 16; ++frame)
    {
        Step(1, kFrame);
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(level->Stage(),
                        10.0f + 4.0f * data.smoothing.Evaluate(0.0625f * static_cast<float>(frame)));
    }
}

TEST_F(StageTimeController_CinematicTest, ASpeedThatCannotPlayEndsAtOnceAtTheEndTime)
{
    // NaN has a row of its own because comparisons with it are false, so a test for zero or less
    // would let it through.
    const float speeds[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float speed : speeds)
    {
        SCOPED_TRACE(speed);
        // A fresh world and counter for each speed keep the level, block and count of one round
        // out of the next.
        ResetWorld();
        finished = 0;
        auto level = StartLevel();
        LogCapture log;
        Push(*level, Data(15.0f, speed));
        // The bad speed is reported once, when the controller is made and pushed; the jump to 15
        // and the clean-up follow on the next frame.
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
        Step(1, kFrame);
        EXPECT_FLOAT_EQ(level->Stage(), 15.0f);
        EXPECT_EQ(level->manager->GetPushedController(), nullptr);
        EXPECT_FALSE(CinematicBlocked());
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(StageTimeController_CinematicTest, AZeroLengthCinematicNeverGoesNaN)
{
    auto level = StartLevel();
    // Start and end are both 10, so the duration is 0, and a play time of 0 divided by it would
    // give NaN.
    Push(*level, Data(10.0f));
    // A frame without time leaves the play time at exactly 0.
    Step(1, 0.0);
    EXPECT_FLOAT_EQ(level->Stage(), 10.0f);
    // The play time equals the duration of 0 but is not past it, so the cinematic still holds its
    // block; the next frame, which has time in it, ends it.
    EXPECT_TRUE(CinematicBlocked());
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 10.0f);
    EXPECT_FALSE(CinematicBlocked());
    EXPECT_EQ(finished, 1);
}

TEST_F(StageTimeController_CinematicTest, WithoutACurveItPlaysLinearly)
{
    auto level = StartLevel();
    Cinematic::CinematicData data = Data(12.0f);
    // A curve made this way has no keys to evaluate. One error is logged and the progress is used
    // as it is: one second of two gives 11.
    data.smoothing = engine::AnimationCurve();
    LogCapture log;
    Push(*level, data);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Step(4, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 11.0f);
}

TEST_F(StageTimeController_CinematicTest, FinishingLateNeverPopsTheControllerThatReplacedIt)
{
    auto level = StartLevel();
    auto first = Push(*level, Data(15.0f));
    // Pushing the second cleans up the first and runs its handler, which is why the count is
    // already 1.
    auto second = Push(*level, Data(20.0f));
    EXPECT_EQ(finished, 1);
    // A late call on the replaced controller must neither pop the second nor run the first's
    // handler again.
    first->Finish();
    EXPECT_EQ(level->manager->GetPushedController(), second.get());
    EXPECT_EQ(finished, 1);
    // The second still holds its block: the first's clean-up ran once, when it was replaced.
    second->Finish();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
}

TEST_F(StageTimeController_CinematicTest, WithoutAManagerFinishCleansUpOnce)
{
    // There is an input manager to block but no stage time manager to pop from, so Finish has to
    // do the clean-up itself.
    engine::GameObject::Create("Input")->AddComponent<InputManager>();
    Cinematic cinematic(Data(3.0f), [this] { ++finished; });
    EXPECT_TRUE(CinematicBlocked());
    // The block is lifted and the handler runs on the first call; the repeated Finish and the
    // direct CleanUp must change nothing.
    cinematic.Finish();
    cinematic.Finish();
    cinematic.CleanUp();
    EXPECT_FALSE(CinematicBlocked());
    EXPECT_EQ(finished, 1);
}

TEST_F(StageTimeController_CinematicTest, AHandlerOwnedByADestroyedObjectIsNotCalled)
{
    auto level = StartLevel();
    auto* owner = engine::GameObject::Create("Beacon", level->scene);
    bool called = false;
    // The third argument ties the handler to an object, and the handler is skipped once that
    // object is gone.
    auto cinematic = std::make_shared<Cinematic>(
        Data(11.0f), [&called] { called = true; }, owner);
    level->manager->PushTimeController(cinematic);
    engine::Object::Destroy(owner);
    // A distance of 1 takes four frames and the fifth pops the controller, so six are enough. The
    // end itself goes ahead as usual without the handler.
    Step(6, kFrame);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_FALSE(called);
}
