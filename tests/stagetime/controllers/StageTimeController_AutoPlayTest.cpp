/*
 * Lets the stage clock play by itself at a fixed rate and looks at the ways this ends: at a hard
 * limit in either direction, through new player input, or by being replaced. BeginAutoPlayback
 * pushes a controller that advances the clock each frame and pops itself when it is done, which
 * gives the focus back to the input manager. A controller that was replaced must leave its
 * successor alone.
 */
#include <memory>

#include <gtest/gtest.h>

#include "foundation/time/StageTimeBlockers.h"
#include "input/InputManager.h"
#include "stagetime/controllers/StageTimeController_AutoPlay.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

using holms::Direction;
using holms::InputManager;
using holms::StageTimeBlockers;
using holms::StageTimeController_AutoPlay;
using holms::TimeType;
using stagetimetest::StageTimeTestLevel;

namespace
{
// A quarter has an exact binary form, so the frame times add up without rounding.
constexpr double kFrame = 0.25;

class StageTimeController_AutoPlayTest : public EngineTest
{
};
}  // namespace

TEST_F(StageTimeController_AutoPlayTest, StopsAtTheForwardHardLimitAndPopsItself)
{
    StageTimeTestLevel level(true, 19.5f);
    Step(1, kFrame);
    StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 20.0f, 0.2f);
    level.manager->BeginAutoPlayback(1.0f);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 19.75f);
    EXPECT_NE(level.manager->GetPushedController(), nullptr);
    // The clock goes from 19.75 straight to 20: the soft zone of 0.2 before the limit does not
    // slow the playback, and reaching the limit pops it in the same frame.
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 20.0f);
    EXPECT_EQ(level.manager->GetPushedController(), nullptr);
    EXPECT_TRUE(level.input->isFocused());
}

TEST_F(StageTimeController_AutoPlayTest, StopsAtTheBackwardHardLimit)
{
    StageTimeTestLevel level(true, 1.0f);
    Step(1, kFrame);
    StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, Direction::Backwards, 0.6f, 0.2f);
    level.manager->BeginAutoPlayback(-1.0f);
    // Two frames at -1 would lead from 1.0 to 0.5, so the second is cut short at 0.6.
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 0.6f);
    EXPECT_EQ(level.manager->GetPushedController(), nullptr);
}

TEST_F(StageTimeController_AutoPlayTest, NewInputFromThePlayerCancelsIt)
{
    StageTimeTestLevel level(true, 5.0f);
    Step(1, kFrame);
    level.manager->BeginAutoPlayback(2.0f);
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 6.0f);
    // The event pops the controller at once, without waiting for a frame, and the clock keeps the
    // 6.0 it had reached.
    InputManager::OnInputBegin.Raise();
    EXPECT_EQ(level.manager->GetPushedController(), nullptr);
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(level.Stage(), 6.0f);
}

TEST_F(StageTimeController_AutoPlayTest, CancellingAfterItWasReplacedLeavesTheNewControllerPushed)
{
    StageTimeTestLevel level(true, 5.0f);
    auto autoPlay = std::make_shared<StageTimeController_AutoPlay>(1.0f);
    level.manager->PushTimeController(autoPlay);
    // This replaces the controller pushed above, of which the test still holds a pointer.
    level.manager->BeginAutoPlayback(3.0f);
    auto* replacement = level.manager->GetPushedController();
    autoPlay->Cancel();
    EXPECT_EQ(level.manager->GetPushedController(), replacement);
    // Cleaned up when it was replaced: it no longer listens for input.
    InputManager::OnInputBegin.Raise();
    // The replacement does listen, so the same event ends it.
    EXPECT_EQ(level.manager->GetPushedController(), nullptr);
}
