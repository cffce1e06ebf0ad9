/*
 * Runs a whole input level and follows the stage clock as stick input, time blocks and other
 * controllers act on it through HolmInputManager. A full push scrubs at 1.5 forwards or 2.5
 * backwards per second, and a block's soft zone answers with a push towards its edge. That push is
 * blended by inputRatio, which rises at once with input and decays frame by frame after release.
 * Most expected values come from these speeds times a frame of 0.02 seconds.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "flow/GameStateManager.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeController_Lerp.h"
#include "tests/input/InputTestLevel.h"

using holms::Direction;
using holms::FloatRange;
using holms::HolmInputManager;
using holms::InputManager;
using holms::StageTimeBlockers;
using holms::StageTimeManager;
using holms::TimeType;

namespace
{
class HolmInputManagerTest : public inputtest::InputLevelTest
{
protected:
    // A forward block whose zone starts at 10 and whose hard time is 11.
    static void BlockAtEleven()
    {
        StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 11.0f, 1.0f);
    }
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
    Stick(1.0f);
    Step(10, 0.02);
    // One frame moves the clock by 1.5 * 0.02 = 0.03; the halved multiplier below makes that
    // 0.015, starting from the 2.3 reached here.
    EXPECT_NEAR(Stage(), 2.0f + 10 * 0.03f, 1e-5f);
    input->SetInputSpeedMultiplier(0.5f);
    Step(10, 0.02);
    EXPECT_NEAR(Stage(), 2.3f + 10 * 0.015f, 1e-5f);
}

TEST_F(HolmInputManagerTest, ABlocksZonePushesAStillClockBackToItsEdge)
{
    StartLevel(10.5f, 0.02);
    BlockAtEleven();
    // The zone is 1 wide and starts at 10, so 10.5 is halfway in. The force has the opposite sign
    // because it points back out of the zone.
    EXPECT_FLOAT_EQ(InputManager::GetOverBlockRatio(TimeType::StageTime, 10.5f), 0.5f);
    EXPECT_FLOAT_EQ(InputManager::GetElasticForce(TimeType::StageTime, 10.5f), -0.5f);
    EXPECT_FLOAT_EQ(HolmInputManager::GetElasticStrength(), -0.5f);
    Step(1, 0.02);
    // The push is 2.5 times the ratio: 2.5 * 0.5 = 1.25 per second, which brings the clock to
    // 10.475 after one frame.
    EXPECT_NEAR(Stage(), 10.5f - 1.25f * 0.02f, 1e-5f);
    float previous = Stage();
    // Each frame takes away 2.5 * 0.02, or 5 percent, of the distance left, so the clock nears the
    // edge without jumping over it.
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
    Stick(1.0f);
    Step(400, 0.02);
    // 2.5 × the ratio at the look-ahead time equals the scrub speed 1.5.
    const float lookAhead = Stage() + 1.5f * 0.0333f;
    // The look-ahead adds about 0.05, so a ratio of 0.6 there means that the clock itself rests
    // near 10.55.
    EXPECT_NEAR(StageTimeBlockers::instance()->GetForwardsBlockRatio(TimeType::StageTime, lookAhead), 0.6f,
                1e-3f);
}

TEST_F(HolmInputManagerTest, ReleasingTheInputBlendsTheResistanceOverSeveralFrames)
{
    StartLevel(10.0f, 0.02);
    BlockAtEleven();
    input->currentInputSpeed(1.5f);
    input->GetPushBackForce(TimeType::StageTime, 10.5f, 1.5f);
    EXPECT_FLOAT_EQ(input->inputRatio, 1.0f);
    // Each call without input multiplies the ratio by 0.8, so the result depends on how often this
    // is called: 1, 0.8, 0.64.
    input->GetPushBackForce(TimeType::StageTime, 10.5f, 0.0f);
    EXPECT_FLOAT_EQ(input->inputRatio, 0.8f);
    input->GetPushBackForce(TimeType::StageTime, 10.5f, 0.0f);
    EXPECT_FLOAT_EQ(input->inputRatio, 0.64f);
    // A stronger push takes over at once.
    input->GetPushBackForce(TimeType::StageTime, 10.5f, 1.2f);
    // 1.2 of the speed 1.5 is 0.8, which is above the decayed value and so replaces it without
    // blending.
    EXPECT_FLOAT_EQ(input->inputRatio, 0.8f);
}

TEST_F(HolmInputManagerTest, AFrameWithoutTimeLeavesStageTimeWhereItIs)
{
    StartLevel(10.5f, 0.02);
    BlockAtEleven();
    input->currentInputSpeed(1.5f);
    // Both the scrub and the push-back scale with the frame's time, so three frames of zero length
    // must add up to no movement.
    Step(3, 0.0);
    EXPECT_FLOAT_EQ(Stage(), 10.5f);
}

TEST_F(HolmInputManagerTest, ThePauseMenuHoldsTheClockInsideABlocksZone)
{
    engine::GameObject::Create("GameState")->AddComponent<holms::GameStateManager>();
    StartLevel(10.5f, 0.02);
    BlockAtEleven();
    Stick(1.0f);
    // Pushing and then letting go for two frames leaves the ratio partway through its decay, so
    // any decay during the pause would show.
    Step(5, 0.02);
    Stick(0.0f);
    Step(2, 0.02);
    const float pausedAt = Stage();
    const float ratioWhenPaused = input->inputRatio;
    ASSERT_GT(pausedAt, 10.0f);
    ASSERT_GT(ratioWhenPaused, 0.0f);

    holms::PauseMenu::OnGamePaused.Raise();
    // Without the pause, 2.4 seconds would be ample for the zone to pull the clock visibly back
    // towards 10.
    Step(120, 0.02);
    EXPECT_FLOAT_EQ(Stage(), pausedAt) << "the zone does not spring the clock back while paused";
    EXPECT_FLOAT_EQ(input->inputRatio, ratioWhenPaused);

    holms::PauseMenu::OnGameUnpaused.Raise();
    Step(1, 0.02);
    EXPECT_LT(Stage(), pausedAt) << "the zone springs it back again once the game goes on";
}

TEST_F(HolmInputManagerTest, DippingTheSpeedEasesTheMultiplier)
{
    StartLevel(0.0f, 0.02);
    input->DipInputSpeed(0.2f, 0.5f);
    Step(1, 0.02);
    // A frame covers 0.02 / 0.5 = 0.04 of the dip time and closes that share of the gap still
    // left. From 1 towards 0.2 this gives 0.968, then about 0.937, so the steps shrink as it goes.
    EXPECT_FLOAT_EQ(input->GetActiveSpeedMultiplier(), 1.0f - 0.8f * 0.04f);
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(input->GetActiveSpeedMultiplier(), 0.2f + 0.8f * 0.96f * 0.96f);
}

TEST_F(HolmInputManagerTest, TheGlitchClockScrubsAtItsOwnMultiplier)
{
    StartLevel(0.0f, 0.02);
    input->glitchTimeInputSpeedMultiplier = 2.0f;
    input->SetInputSpeedMultiplier(0.5f);
    // The same manager is pushed for the glitch clock, where its own multiplier of 2 replaces the
    // 0.5: 1.5 * 2 * 0.02 = 0.06. Stage time must not move along with it.
    manager->PushGlitchController(input);
    Stick(1.0f);
    Step(1, 0.02);
    EXPECT_EQ(input->activeTimeType, TimeType::AltTime_Glitch);
    EXPECT_FLOAT_EQ(input->GetActiveSpeedMultiplier(), 2.0f);
    EXPECT_NEAR(StageTimeManager::GetTime(TimeType::AltTime_Glitch), 0.06f, 1e-6f);
    EXPECT_FLOAT_EQ(Stage(), 0.0f);
}

TEST_F(HolmInputManagerTest, AnUnfocusedManagerFeelsNoBlocks)
{
    StartLevel(10.5f, 0.02);
    BlockAtEleven();
    // The pushed controller takes the focus away, and the position that gave a ratio of 0.5 for a
    // focused manager now gives 0.
    manager->PushTimeController(std::make_shared<holms::StageTimeController_Lerp>(10.5f, 0.0f));
    EXPECT_FALSE(input->isFocused());
    EXPECT_FLOAT_EQ(InputManager::GetOverBlockRatio(TimeType::StageTime, 10.5f), 0.0f);
}

TEST_F(HolmInputManagerTest, ElasticStrengthIsZeroWithoutAStageTimeManager)
{
    engine::GameObject::Create("Input")->AddComponent<HolmInputManager>();
    EXPECT_FLOAT_EQ(HolmInputManager::GetElasticStrength(), 0.0f);
}

TEST_F(HolmInputManagerTest, TheLowerLimitKeepsStageTimeJustAboveZero)
{
    StartLevel(0.01f, 0.02);
    Stick(-1.0f);
    // A single backward frame covers 2.5 * 0.02 = 0.05, more than the 0.01 there is, so it is the
    // limit that stops the clock.
    Step(5, 0.02);
    EXPECT_GT(Stage(), 0.0f);
    EXPECT_LT(Stage(), 1e-6f);
}

TEST_F(HolmInputManagerTest, PushingIntoABlockStopsShortOfItAndReleasingSpringsBack)
{
    StartLevel(8.0f, 0.02);
    BlockAtEleven();
    settings->smoothingType = holms::GlobalGameSettings::SmoothingType::DampenedLerp;
    Stick(1.0f);
    float highest = 0.0f;
    for (int frame = 0; frame < 300; ++frame)
    {
        Step(1, 0.02);
        // The peak is followed frame by frame because the resting position alone would hide an
        // overshoot into the block.
        highest = std::max(highest, Stage());
    }
    EXPECT_GT(Stage(), 10.0f) << "the push reaches into the zone";
    EXPECT_LT(highest, 11.0f) << "and never reaches the block";
    const float held = Stage();
    Stick(0.0f);
    float previous = held;
    for (int frame = 0; frame < 300; ++frame)
    {
        Step(1, 0.02);
        // The smoothed clock gets a tiny tolerance here, which still rules out any real movement
        // back into the zone.
        EXPECT_LE(Stage(), previous + 1e-6f);
        previous = Stage();
    }
    EXPECT_LT(Stage(), held);
    EXPECT_NEAR(Stage(), 10.0f, 1e-3f) << "sprung back to the zone's edge, not past it";
    EXPECT_GE(Stage(), 10.0f);
}

TEST_F(HolmInputManagerTest, LettingGoInsideAZoneBlendsFromPushBackToFadeOutFrameByFrame)
{
    // A push-back twice as strong as the fade-out, so that the blend shows in the clock.
    settings->timePushBack = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    StartLevel(10.0f, 0.02);
    BlockAtEleven();
    Stick(1.0f);
    Step(200, 0.02);
    // The expected values below start from a full ratio, so the push must have settled before the
    // stick is released.
    ASSERT_FLOAT_EQ(input->inputRatio, 1.0f);
    Stick(0.0f);
    float expected = Stage();
    float ratio = 1.0f;
    for (int frame = 0; frame < 20; ++frame)
    {
        SCOPED_TRACE(frame);
        // The decay comes before the movement, since the first frame after release already uses
        // 0.8. With a block ratio b, the blend is then 1.8 * b.
        ratio *= 0.8f;
        const float blockRatio = expected - 10.0f;
        expected -= engine::Mathf::Lerp(blockRatio, 2.0f * blockRatio, ratio) * 2.5f * 0.02f;
        Step(1, 0.02);
        EXPECT_NEAR(input->inputRatio, ratio, 1e-6f) << "the ratio decays once a frame";
        EXPECT_NEAR(Stage(), expected, 1e-5f);
    }
}

TEST_F(HolmInputManagerTest, ABackwardBlockHoldsAtItsHardTimeAndPushesForwardToItsEdge)
{
    // Zone 5..6; the forward push-back (1.5 at most) cannot hold a full back scrub (2.5).
    StartLevel(8.0f, 0.02);
    StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, Direction::Backwards, 5.0f, 1.0f);
    // Both signs are reversed compared with a forward block: the ratio is negative in a backward
    // zone and the force points forwards.
    EXPECT_FLOAT_EQ(InputManager::GetOverBlockRatio(TimeType::StageTime, 5.5f), -0.5f);
    EXPECT_FLOAT_EQ(InputManager::GetElasticForce(TimeType::StageTime, 5.5f), 0.5f);
    Stick(-1.0f);
    float lowest = Stage();
    for (int frame = 0; frame < 300; ++frame)
    {
        Step(1, 0.02);
        lowest = std::min(lowest, Stage());
    }
    // The lowest point is checked as well as the last one, so a brief dip past the block would
    // fail the test.
    EXPECT_GE(lowest, 5.0f) << "never past the hard time";
    EXPECT_NEAR(Stage(), 5.0f, 1e-4f);
    Stick(0.0f);
    float previous = Stage();
    for (int frame = 0; frame < 400; ++frame)
    {
        Step(1, 0.02);
        ASSERT_GE(Stage(), previous);
        ASSERT_LE(Stage(), 6.0f);
        previous = Stage();
    }
    EXPECT_NEAR(Stage(), 6.0f, 1e-3f);
}
