/*
 * Moves stage time to a target at a fixed speed and checks where it stands after each
 * quarter-second frame. Reaching the target pops the controller and calls back once, whereas input
 * that begins on the way pops it without the callback.
 */
#include <memory>

#include <gtest/gtest.h>

#include "input/InputManager.h"
#include "stagetime/controllers/StageTimeController_Lerp.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

using holms::InputManager;
using holms::StageTimeController_Lerp;
using stagetimetest::StageTimeTestLevel;

namespace
{
constexpr double kFrame = 0.25;

class StageTimeController_LerpTest : public EngineTest
{
protected:
    int arrivals = 0;
};
}  // namespace

TEST_F(StageTimeController_LerpTest, ArrivesAtItsSpeedThenPopsAndCallsBackOnce)
{
    StageTimeTestLevel level(true, 4.0f);
    // Starts the level, so that the move begins from a stage time of 4.
    Step(1, kFrame);
    auto lerp = std::make_shared<StageTimeController_Lerp>(5.0f, 2.0f, [this] { ++arrivals; });
    level.manager->PushTimeController(lerp);
    // Two per second over 0.25 s is 0.5 a frame: 4.5 now, then 5 on the next frame, which also
    // pops the controller.
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 4.5f);
    EXPECT_EQ(arrivals, 0);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 5.0f);
    EXPECT_EQ(level.manager->GetPushedController(), nullptr);
    EXPECT_EQ(arrivals, 1);
    Step(3, kFrame);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(level.Stage(), 5.0f);
}

TEST_F(StageTimeController_LerpTest, MovesBackwardsToAnEarlierTarget)
{
    StageTimeTestLevel level(true, 4.0f);
    Step(1, kFrame);
    // The speed stays positive and the target gives the direction: 0.25 a frame, from 4 to 3.5 in
    // two frames and to 3 in four. This one has no callback.
    level.manager->PushTimeController(std::make_shared<StageTimeController_Lerp>(3.0f, 1.0f));
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 3.5f);
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 3.0f);
    EXPECT_EQ(level.manager->GetPushedController(), nullptr);
}

TEST_F(StageTimeController_LerpTest, CancelledByInputWithoutItsCallback)
{
    StageTimeTestLevel level(true, 4.0f);
    Step(1, kFrame);
    level.manager->PushTimeController(
        std::make_shared<StageTimeController_Lerp>(8.0f, 1.0f, [this] { ++arrivals; }));
    Step(1, kFrame);
    // The pop happens inside the event, before another frame runs.
    InputManager::OnInputBegin.Raise();
    EXPECT_EQ(level.manager->GetPushedController(), nullptr);
    // Five seconds, longer than the four the whole move from 4 to 8 would take, so a move that was
    // still alive would have arrived. Stage time stays where the single frame left it.
    Step(20, kFrame);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FLOAT_EQ(level.Stage(), 4.25f);
}
