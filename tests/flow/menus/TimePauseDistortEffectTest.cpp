/*
 * Runs the distortion effect in a small test level and reads back the material it draws with, to
 * check which look it blends to and how fast. The level, its main camera and its act manager are
 * made first, because the effect takes the camera when it wakes. A test then moves time, places
 * blocks, changes the act or raises an event, and steps frames. Checks after a single frame
 * measure the rate of a fade, and checks after hundreds of frames measure where the smoothed
 * values settle.
 */
#include "flow/menus/TimePauseDistortEffect.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "flow/GameStateManager.h"
#include "flow/levels/ActManager.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/time/StageTimeBlockers.h"
#include "interaction/interactives/InteractionZoneBase.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/stagetime/SceneTestSupport.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using stagetimetest::Advance;
using stagetimetest::ScriptedController;
using stagetimetest::StageTimeTestLevel;
using Look = TimePauseDistortEffect::TimeDistortData;

// The length of one test frame in seconds, from which the expected share of each fade is worked
// out.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForwardInputSpeed = 1.5f;  // the global settings' defaults
constexpr float kBackInputSpeed = 2.5f;

// The same ids are used to write the looks and to read the effect's own material, so both sides
// address the same properties.
const int kLook = engine::Shader::PropertyToID("_Look");
const int kDepthColor = engine::Shader::PropertyToID("_DepthColor");
const int kShaderTime = engine::Shader::PropertyToID("_ShaderTime");

// A level in its first act with a main camera; every look's material carries its number in "_Look",
// its colour is (number / 10, 0, 0, 1) and its flow rate is its number.
class TimePauseDistortEffectTest : public EngineTest
{
protected:
    // The base set-up comes first, then play mode, then the level, so that the components wake in
    // a running world. The act is set to Act1 because the intro act switches the effect off. The
    // 10 is the stage time at which the block test later asks for its ratios.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Application::SetIsPlaying(true);
        level = std::make_unique<StageTimeTestLevel>(true, 10.0f);
        camera = stagetimetest::MakeMainCamera(level->scene);
        acts = engine::GameObject::Create("Acts", level->scene)->AddComponent<ActManager>();
        acts->currentAct(Act::Act1);
        // A world reset puts the game state back to its first state, which is neither a snapshot nor a
        // constellation.
        ASSERT_EQ(GameStateManager::state(), GameStateManager::State::Initial_Load);
    }

    // The fixture owns the material and the look only refers to it, so the material outlives this
    // call. MakeLook(5) gives a look value of 5, the colour (0.5, 0, 0, 1) and a flow rate of 5.
    Look MakeLook(float number)
    {
        materials.push_back(std::make_unique<engine::Material>("Distort" + std::to_string(number)));
        materials.back()->SetFloat(kLook, number);
        Look look;
        look.material.Reset(materials.back().get());
        look.colour = engine::Color(number / 10.0f, 0.0f, 0.0f, 1.0f);
        look.timeFlow = number;
        return look;
    }

    /// Made inactive, given its looks, then activated so that it wakes with them.
    TimePauseDistortEffect* MakeEffect()
    {
        engine::GameObject* object = engine::GameObject::Create("Distort", level->scene);
        object->SetActive(false);
        auto* effect = object->AddComponent<TimePauseDistortEffect>();
        // The portrait looks carry the landscape number plus ten, and the speed looks start at 21.
        // A settled value of 11 therefore means the portrait pause look, where 1 would mean the
        // landscape one.
        effect->offData = MakeLook(0.0f);
        effect->pauseData = MakeLook(1.0f);
        effect->timeForwards = MakeLook(2.0f);
        effect->timeBackwards = MakeLook(3.0f);
        effect->blockedForwards = MakeLook(4.0f);
        effect->blockedBackwards = MakeLook(5.0f);
        effect->port_offData = MakeLook(10.0f);
        effect->port_pauseData = MakeLook(11.0f);
        effect->port_timeForwards = MakeLook(12.0f);
        effect->port_timeBackwards = MakeLook(13.0f);
        effect->port_blockedForwards = MakeLook(14.0f);
        effect->port_blockedBackwards = MakeLook(15.0f);
        effect->speedPauseData = MakeLook(21.0f);
        effect->speedTimeForwards = MakeLook(22.0f);
        effect->speedTimeBackwards = MakeLook(23.0f);
        // Three keys with slopes of -1 and 1 make straight lines down to zero and up again, so the
        // curve returns the size of its input: -0.5 gives 0.5. Blend weights then equal the speed
        // or block power without its sign, and expected looks follow by plain linear mixing.
        const engine::AnimationCurve magnitude({engine::Keyframe(-1.0f, 1.0f, -1.0f, -1.0f),
                                                engine::Keyframe(0.0f, 0.0f, -1.0f, 1.0f),
                                                engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f)});
        effect->timeBlendingCurve = magnitude;
        effect->blockBlendingCurve = magnitude;
        object->SetActive(true);
        return effect;
    }

    // The controller is shared with the caller, so a test can change its answer between frames
    // while the manager goes on asking it.
    std::shared_ptr<ScriptedController> Push()
    {
        auto scripted = std::make_shared<ScriptedController>();
        level->manager->PushTimeController(scripted);
        return scripted;
    }

    std::unique_ptr<StageTimeTestLevel> level;
    engine::GameObject* camera = nullptr;
    ActManager* acts = nullptr;
    std::vector<std::unique_ptr<engine::Material>> materials;
};

TEST_F(TimePauseDistortEffectTest, TheFirstFrameSnapsToStandingStillThenFollowsWithTheSmoothingTime)
{
    TimePauseDistortEffect* effect = MakeEffect();
    auto* post = camera->GetComponent<PostProcessingEffect>();
    ASSERT_NE(post, nullptr);
    // The camera draws with the effect's own material, which must be a different object from the
    // off look's. Blending writes into it every frame, and a shared one would overwrite the off
    // look.
    EXPECT_EQ(post->shaderMat.Get(), effect->GetShaderMaterial());
    EXPECT_NE(effect->GetShaderMaterial(), effect->offData.material.Get());
    Step();
    // The first frame jumps straight to full strength instead of fading in. Time stands still, so
    // the pause look, number 1, is shown, and its flow rate of 1 moves the shader time on by one
    // frame, about 0.0167.
    EXPECT_FLOAT_EQ(effect->effectStrength, 1.0f);
    EXPECT_TRUE(post->effectOn);
    engine::Material* own = effect->GetShaderMaterial();
    EXPECT_FLOAT_EQ(own->GetFloat(kLook), 1.0f);
    EXPECT_EQ(own->GetColor(kDepthColor), engine::Color(0.1f, 0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(own->GetFloat(kShaderTime), 1.0f * kFrame);

    // The intro switches it off, at frame time over half a second per frame.
    acts->currentAct(Act::LevelIntro);
    Step();
    // One frame covers (1/60) / 0.5, a thirtieth of the way, which leaves about 0.967.
    EXPECT_NEAR(effect->effectStrength, 1.0f - kFrame / 0.5f, 1e-5f);
    // A value that closes a thirtieth of the remaining gap per frame still holds about 0.00004
    // after this many frames. The bound is therefore small instead of zero, and the camera's
    // effect must already be off by then.
    Step(300);
    EXPECT_LT(effect->effectStrength, 1e-4f);
    EXPECT_FALSE(post->effectOn);
}

TEST_F(TimePauseDistortEffectTest, FullSpeedEitherWayBlendsToTheForwardOrBackwardLook)
{
    TimePauseDistortEffect* effect = MakeEffect();
    Step();
    auto scripted = Push();
    struct Case
    {
        float step;
        float speed;
        float look;
    };
    // The speed is the step measured against the full input speed of its own direction. Forwards,
    // 1.5 / 60 = 0.025 seconds a frame counts as 1. Backwards, 2.5 / 60, about 0.042, counts as
    // -1, though it moves time further.
    const Case cases[] = {
        {kForwardInputSpeed * kFrame, 1.0f, 2.0f},
        {-kBackInputSpeed * kFrame, -1.0f, 3.0f},
        {0.0f, 0.0f, 1.0f},
    };
    // The cases share one effect, so each starts from the last one's settled state. The second has
    // to cross from 1 to -1, and 600 frames give the smoothing time for that.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.speed);
        scripted->answer = Advance(c.step);
        Step(600);
        // GetTimeSpeed gives the measured speed and timeSpeed is the smoothed copy that the look
        // follows. They agree once the smoothing has settled.
        EXPECT_NEAR(effect->GetTimeSpeed(), c.speed, 1e-3f);
        EXPECT_NEAR(effect->timeSpeed, c.speed, 1e-3f);
        EXPECT_NEAR(effect->GetShaderMaterial()->GetFloat(kLook), c.look, 1e-2f);
    }
}

TEST_F(TimePauseDistortEffectTest, BlockPowerIsTheForwardRatioElseMinusTheBackwardOne)
{
    TimePauseDistortEffect* effect = MakeEffect();
    Step();
    // The controller is given no answer, so time stays where it is and a ratio taken at 10 still
    // holds after 600 frames.
    Push();
    StageTimeBlockers* blockers = StageTimeBlockers::instance();
    // The block sits one second ahead of the current time of 10. Its handle is kept because it has
    // to be removed before the backward half.
    auto forwardBlock = blockers->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 11.0f, 2.0f);
    // The expected value is asked of the blockers, which keeps their ratio formula out of this
    // test. The check for more than zero matters because two zeros would also compare equal.
    const float forwardRatio = blockers->GetForwardsBlockRatio(TimeType::StageTime, 10.0f);
    ASSERT_GT(forwardRatio, 0.0f);
    EXPECT_FLOAT_EQ(effect->GetBlockPower(), forwardRatio);
    Step(600);
    EXPECT_NEAR(effect->blockPower, forwardRatio, 1e-4f);

    // A forward ratio wins over a backward one, so the forward block has to go before the backward
    // one can show as a negative power.
    blockers->RemoveBlock(TimeType::StageTime, forwardBlock.get());
    blockers->CreateTimeBlock(TimeType::StageTime, Direction::Backwards, 9.0f, 2.0f);
    const float backwardRatio = blockers->GetBackwardsBlockRatio(TimeType::StageTime, 10.0f);
    ASSERT_GT(backwardRatio, 0.0f);
    EXPECT_FLOAT_EQ(effect->GetBlockPower(), -backwardRatio);
    Step(600);
    EXPECT_NEAR(effect->blockPower, -backwardRatio, 1e-4f);
    // Standing still pressed backwards: the backward blocked look by the curve at the power.
    EXPECT_NEAR(effect->GetShaderMaterial()->GetFloat(kLook), 1.0f + (5.0f - 1.0f) * backwardRatio, 1e-2f);
}

TEST_F(TimePauseDistortEffectTest, APortraitScreenTakesEveryLookFromThePortraitSet)
{
    TimePauseDistortEffect* effect = MakeEffect();
    // The screen is turned before the first frame, so the opening snap already takes its look from
    // the portrait set.
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_FALSE(TimePauseDistortEffect::IsLandscape());
    EXPECT_EQ(&effect->OffData(), &effect->port_offData);
    EXPECT_EQ(&effect->BlockedBackwards(), &effect->port_blockedBackwards);
    Step();
    EXPECT_FLOAT_EQ(effect->GetShaderMaterial()->GetFloat(kLook), 11.0f);
}

TEST_F(TimePauseDistortEffectTest, ThePauseMenuFadesTheDepthColourAlongItsGradients)
{
    TimePauseDistortEffect* effect = MakeEffect();
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const engine::Color blue(0.0f, 0.0f, 1.0f, 1.0f);
    // Both ends of each gradient have the same colour, so the place where it is sampled does not
    // matter and only the mix with the normal depth colour shows.
    effect->gamePauseMenuFogColourOn =
        engine::Gradient({{red, 0.0f}, {red, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    effect->gamePauseMenuFogColourOff =
        engine::Gradient({{blue, 0.0f}, {blue, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    Step();
    const engine::Color still(0.1f, 0.0f, 0.0f, 1.0f);

    PauseMenu::OnGamePaused.Raise();
    Step(3);
    // Three frames are 0.05 of the 0.25 seconds, a ratio of 0.2. Red goes from 0.1 to 0.1 + 0.9 *
    // 0.2 = 0.28.
    float ratio = 3.0f * kFrame / 0.25f;
    engine::Color shown = effect->GetShaderMaterial()->GetColor(kDepthColor);
    EXPECT_NEAR(shown.r, still.r + (red.r - still.r) * ratio, 1e-4f);
    Step(30);
    EXPECT_EQ(effect->GetShaderMaterial()->GetColor(kDepthColor), red);
    // The timer runs on past the length of the fade while the menu stays open; by now about 0.55
    // seconds have passed.
    EXPECT_GT(effect->pauseMenuTimer, 0.25f);

    PauseMenu::OnGameUnpaused.Raise();
    // Unpausing cuts the timer back to the fade's length. Without that the colour would hold still
    // until the extra 0.3 seconds had run off.
    EXPECT_FLOAT_EQ(effect->pauseMenuTimer, 0.25f);
    Step();
    // The timer now counts down: after one frame the ratio is about 0.933, so blue is 0.933 and
    // red is 0.1 * 0.067, about 0.007.
    ratio = (0.25f - kFrame) / 0.25f;
    shown = effect->GetShaderMaterial()->GetColor(kDepthColor);
    EXPECT_NEAR(shown.b, ratio, 1e-4f);
    EXPECT_NEAR(shown.r, still.r * (1.0f - ratio), 1e-4f);
    // The fade back lasts 15 frames, so 21 in all end on the look's own colour exactly.
    Step(20);
    EXPECT_EQ(effect->GetShaderMaterial()->GetColor(kDepthColor), still);
}

TEST_F(TimePauseDistortEffectTest, GlitchTimeAndInteractionsChangeWhatItMeasuresAndTints)
{
    TimePauseDistortEffect* effect = MakeEffect();
    auto* deltaObject = engine::GameObject::Create("Lean", level->scene);
    effect->interactionCameraDelta.Reset(deltaObject->AddComponent<ApplyCameraDeltaSettings>());
    // The looks have no green of their own, so any green in the depth colour comes from the
    // interaction tint.
    effect->InteractionAddColour = engine::Color(0.0f, 1.0f, 0.0f, 0.0f);
    Step();

    AltTimeManager::OnEnabledGlitchTime.Raise();
    EXPECT_EQ(effect->stageTimeType, TimeType::AltTime_Glitch);
    float unused = 0.0f;
    AltTimeManager::OnDisabledGlitchTime.Raise(0.0f, unused);
    EXPECT_EQ(effect->stageTimeType, TimeType::StageTime);

    // Both arguments are null, so the effect has to react to the event without reading what it
    // carries.
    InteractionZoneBase::OnBecomeInteractive.Raise(nullptr, nullptr);
    Step();
    // One frame adds (1/60) / 0.5, about 0.033, and the camera lean takes the same value as its
    // weight.
    EXPECT_NEAR(effect->interactionPower, kFrame / 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(effect->interactionCameraDelta->weight, effect->interactionPower);
    Step(600);
    EXPECT_NEAR(effect->interactionPower, 1.0f, 1e-4f);
    EXPECT_NEAR(effect->GetShaderMaterial()->GetColor(kDepthColor).g, 1.0f, 1e-4f);
    // The end event sends the power back along the same smoothing, to zero.
    InteractionZoneBase::OnEndedInteractive.Raise(nullptr, nullptr);
    Step(600);
    EXPECT_NEAR(effect->interactionPower, 0.0f, 1e-4f);
}

TEST_F(TimePauseDistortEffectTest, AMissingOffMaterialIsReportedAndAnEmptyOneIsDrawn)
{
    // Built by hand instead of with MakeEffect, so that the off look has no material when the
    // effect wakes. The log capture has to exist before the activation that raises the warning.
    engine::GameObject* object = engine::GameObject::Create("Distort", level->scene);
    object->SetActive(false);
    auto* effect = object->AddComponent<TimePauseDistortEffect>();
    engine::test::LogCapture log;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Distort: the off look has no material; the effect draws an empty one"))
        << log.Describe();
    ASSERT_NE(effect->GetShaderMaterial(), nullptr);
    // With no look set, the frames must still run, and the depth colour is the looks' default of
    // all zeros.
    Step(3);
    EXPECT_EQ(effect->GetShaderMaterial()->GetColor(kDepthColor), engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(TimePauseDistortEffectTest, ACameraMadeAfterTheEffectIsTakenWhenTheEffectStarts)
{
    // Taking the tag away before the effect wakes leaves it without a main camera, so it starts
    // with no camera effect.
    camera->SetTag("Untagged");
    TimePauseDistortEffect* effect = MakeEffect();
    EXPECT_FALSE(effect->_postEffect);
    engine::GameObject* later = stagetimetest::MakeMainCamera(level->scene);
    // The first frame starts the effect, which looks for a main camera again. It must pick the new
    // one and give it the same material.
    Step();
    ASSERT_TRUE(effect->_postEffect);
    EXPECT_EQ(effect->_postEffect->GetGameObject(), later);
    EXPECT_EQ(effect->_postEffect->shaderMat.Get(), effect->GetShaderMaterial());
}

}  // namespace
}  // namespace holms
