/*
 * Steps a small level frame by frame and checks how scrub input, block push back and speed
 * multipliers move the game clocks. StartLevel builds an input manager, a stage time manager and
 * the driver that runs both, so the tests that use `input` or `manager` call it first. They then
 * write the scrub speed straight into the input manager, step, and read the clock back through the
 * static Stage(). Blocks are placed after StartLevel, so its first frame runs without them.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/ModalBehaviourManager.h"
#include "input/HolmInputManager.h"
#include "stagetime/StageTimeBlockers.h"
#include "stagetime/StageTimeController_Lerp.h"
#include "stagetime/StageTimeManager.h"
#include "tests/support/EngineTest.h"

using holms::Direction;
using holms::FloatRange;
using holms::HolmInputManager;
using holms::InputManager;
using holms::StageTimeBlockers;
using holms::StageTimeManager;
using holms::TimeType;

namespace
{
class HolmInputManagerTest : public EngineTest
{
protected:
    // A level with the input manager ahead of the stage time manager, started at `stageTime`.
    void StartLevel(float stageTime, double frame)
    {
        const engine::Scene scene = engine::SceneManager::CreateScene("Level");
        input = engine::GameObject::Create("Input", scene)->AddComponent<HolmInputManager>();
        manager = engine::GameObject::Create("StageTime", scene)->AddComponent<StageTimeManager>();
        manager->stageTimeStart = stageTime;
        auto* driver =
            engine::GameObject::Create("Driver", scene)->AddComponent<holms::ModalBehaviourManager>();
        driver->playModeBehaviours_serialized = {engine::Ref<engine::Component>(input),
                                                 engine::Ref<engine::Component>(manager)};
        // Called by hand because the list was filled in code rather than loaded. It has to come
        // after the assignment and before the first step, so that the driver has both behaviours
        // when the frame runs.
        driver->OnAfterDeserialize();
        Step(1, frame);
    }

    static float Stage() { return StageTimeManager::GetTime(TimeType::StageTime); }

    // A forward block whose zone starts at 10 and whose hard time is 11.
    static void BlockAtEleven()
    {
        // The last argument is the zone length, so the ratio rises from 0 at 10 to 1 at 11.
        StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 11.0f, 1.0f);
    }

    HolmInputManager* input = nullptr;
    StageTimeManager* manager = nullptr;
};
}  // namespace

TEST_F(HolmInputManagerTest, BecomesTheFocusedDefaultControllerWhenPlayStarts)
{
    StartLevel(0.0f, 0.02);
    EXPECT_EQ(HolmInputManager::instance(), input);
    EXPECT_EQ(manager->GetDefaultController(), input);
    EXPECT_TRUE(input->isFocused());
}

TEST_F(HolmInputManagerTest, AFullForwardPushScrubsAtTheForwardSpeed)
{
    StartLevel(2.0f, 0.02);
    input->currentInputSpeed(1.5f);
    Step(10, 0.02);
    // Each frame adds 1.5 × 0.02 = 0.03, so ten frames carry the clock from 2.0 to 2.3.
    EXPECT_NEAR(Stage(), 2.0f + 10 * 0.03f, 1e-5f);
    input->SetInputSpeedMultiplier(0.5f);
    Step(10, 0.02);
    // The multiplier halves the step to 0.015 while the input speed stays 1.5, ending at 2.45.
    EXPECT_NEAR(Stage(), 2.3f + 10 * 0.015f, 1e-5f);
}

TEST_F(HolmInputManagerTest, ABlocksZonePushesAStillClockBackToItsEdge)
{
    StartLevel(10.5f, 0.02);
    BlockAtEleven();
    // 10.5 is halfway through the zone, so the ratio is 0.5. The force has the same size but is
    // negative, because a forward block pushes backwards.
    EXPECT_FLOAT_EQ(InputManager::GetOverBlockRatio(TimeType::StageTime, 10.5f), 0.5f);
    EXPECT_FLOAT_EQ(InputManager::GetElasticForce(TimeType::StageTime, 10.5f), -0.5f);
    EXPECT_FLOAT_EQ(HolmInputManager::GetElasticStrength(), -0.5f);
    Step(1, 0.02);
    // The push back speed is 2.5 × 0.5 = 1.25, which moves the clock back 0.025 to 10.475 in one
    // frame.
    EXPECT_NEAR(Stage(), 10.5f - 1.25f * 0.02f, 1e-5f);
    float previous = Stage();
    // At 2.5 times the ratio, a frame takes away about 5% of the remaining distance to 10, so the
    // clock closes in without crossing the edge. The upper check allows equality because the steps
    // can become too small to change a float.
    for (int frame = 0; frame < 600; ++frame)
    {
        Step(1, 0.02);
        ASSERT_GE(Stage(), 10.0f);
        ASSERT_LE(Stage(), previous);
        previous = Stage();
    }
    EXPECT_NEAR(Stage(), 10.0f, 1e-3f);
}

TEST_F(HolmInputManagerTest, FullInputInsideAZoneSettlesWherePushBackMeetsTheScrub)
{
    StartLevel(10.0f, 0.02);
    BlockAtEleven();
    for (int frame = 0; frame < 400; ++frame)
    {
        input->currentInputSpeed(1.5f);
        Step(1, 0.02);
    }
    // 2.5 × the ratio at the look-ahead time equals the scrub speed 1.5.
    const float lookAhead = Stage() + 1.5f * 0.0333f;
    // 2.5 × 0.6 = 1.5 puts the look-ahead time at 10.6. Stage time itself rests about 0.05
    // earlier, near 10.55.
    EXPECT_NEAR(StageTimeBlockers::instance()->GetForwardsBlockRatio(TimeType::StageTime, lookAhead), 0.6f,
                1e-3f);
}

TEST_F(HolmInputManagerTest, ReleasingTheInputBlendsTheResistanceOverSeveralFrames)
{
    StartLevel(10.0f, 0.02);
    BlockAtEleven();
    input->currentInputSpeed(1.5f);
    // The returned force is ignored; the call is made for its side effect on `inputRatio`, here
    // 1.5 / 1.5 = 1.
    input->GetPushBackForce(TimeType::StageTime, 10.5f, 1.5f);
    EXPECT_FLOAT_EQ(input->inputRatio, 1.0f);
    input->GetPushBackForce(TimeType::StageTime, 10.5f, 0.0f);
    // A falling input keeps four fifths of the old ratio per call: 1, then 0.8, then 0.64.
    EXPECT_FLOAT_EQ(input->inputRatio, 0.8f);
    input->GetPushBackForce(TimeType::StageTime, 10.5f, 0.0f);
    EXPECT_FLOAT_EQ(input->inputRatio, 0.64f);
    // A stronger push takes over at once.
    input->GetPushBackForce(TimeType::StageTime, 10.5f, 1.2f);
    // 1.2 / 1.5 = 0.8 is above the decayed 0.64, so it is taken directly instead of being blended.
    EXPECT_FLOAT_EQ(input->inputRatio, 0.8f);
}

TEST_F(HolmInputManagerTest, AFrameWithoutTimeLeavesStageTimeWhereItIs)
{
    StartLevel(10.5f, 0.02);
    BlockAtEleven();
    input->currentInputSpeed(1.5f);
    Step(3, 0.0);
    // Both the scrub and the block's push are scaled by the frame time, so neither moves the clock
    // when that is zero.
    EXPECT_FLOAT_EQ(Stage(), 10.5f);
}

TEST_F(HolmInputManagerTest, DippingTheSpeedEasesTheMultiplier)
{
    StartLevel(0.0f, 0.02);
    input->DipInputSpeed(0.2f, 0.5f);
    Step(1, 0.02);
    // A frame of 0.02 over a duration of 0.5 closes 0.04 of the gap to the target. From 1 the gap
    // to 0.2 is 0.8, giving 0.968, and the next frame closes 0.04 of what is left, giving about
    // 0.937.
    EXPECT_FLOAT_EQ(input->GetActiveSpeedMultiplier(), 1.0f - 0.8f * 0.04f);
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(input->GetActiveSpeedMultiplier(), 0.2f + 0.8f * 0.96f * 0.96f);
}

TEST_F(HolmInputManagerTest, TheGlitchClockScrubsAtItsOwnMultiplier)
{
    StartLevel(0.0f, 0.02);
    input->glitchTimeInputSpeedMultiplier = 2.0f;
    input->SetInputSpeedMultiplier(0.5f);
    manager->PushGlitchController(input);
    input->currentInputSpeed(1.5f);
    Step(1, 0.02);
    EXPECT_EQ(input->activeTimeType, TimeType::AltTime_Glitch);
    EXPECT_FLOAT_EQ(input->GetActiveSpeedMultiplier(), 2.0f);
    // 1.5 × 2 × 0.02 = 0.06. The general multiplier of 0.5 plays no part while the glitch clock is
    // active, and stage time stays put.
    EXPECT_NEAR(StageTimeManager::GetTime(TimeType::AltTime_Glitch), 0.06f, 1e-6f);
    EXPECT_FLOAT_EQ(Stage(), 0.0f);
}

TEST_F(HolmInputManagerTest, AnUnfocusedManagerFeelsNoBlocks)
{
    StartLevel(10.5f, 0.02);
    BlockAtEleven();
    // Another controller on top takes the focus away, so the same 10.5 that reads 0.5 for a
    // focused manager now reads 0.
    manager->PushTimeController(std::make_shared<holms::StageTimeController_Lerp>(10.5f, 0.0f));
    EXPECT_FALSE(input->isFocused());
    EXPECT_FLOAT_EQ(InputManager::GetOverBlockRatio(TimeType::StageTime, 10.5f), 0.0f);
}

TEST_F(HolmInputManagerTest, ElasticStrengthIsZeroWithoutAStageTimeManager)
{
    // No level is built here, so the static query has to cope with there being no clock to ask.
    engine::GameObject::Create("Input")->AddComponent<HolmInputManager>();
    EXPECT_FLOAT_EQ(HolmInputManager::GetElasticStrength(), 0.0f);
}

TEST_F(HolmInputManagerTest, TheLowerLimitKeepsStageTimeJustAboveZero)
{
    StartLevel(0.01f, 0.02);
    input->currentInputSpeed(-2.5f);
    // Each frame asks for -2.5 × 0.02 = -0.05, five times what is left of 0.01, so the first one
    // already hits the limit.
    Step(5, 0.02);
    EXPECT_GT(Stage(), 0.0f);
    EXPECT_LT(Stage(), 1e-6f);
}
