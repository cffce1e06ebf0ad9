/*
 * Checks a looping sound whose life and tone follow the play position of a manual animation. The
 * player looks at the position each frame: past zero it holds one voice and adjusts its pitch and
 * low pass cutoff, and at zero it stops the voice and clears its result. The tests set the
 * position by hand and step one frame before each check.
 */
#include <memory>

#include <gtest/gtest.h>

#include "audio/sfx/PlayLoopingSoundWithManualAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "stagetime/animation/ManualAnimation.h"
#include "tests/support/EngineTest.h"

using holms::PlayLoopingSoundWithManualAnimation;

namespace
{
class PlayLoopingSoundWithManualAnimationTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::SoundBank::CreateSoundGroup("Crank", {{"1", clip.get()}});
        engine::GameObject* object = engine::GameObject::Create("Crank");
        animation = object->AddComponent<holms::ManualAnimation>();
        player = object->AddComponent<PlayLoopingSoundWithManualAnimation>();
        player->loopingSound = "Crank";
        player->manualAnimation.Reset(animation);
        // The position runs through this range linearly: 0.25 gives 0.5 + 0.25 * 1.0 = 0.75, and 1
        // gives 1.5.
        player->pitchRange = {0.5f, 1.5f};
        // Read at the same position: 0.25 gives 1000 + 0.25 * 2000 = 1500.
        player->lowPassHertzCurve = engine::AnimationCurve::Linear(0.0f, 1000.0f, 1.0f, 3000.0f);
    }

    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("crank", 1000000, 1000);
    holms::ManualAnimation* animation = nullptr;
    PlayLoopingSoundWithManualAnimation* player = nullptr;
};
}  // namespace

TEST_F(PlayLoopingSoundWithManualAnimationTest, TheVoiceRunsWhileThePlayPositionIsPastZeroAndFollowsIt)
{
    // The position has not been set yet, and a frame must pass without starting a voice.
    Step();
    EXPECT_FALSE(player->loopingSoundResult.has_value());
    animation->normalisedPlayTime = 0.25f;
    Step();
    ASSERT_TRUE(player->loopingSoundResult.has_value());
    engine::SoundGroupVariation* voice = player->loopingSoundResult->ActingVariation.Get();
    EXPECT_FLOAT_EQ(voice->VarAudio()->GetPitch(), 0.75f);
    EXPECT_FLOAT_EQ(player->lowPassFilter->cutoffFrequency, 1500.0f);
    // The filter has to sit on the voice's own object to act on its sound.
    EXPECT_EQ(player->lowPassFilter->GetGameObject(), voice->GameObj());
    animation->normalisedPlayTime = 1.0f;
    Step();
    // One play in total: moving the position adjusts the running voice and does not restart it.
    EXPECT_EQ(voice->VarAudio()->GetPlayCount(), 1);
    EXPECT_FLOAT_EQ(voice->VarAudio()->GetPitch(), 1.5f);

    animation->normalisedPlayTime = 0.0f;
    Step();
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(player->loopingSoundResult.has_value());
    animation->normalisedPlayTime = 0.5f;
    Step();
    ASSERT_TRUE(player->loopingSoundResult.has_value());
    // Fetched again because the earlier result was cleared at zero and this one comes from a new
    // play.
    voice = player->loopingSoundResult->ActingVariation.Get();
    // Only the player is destroyed, while the position is still past zero. It has to stop its
    // voice on the way out, or the loop would go on with nothing left to end it.
    engine::Object::Destroy(player);
    Step();
    EXPECT_FALSE(voice->IsPlaying());
}
