/*
 * Drives a looping sound from a stage clock that can run forwards, backwards or not at all, and
 * checks which voice plays, from which sample and how loud. The fixture sets up a level with its
 * sound groups and marks their voices as looping. A test sets the clock's rate, steps a frame and
 * reads the loop's forward or backward result, which holds a value only while that direction is
 * playing.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "audio/music/HolmMusicAndAmbience.h"
#include "audio/stagetime/LoopingStageTimeAudio.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "tests/stagetime/audio/StageTimeAudioTestLevel.h"
#include "tests/support/EngineTest.h"

using holms::LoopingStageTimeAudio;
using stagetimetest::StageTimeAudioTestLevel;

namespace
{
class LoopingStageTimeAudioTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<StageTimeAudioTestLevel>();
        for (const char* group : {"Fwd", "Back", "BackNeg"})
        {
            for (engine::SoundGroupVariation* voice : engine::SoundBank::GrabGroup(group)->GetVariations())
                voice->VarAudio()->SetLoop(true);
        }
    }

    LoopingStageTimeAudio* CreateLoop(const char* backwards = "Back")
    {
        engine::GameObject* object = engine::GameObject::Create("Mill", level->level.scene);
        // The object is kept inactive while the group names are filled in, so the component first
        // becomes active with both names in place.
        object->SetActive(false);
        auto* loop = object->AddComponent<LoopingStageTimeAudio>();
        loop->forwardsLoop = "Fwd";
        loop->backwardsLoop = backwards;
        object->SetActive(true);
        return loop;
    }

    static int Sample(const std::optional<engine::PlaySoundResult>& result)
    {
        return StageTimeAudioTestLevel::Source(result)->GetTimeSamples();
    }

    std::unique_ptr<StageTimeAudioTestLevel> level;
};
}  // namespace

TEST_F(LoopingStageTimeAudioTest, EachDirectionStartsItsLoopAtThePointOfTheClock)
{
    LoopingStageTimeAudio* loop = CreateLoop();
    EXPECT_FLOAT_EQ(loop->loopDuration, 2.0f);
    level->rate = 1.5f;
    Step();
    ASSERT_TRUE(loop->forwardsResult.has_value());
    const float t = level->Stage();
    // The clock's time is scaled by the forward speed of 1.5, wrapped to the 2 s loop and turned
    // into samples at 1000 per second. At time 3 this gives 4.5, wrapped to 0.5, so sample 500.
    EXPECT_NEAR(Sample(loop->forwardsResult), std::fmod(t * 1.5f, 2.0f) * 1000.0f, 2.0f);

    level->rate = -2.5f;
    Step();
    EXPECT_FALSE(loop->forwardsResult.has_value());
    ASSERT_TRUE(loop->backwardsResult.has_value());
    // The reversed clip at positive pitch jumps to the mirrored point, then plays at the negated pitch.
    const float back = level->Stage();
    // The backward point is counted from the end of the loop: at time 3 it is 2 - 0.5 = 1.5 s, so
    // sample 1500. The scale stays 1.5 although the clock runs at -2.5.
    EXPECT_NEAR(Sample(loop->backwardsResult), (2.0f - std::fmod(back * 1.5f, 2.0f)) * 1000.0f, 2.0f);
    EXPECT_FLOAT_EQ(StageTimeAudioTestLevel::Source(loop->backwardsResult)->GetPitch(), -1.0f);

    // A clock at rest must leave neither direction playing.
    level->rate = 0.0f;
    Step();
    EXPECT_FALSE(loop->backwardsResult.has_value());
    EXPECT_FALSE(loop->forwardsResult.has_value());
}

TEST_F(LoopingStageTimeAudioTest, ABackwardVoiceAtNegativePitchJumpsToTheUnmirroredPoint)
{
    LoopingStageTimeAudio* loop = CreateLoop("BackNeg");
    level->rate = -2.5f;
    Step();
    ASSERT_TRUE(loop->backwardsResult.has_value());
    // No mirroring here, so time 3 would give sample 500 where the other backward group gives
    // 1500.
    EXPECT_NEAR(Sample(loop->backwardsResult), std::fmod(level->Stage() * 1.5f, 2.0f) * 1000.0f, 2.0f);
}

TEST_F(LoopingStageTimeAudioTest, TheVolumeCanFollowTheScrubSpeedUnderTheCeilingOfOne)
{
    struct Case
    {
        float rate;
        float volume;
    };
    // Forwards over the forward input speed (1.5); backwards over the backward multiplier (1) alone.
    const Case cases[] = {{0.75f, 0.5f}, {1.5f, 1.0f}, {3.0f, 1.0f}, {-0.5f, 0.5f}, {-2.5f, 1.0f}};
    LoopingStageTimeAudio* loop = CreateLoop();
    // With this set, the volume is the rate over its reference speed, capped at 1: 0.75 / 1.5 is
    // 0.5, and 3 / 1.5 is 2, which becomes 1.
    loop->deltaBasedVolume = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rate);
        level->rate = c.rate;
        Step();
        EXPECT_NEAR(loop->currentVolume, c.volume, 1e-3f);
        // The sign of the rate tells which voice should be sounding; no case uses a rate of 0, so
        // one of them is expected to exist.
        const auto& result = c.rate > 0.0f ? loop->forwardsResult : loop->backwardsResult;
        EXPECT_NEAR(result->ActingVariation->GetVolumeFraction(), c.volume, 1e-3f);
    }
}

TEST_F(LoopingStageTimeAudioTest, TheLevelFadeOutSilencesTheLoopsForGood)
{
    LoopingStageTimeAudio* loop = CreateLoop();
    level->rate = 1.5f;
    Step();
    // A fade of length 0 takes the ceiling to 0 at once, and one step later the playing voice is
    // silent too.
    holms::HolmMusicAndAmbience::OnFadeOutSound.Raise(0.0f);
    Step();
    EXPECT_FLOAT_EQ(loop->fadeMaxVolume, 0.0f);
    EXPECT_FLOAT_EQ(loop->forwardsResult->ActingVariation->GetVolumeFraction(), 0.0f);
    // Asking for full volume afterwards still gives 0, because the ceiling limits whatever is set.
    loop->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(loop->currentVolume, 0.0f);

    // A fade with a length falls in real time: halfway after half of it.
    holms::HolmMusicAndAmbience::OnFadeOutSound.Raise(1.0f);
    // 30 frames of 1/60 s are half of the 1 s fade, so the ceiling reads 0.5 even though it stood
    // at 0 before.
    Step(30);
    EXPECT_NEAR(loop->fadeMaxVolume, 0.5f, 1e-3f);
}

TEST_F(LoopingStageTimeAudioTest, DeactivatingDisablesTheLoopAndStopsItsVoices)
{
    LoopingStageTimeAudio* loop = CreateLoop();
    // Records the order of the two events, true for activation and false for deactivation.
    std::vector<bool> raised;
    engine::Subscription on = loop->OnActivated.Subscribe([&] { raised.push_back(true); });
    engine::Subscription off = loop->OnDeactivated.Subscribe([&] { raised.push_back(false); });
    level->rate = 1.5f;
    Step();
    loop->SetIsActivated(false);
    EXPECT_FALSE(loop->GetEnabled());
    EXPECT_FALSE(loop->forwardsResult.has_value());
    // The clock is still running forwards, so a loop that was not really disabled would start a
    // voice again within these frames.
    Step(3);
    EXPECT_FALSE(loop->forwardsResult.has_value());
    // Repeating the same state must raise nothing, which is why the list below holds one false and
    // one true.
    loop->SetIsActivated(false);
    loop->SetIsActivated(true);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    // The voice comes back in the next frame's update, not in the activation call itself.
    Step();
    EXPECT_TRUE(loop->forwardsResult.has_value());
}
