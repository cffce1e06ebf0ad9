/*
 * Drives three colour grading components from stage time and checks the lookup table, blend amount
 * and enabled state they write to the main camera's grading effect. One follows playing speed, one
 * the push-back of a time block, and one the smoothed change of stage time per frame. Scripted
 * controllers and raised input events supply the motion, and each test compares the component's
 * own value with what reaches the effect.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/Texture.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "stagetime/effects/ColorGradeStageTimeBlock.h"
#include "stagetime/effects/ColorGradeStageTimeDelta.h"
#include "stagetime/effects/ColorGradeStageTimeSpeed.h"
#include "tests/stagetime/SceneTestSupport.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using stagetimetest::Advance;
using stagetimetest::ScriptedController;
using stagetimetest::StageTimeTestLevel;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForwardInputSpeed = 1.5f;  // the global settings' default

// A level with its input manager and a main camera, and three lookup tables.
class ColorGradeTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Play mode is switched on before the level exists, so its objects are created as they
        // would be in a running game.
        engine::Application::SetIsPlaying(true);
        level = std::make_unique<StageTimeTestLevel>(true, 10.0f);
        camera = stagetimetest::MakeMainCamera(level->scene);
    }

    // Looked up on each call and possibly null, which is why tests assert on it once the component
    // has been set up.
    engine::ColorGradingEffect* Effect() const { return camera->GetComponent<engine::ColorGradingEffect>(); }

    std::unique_ptr<StageTimeTestLevel> level;
    engine::GameObject* camera = nullptr;
    engine::Texture forward{"Forward"};
    engine::Texture backward{"Backward"};
    engine::Texture paused{"Paused"};
    engine::Texture mask{"Mask"};
};

TEST_F(ColorGradeTest, SpeedFollowsAPushedControllersRealSpeedToTheForwardTable)
{
    // Both tables are assigned before the first Step, which starts the component.
    auto* grade = engine::GameObject::Create("Grade", level->scene)->AddComponent<ColorGradeStageTimeSpeed>();
    grade->forwardLUT.Reset(&forward);
    grade->backwardLUT.Reset(&backward);
    Step();
    ASSERT_NE(Effect(), nullptr);
    auto scripted = std::make_shared<ScriptedController>();
    // Moves stage time by 1.5 per real second, equal to the forward input speed, so the
    // component's target comes out as a full 1.
    scripted->answer = Advance(kForwardInputSpeed * kFrame);
    level->manager->PushTimeController(scripted);
    // The push takes the focus from the input, so the speed has to come from the movement of stage
    // time and not from the input's own speed.
    ASSERT_FALSE(level->input->isFocused());
    // 5 per second towards 1: a tenth of a second is half way.
    Step(6);
    EXPECT_NEAR(grade->currentValue, 0.5f, 1e-3f);
    EXPECT_EQ(Effect()->lutBlendTexture.Get(), &forward);
    EXPECT_NEAR(Effect()->blendAmount, 0.5f, 2e-3f);
    // Sixteen frames at 5 per second would give 1.33, so this also shows that the value stops at
    // its target.
    Step(10);
    EXPECT_NEAR(grade->currentValue, 1.0f, 1e-3f);
    EXPECT_NEAR(Effect()->blendAmount, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(grade->editorViz, grade->currentValue);

    // Playing backwards at the same speed turns to the backward table once the value is below 0.
    scripted->answer = Advance(-kForwardInputSpeed * kFrame);
    // Eighteen frames move the value by 18 / 60 * 5 = 1.5, from 1 down to about -0.5, well past
    // the change of table at 0.
    Step(18);
    EXPECT_LT(grade->currentValue, 0.0f);
    EXPECT_EQ(Effect()->lutBlendTexture.Get(), &backward);
}

TEST_F(ColorGradeTest, SpeedShowsTheBackwardTableAtOnceWhenABackwardScrubResumesThenFadesOut)
{
    auto* grade = engine::GameObject::Create("Grade", level->scene)->AddComponent<ColorGradeStageTimeSpeed>();
    grade->forwardLUT.Reset(&forward);
    grade->backwardLUT.Reset(&backward);
    Step();
    ASSERT_TRUE(level->input->isFocused());

    // The previous backward scrub's smoothed speed is still negative when the input begins again.
    level->input->currentInputSpeed(-0.5f);
    InputManager::OnInputBegin.Raise();
    // Checked before a frame runs: the event handler itself jumps to -1 without easing there.
    EXPECT_EQ(grade->currentValue, -1.0f);
    EXPECT_EQ(grade->currentTarget, -1.0f);
    // With the speed back at 0, the next frame shows that the jump lasts until the input finishes.
    level->input->currentInputSpeed(0.0f);
    Step();
    EXPECT_EQ(Effect()->lutBlendTexture.Get(), &backward);
    EXPECT_FLOAT_EQ(Effect()->blendAmount, 1.0f);

    InputManager::OnInputFinish.Raise();
    // Six frames at 5 per second take the value halfway from -1 to 0. The effect gets its
    // magnitude, while the sign picks the table.
    Step(6);
    EXPECT_NEAR(grade->currentValue, -0.5f, 1e-4f);
    EXPECT_NEAR(Effect()->blendAmount, 0.5f, 1e-3f);
    Step(6);
    EXPECT_NEAR(grade->currentValue, 0.0f, 1e-4f);
    EXPECT_NEAR(Effect()->blendAmount, 0.0f, 1e-4f);

    // Beginning a scrub from rest only aims at 0.
    InputManager::OnInputBegin.Raise();
    EXPECT_NEAR(grade->currentValue, 0.0f, 1e-4f);
    EXPECT_EQ(grade->currentTarget, 0.0f);

    // Once destroyed it no longer hears the input.
    engine::Object::Destroy(grade->GetGameObject());
    // Lets the destruction take effect before the event is raised. The last raise has no
    // expectation after it; a subscription left behind would call into a destroyed component.
    Step();
    level->input->currentInputSpeed(-0.5f);
    InputManager::OnInputBegin.Raise();
}

TEST_F(ColorGradeTest, BlockFollowsThePushBackSmoothlyAndSwitchesTheEffectOff)
{
    auto* grade = engine::GameObject::Create("Grade", level->scene)->AddComponent<ColorGradeStageTimeBlock>();
    grade->blockLUT.Reset(&backward);
    // The two rates differ so that the loop below can tell rising from falling.
    grade->positiveBlendLerpSpeed = 6.0f;
    grade->negativeBlendLerpSpeed = 3.0f;
    Step();
    ASSERT_NE(Effect(), nullptr);
    EXPECT_EQ(grade->currentBlendAmount, 0.0f);
    // A blend of 0 turns the whole effect off and does not leave it running with nothing to show.
    EXPECT_FALSE(Effect()->GetEnabled());

    // Into the soft zone of a forward block at 10.5: the push-back rises, then the block goes away.
    auto block =
        StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 10.5f, 1.0f);
    // Without this the loop would also pass if the block never pushed back, since a target and a
    // blend of 0 satisfy each check.
    bool sawPushBack = false;
    for (int frame = 0; frame < 120; ++frame)
    {
        SCOPED_TRACE(frame);
        if (frame == 60)
            StageTimeBlockers::instance()->RemoveBlock(TimeType::StageTime, block.get());
        // Has to be read before Step, because the expected value is computed from the previous
        // frame's blend.
        const float before = grade->currentBlendAmount;
        Step();
        const float target = grade->editorViz;
        sawPushBack = sawPushBack || target > 0.0f;
        const float rate = target < before ? 3.0f : 6.0f;
        // Each frame closes a share of the gap, rate / 60. Rising from 0 towards 0.5 adds 0.5 * 6
        // / 60 = 0.05; falling from 0.5 towards 0 takes off 0.5 * 3 / 60 = 0.025.
        EXPECT_NEAR(grade->currentBlendAmount, before + (target - before) * kFrame * rate, 1e-5f);
        // The approach never quite reaches 0, so the effect is switched off below a small
        // threshold.
        EXPECT_EQ(Effect()->GetEnabled(), grade->currentBlendAmount > 1e-4f);
        EXPECT_EQ(Effect()->lutBlendTexture.Get(), &backward);
    }
    EXPECT_TRUE(sawPushBack);
}

TEST_F(ColorGradeTest, BlockShowsAnInteractionsOwnTableAtOnce)
{
    auto* grade = engine::GameObject::Create("Grade", level->scene)->AddComponent<ColorGradeStageTimeBlock>();
    grade->blockLUT.Reset(&backward);
    Step();
    StageTimeController_Interaction::StageTimeInteractionSettings settings;
    settings.colorGradeTexureOverride.Reset(&forward);
    // A single key makes the curve constant, so the strength is 0.7 whatever the interaction's
    // progress.
    settings.colorGradePower = engine::AnimationCurve({engine::Keyframe(0.0f, 0.7f)});
    level->manager->PushTimeController(std::make_shared<StageTimeController_Interaction>(settings));
    Step();
    EXPECT_EQ(Effect()->lutBlendTexture.Get(), &forward);
    EXPECT_FLOAT_EQ(Effect()->blendAmount, 0.7f);
    EXPECT_TRUE(Effect()->GetEnabled());
    // The smoothed blend has not moved, so the 0.7 reached the effect directly and not by way of
    // the smoothing.
    EXPECT_EQ(grade->currentBlendAmount, 0.0f);
}

TEST_F(ColorGradeTest, DeltaBlendsByTheSmoothedChangeAndSnapsToNothingWhenStill)
{
    auto* grade = engine::GameObject::Create("Grade", level->scene)->AddComponent<ColorGradeStageTimeDelta>();
    grade->forwardLUT.Reset(&forward);
    grade->forwardMask.Reset(&mask);
    grade->backwardLUT.Reset(&backward);
    grade->pausedLUT.Reset(&paused);
    grade->sceneTimeDetaSensitivity = 60.0f;
    grade->lerpTime = 30.0f;
    grade->maxBlend = 0.8f;
    // This test calls the component's initialise and update itself. The tables and limits come
    // first, since initialising already puts the paused table on the effect.
    grade->PlayMode_Initialise();
    ASSERT_NE(Effect(), nullptr);
    EXPECT_EQ(Effect()->lutTexture.Get(), &paused);
    Step();

    auto scripted = std::make_shared<ScriptedController>();
    level->manager->PushTimeController(scripted);
    // One second per second forwards: 1 per frame times 60, bounded at 0.8.
    scripted->answer = Advance(kFrame);
    for (int i = 0; i < 30; ++i)
    {
        Step();
        // Runs after Step, so that it sees the stage time change of the frame just played.
        grade->PlayMode_Update();
    }
    // The bound applies to the stored change as well as to the blend, so a later reversal starts
    // from 0.8 and not from 1.
    EXPECT_FLOAT_EQ(grade->timeDelta, 0.8f);
    EXPECT_FLOAT_EQ(Effect()->blendAmount, 0.8f);
    EXPECT_EQ(Effect()->lutBlendTexture.Get(), &forward);
    EXPECT_EQ(Effect()->maskTexture.Get(), &mask);

    scripted->answer = Advance(-0.5f * kFrame);
    for (int i = 0; i < 30; ++i)
    {
        Step();
        grade->PlayMode_Update();
    }
    // Half speed backwards gives -0.5 / 60 * 60 = -0.5. This lies within the bound, so the blend
    // is its magnitude, 0.5.
    EXPECT_NEAR(grade->timeDelta, -0.5f, 1e-3f);
    EXPECT_NEAR(Effect()->blendAmount, 0.5f, 1e-3f);
    EXPECT_EQ(Effect()->lutBlendTexture.Get(), &backward);
    // No backward mask was assigned, so the forward one has to be cleared and not left over from
    // before.
    EXPECT_EQ(Effect()->maskTexture.Get(), nullptr);

    // Standing still decays the change until it counts as none, then it is exactly 0.
    scripted->answer = Advance(0.0f);
    bool snapped = false;
    // Ends on the first exact 0. The limit of 2000 frames keeps a decay that never snaps from
    // looping for ever.
    for (int i = 0; i < 2000 && !snapped; ++i)
    {
        Step();
        grade->PlayMode_Update();
        snapped = grade->timeDelta == 0.0f;
    }
    EXPECT_TRUE(snapped);
    EXPECT_EQ(Effect()->blendAmount, 0.0f);
    // A change of exactly 0 counts as forward, so the table switches back although the blend is 0.
    EXPECT_EQ(Effect()->lutBlendTexture.Get(), &forward);
}

}  // namespace
}  // namespace holms
