/*
 * Checks how scrubbing through stage time shapes the mixer: the levels of forward and backward
 * sounds, the music's level and the low-pass cut-offs. The fixture provides a level whose clock
 * advances at a rate set by the test, an input manager whose speed is set by hand, and a mixer
 * with the parameters to be written. A test sets speed and rate, steps some frames and compares
 * the mixer's values with the results of simple linear curves. The last test does the same for the
 * filter that closes when the player is pushed back.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/AudioUtility.h"
#include "audio/stagetime/ForwardsBackwardsAudioVolumeControl.h"
#include "audio/stagetime/LowpassFilterOnPushback.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "flow/levels/ActManager.h"
#include "foundation/time/StageTimeBlockers.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

using engine::AnimationCurve;
using holms::Act;
using holms::ForwardsBackwardsAudioVolumeControl;
using holms::LowpassFilterOnPushback;
using holms::TimeType;

namespace
{
// The length of one default step, used both to advance the clock and to work out the expected
// values.
constexpr float kFrame = 1.0f / 60.0f;

// A level whose stage clock runs at a rate the test sets, with a level input manager that nothing drives,
// so its scrub speed stays where the test puts it.
class ScrubAudioTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<stagetimetest::StageTimeTestLevel>(false, 100.0f);
        input = engine::GameObject::Create("Input", level->scene)->AddComponent<holms::HolmInputManager>();
        clock = std::make_shared<stagetimetest::ScriptedController>();
        // The clock ignores the time type and the range and adds rate / 60 per answer, so a rate
        // of 6 gives 0.1. It reads the rate through the fixture, so a new rate counts from the
        // next answer.
        clock->answer = [this](TimeType, float current, holms::FloatRange)
        { return current + rate * kFrame; };
        level->manager->SetDefaultTimeController(clock);
        // Each parameter starts at 1, a value the driven results in these tests do not take, so
        // reading 1 later means that nothing wrote to it.
        for (const char* name : {"forwards_volume", "backwards_volume", "music_lowpass_CutoffFreq", "Music",
                                 "lowpass_CutoffFreq"})
            mixer->AddExposedParameter(name, 1.0f);
    }

    ForwardsBackwardsAudioVolumeControl* CreateControl()
    {
        auto* control = engine::GameObject::Create("Scrub", level->scene)
                            ->AddComponent<ForwardsBackwardsAudioVolumeControl>();
        control->mixerWithForwardsAndBackwardsVolumes.Reset(mixer.get());
        control->musicVolumeParamaterName = "Music";
        // Straight lines keep the expected values easy to work out. The backward curve ends at 0.5
        // and not 1, so the two directions cannot be mistaken for each other.
        control->forwardsVolumeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        control->backwardsVolumeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
        // The music curves run from -1 to 1, so a music value of 0 falls in the middle: 0.625 for
        // the level and 0.75 for the cut-off.
        control->musicVolumeCurve = AnimationCurve::Linear(-1.0f, 0.25f, 1.0f, 1.0f);
        control->musicLowpassCurve = AnimationCurve::Linear(-1.0f, 0.5f, 1.0f, 1.0f);
        return control;
    }

    float Value(const std::string& parameter) const
    {
        float value = 0.0f;
        mixer->GetFloat(parameter, value);
        return value;
    }

    std::unique_ptr<stagetimetest::StageTimeTestLevel> level;
    holms::HolmInputManager* input = nullptr;
    std::shared_ptr<stagetimetest::ScriptedController> clock;
    float rate = 0.0f;
    std::unique_ptr<engine::AudioMixer> mixer = std::make_unique<engine::AudioMixer>();
};
}  // namespace

TEST_F(ScrubAudioTest, FullForwardInputOpensTheForwardsLevelAndMovesTheMusicValueAtItsSpeed)
{
    ForwardsBackwardsAudioVolumeControl* control = CreateControl();
    input->currentInputSpeed(1.5f);  // the default forward input speed: strength 1
    Step(30);
    // Strength 1 gives a linear volume of 1, which is 0 dB, while the unused direction sits at the
    // floor of -80 dB.
    EXPECT_NEAR(Value("forwards_volume"), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Value("backwards_volume"), -80.0f);
    // At full strength the music value moves by 1 per second, so 30 frames bring it to 0.5.
    EXPECT_NEAR(control->currentMusicValue, 0.5f, 1e-4f);
    // At a music value of 0.5 the curve gives 0.75 + 0.25 * 0.5 = 0.875, which is 19250 of the
    // 22000 full scale.
    EXPECT_NEAR(Value("music_lowpass_CutoffFreq"), (0.75f + 0.125f) * 22000.0f, 1.0f);
}

TEST_F(ScrubAudioTest, AClockRunningBackFasterThanInputSpeedClampsTheBackwardsCurveAndOutweighsInput)
{
    ForwardsBackwardsAudioVolumeControl* control = CreateControl();
    rate = -5.0f;  // twice the default backward input speed of 2.5
    // The input points forwards at half strength, against a clock running back at twice full
    // strength; the stronger one has to win.
    input->currentInputSpeed(0.75f);
    Step(3);
    // Strength 2 lies past the end of the curve, so the curve's last value, 0.5, applies.
    EXPECT_NEAR(Value("backwards_volume"), holms::AudioUtility::LinearToDecibelsVolume(0.5f), 1e-3f);
    EXPECT_FLOAT_EQ(Value("forwards_volume"), -80.0f);
    // Three frames move the value by -0.05 and not by -0.1, so its speed is held to 1 per second
    // as well.
    EXPECT_NEAR(control->currentMusicValue, -3.0f * kFrame, 1e-5f);
}

TEST_F(ScrubAudioTest, APausedFrameLeavesOnlyTheInputStrength)
{
    CreateControl();
    Step();
    rate = 6.0f;
    // 1.25 / 2.5 is strength 0.5, and the backward curve turns this into a volume of 0.25.
    input->currentInputSpeed(-1.25f);  // half the backward input speed
    // Stopping time has to take the clock out of the reckoning, or its fast forward rate of 6
    // would outweigh the input.
    engine::Time::SetTimeScale(0.0f);
    Step();
    EXPECT_NEAR(Value("backwards_volume"), holms::AudioUtility::LinearToDecibelsVolume(0.25f), 1e-3f);
    EXPECT_FLOAT_EQ(Value("forwards_volume"), -80.0f);
}

TEST_F(ScrubAudioTest, TheMusicLevelIsDrivenOnlyInsideTheLevelsActsButTheCutOffAlways)
{
    struct Case
    {
        bool withActs;
        Act act;
        bool driven;
    };
    const Case cases[] = {{false, Act::Act1, false},
                          {true, Act::LevelIntro, false},
                          {true, Act::LevelOuttro, false},
                          {true, Act::Act3, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.act));
        // Each case starts from a fresh world, and the fixture's setup is run again by hand so
        // that acts and controls from the previous case are gone.
        ResetWorld();
        SetUp();
        if (c.withActs)
            engine::GameObject::Create("Acts", level->scene)
                ->AddComponent<holms::ActManager>()
                ->SetAct(c.act);
        CreateControl();
        Step();
        // Without any input the music value is still 0, so a driven level takes the middle of its
        // curve, 0.625. Otherwise the starting value of 1 must remain.
        EXPECT_FLOAT_EQ(Value("Music"),
                        c.driven ? holms::AudioUtility::LinearToDecibelsVolume(0.625f) : 1.0f);
        EXPECT_NEAR(Value("music_lowpass_CutoffFreq"), 0.75f * 22000.0f, 0.5f);
    }
}

TEST_F(ScrubAudioTest, AMusicParameterTheMixerDoesNotExposeIsLeftAloneAndNoMixerWritesNothing)
{
    ForwardsBackwardsAudioVolumeControl* control = CreateControl();
    // The act has to be one in which the music level is driven, or the unknown parameter would not
    // be tried at all.
    engine::GameObject::Create("Acts", level->scene)->AddComponent<holms::ActManager>()->SetAct(Act::Act1);
    control->musicVolumeParamaterName = "NotExposed";
    Step();
    EXPECT_FALSE(mixer->HasExposedParameter("NotExposed"));
    control->mixerWithForwardsAndBackwardsVolumes.Reset();
    input->currentInputSpeed(1.5f);
    Step(6);
    // This is the value written before the mixer was taken away; full forward input would have
    // opened it otherwise.
    EXPECT_FLOAT_EQ(Value("forwards_volume"), -80.0f);
    // The music value goes on moving without a mixer: 6 frames at 1 per second make 0.1.
    EXPECT_NEAR(control->currentMusicValue, 0.1f, 1e-5f);
}

TEST_F(ScrubAudioTest, PushBackClosesTheLowPassAndBlockedInputEasesItOpenAgain)
{
    holms::StageTimeBlockers::instance();
    Step();
    holms::StageTimeBlockers::instance()->CreateTimeBlock(TimeType::StageTime, holms::Direction::Forwards,
                                                          100.2f, 1.0f);
    auto* filter =
        engine::GameObject::Create("Pushback", level->scene)->AddComponent<LowpassFilterOnPushback>();
    filter->mixerWithLowpassFilter.Reset(mixer.get());
    // The curve falls from 1 to 0, so a force of 0 leaves the filter fully open and a force of 1
    // closes it.
    filter->frequencyCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    input->isFocused(true);
    Step();
    const float push = std::fabs(holms::HolmInputManager::GetElasticStrength());
    // Without a real push the force would stay at 0 and the next two checks would pass without
    // proving anything.
    ASSERT_GT(push, 0.0f);
    // Each frame covers 3 / 60 = 0.05 of the way to the target, here from 0 towards the push.
    EXPECT_NEAR(filter->currentForce, push * 3.0f * kFrame, 1e-5f);
    EXPECT_NEAR(Value("lowpass_CutoffFreq"), (1.0f - filter->currentForce) * 22000.0f, 0.5f);

    // The force is set to full by hand, so that the release starts from a known value whatever the
    // push was.
    filter->currentForce = 1.0f;
    input->BlockInput(holms::InputManager::BlockReason::MENU);
    Step();
    // Blocked input makes the target 0, so one frame takes the force from 1 to 0.95.
    EXPECT_NEAR(filter->currentForce, 1.0f - 3.0f * kFrame, 1e-5f);
    input->UnblockInput(holms::InputManager::BlockReason::MENU);
    input->isFocused(false);
    Step();
    // Input is no longer blocked but the focus is gone, and the release carries on at the same
    // pace: 0.95 * 0.95 = 0.9025.
    EXPECT_NEAR(filter->currentForce, (1.0f - 3.0f * kFrame) * (1.0f - 3.0f * kFrame), 1e-5f);
}
