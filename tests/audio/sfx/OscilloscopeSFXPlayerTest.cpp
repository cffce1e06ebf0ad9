/*
 * Checks how the oscilloscope player turns one tone value into two overlapping voices. The whole
 * part of the tone picks two neighbouring oscillator groups, and the fraction shares out volume
 * between the lower voice, held in currentToneSound, and the upper one, held in nextToneSound. A
 * move of one step passes a running voice from one slot to the other, while a larger jump starts
 * both anew. Each change of tone needs a frame to take effect. Static hold moment events drive the
 * distortion on the upper voice.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/sfx/OscilloscopeSFXPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDistortionFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"
#include "tests/support/EngineTest.h"

using engine::AnimationCurve;
using engine::SoundGroupVariation;
using holms::OscilloscopeSFXPlayer;

namespace
{
class OscilloscopeSFXPlayerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        for (const char* group : {"Oscillator01", "Oscillator02", "Oscillator03", "Oscillator04"})
            engine::SoundBank::CreateSoundGroup(group, {{"1", clip.get()}, {"2", clip.get()}});
        player = engine::GameObject::Create("Scope")->AddComponent<OscilloscopeSFXPlayer>();
        // A flat curve keeps the total at 0.8, so the volumes expected below depend only on the
        // fraction of the tone.
        player->volumeCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.8f);
        player->volumeActiveDuration = 1.0f;
        // The three ranges do not overlap, so a cutoff value also shows which curve it was read
        // from.
        player->lowPassCurve1To2 = AnimationCurve::Linear(0.0f, 1000.0f, 1.0f, 2000.0f);
        player->lowPassCurve2To3 = AnimationCurve::Linear(0.0f, 3000.0f, 1.0f, 4000.0f);
        player->lowPassCurve3To4 = AnimationCurve::Linear(0.0f, 5000.0f, 1.0f, 6000.0f);
    }

    // Sets the tone and runs one frame, in which the player picks it up.
    void Tone(float tone)
    {
        player->wantedTone = tone;
        Step();
    }

    // Gives null for an empty slot, so the callers that use the result directly must know that a
    // voice is there.
    static SoundGroupVariation* Voice(const std::optional<engine::PlaySoundResult>& result)
    {
        return result ? result->ActingVariation.Get() : nullptr;
    }

    // A variation's parent in the scene carries the name of its group. An empty slot gives an
    // empty name, so a comparison fails instead of crashing.
    static std::string GroupOf(const std::optional<engine::PlaySoundResult>& result)
    {
        SoundGroupVariation* voice = Voice(result);
        return voice ? voice->GetTransform()->GetParent()->GetName() : std::string();
    }

    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("sine", 1000000, 1000);
    OscilloscopeSFXPlayer* player = nullptr;
};
}  // namespace

TEST_F(OscilloscopeSFXPlayerTest, AStepUpHandsTheUpperVoiceDownWithoutRestartingIt)
{
    Tone(1.0f);
    EXPECT_EQ(GroupOf(player->currentToneSound), "Oscillator01");
    EXPECT_EQ(GroupOf(player->nextToneSound), "Oscillator02");
    Tone(1.5f);
    // At 1.5 each voice has half of the 0.8, so 0.4. Both cutoffs are the middle of the first
    // curve, 1500.
    EXPECT_FLOAT_EQ(Voice(player->currentToneSound)->GetVolumeFraction(), 0.4f);
    EXPECT_FLOAT_EQ(Voice(player->nextToneSound)->GetVolumeFraction(), 0.4f);
    EXPECT_FLOAT_EQ(player->currentLowPassFilter->cutoffFrequency, 1500.0f);
    EXPECT_FLOAT_EQ(player->nextLowPassFilter->cutoffFrequency, 1500.0f);
    // Both voices are remembered before the step up, so that the checks can compare identities and
    // not just group names.
    SoundGroupVariation* second = Voice(player->nextToneSound);
    SoundGroupVariation* first = Voice(player->currentToneSound);

    Tone(2.0f);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(Voice(player->currentToneSound), second);
    // Still one play: the voice moved to the lower slot without being started again.
    EXPECT_EQ(second->VarAudio()->GetPlayCount(), 1);
    EXPECT_FLOAT_EQ(second->GetVolumeFraction(), 0.8f);
    EXPECT_EQ(GroupOf(player->nextToneSound), "Oscillator03");
    // At exactly 2.0 the fraction is 0, so the new upper voice already runs but is silent.
    EXPECT_FLOAT_EQ(Voice(player->nextToneSound)->GetVolumeFraction(), 0.0f);
    ASSERT_TRUE(player->distortionFilter);
    EXPECT_EQ(player->distortionFilter->GetGameObject(), Voice(player->nextToneSound)->GameObj());
    // The lower voice has its full share at 2.0, and its cutoff is the upper end of the second
    // curve, 4000, not the 3000 at its start.
    EXPECT_FLOAT_EQ(player->currentLowPassFilter->cutoffFrequency, 4000.0f);

    // Back down a step: the lower voice becomes the upper one.
    Tone(1.25f);
    EXPECT_EQ(Voice(player->nextToneSound), second);
    EXPECT_EQ(GroupOf(player->currentToneSound), "Oscillator01");
}

TEST_F(OscilloscopeSFXPlayerTest, AJumpOfMoreThanOneStepStartsBothVoicesAfreshAndBelowOneNothingPlays)
{
    Tone(1.2f);
    SoundGroupVariation* first = Voice(player->currentToneSound);
    SoundGroupVariation* second = Voice(player->nextToneSound);
    // From 1.2 to 3.5 the pair changes from groups 1 and 2 to groups 3 and 4. They have no group
    // in common, so neither voice can be handed over.
    Tone(3.5f);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_EQ(GroupOf(player->currentToneSound), "Oscillator03");
    EXPECT_EQ(GroupOf(player->nextToneSound), "Oscillator04");
    // 4.0 is the last group, so there is no upper voice and the slot is empty.
    Tone(4.0f);
    EXPECT_EQ(GroupOf(player->currentToneSound), "Oscillator04");
    EXPECT_FALSE(player->nextToneSound.has_value());
    Tone(0.5f);
    EXPECT_FALSE(player->currentToneSound.has_value());
    EXPECT_FALSE(player->nextToneSound.has_value());
    // Looks at the voices of all four groups, since one left running by mistake would not show in
    // the two emptied slots.
    for (const char* group : {"Oscillator01", "Oscillator02", "Oscillator03", "Oscillator04"})
    {
        for (SoundGroupVariation* voice : engine::SoundBank::GrabGroup(group)->GetVariations())
            EXPECT_FALSE(voice->IsPlaying()) << group;
    }
}

TEST_F(OscilloscopeSFXPlayerTest, TheDistortionFollowsTheHintUntilTheHoldMomentIsFound)
{
    Tone(2.5f);
    ASSERT_TRUE(player->distortionFilter);
    // The second value sets the level: 0.5 gives 0.35, which is 0.5 * 0.7. A value of 4 gives 0.7,
    // the same as 1 would, so it is capped.
    holms::HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Raise(3.0f, 0.5f);
    Step();
    EXPECT_FLOAT_EQ(player->distortionFilter->distortionLevel, 0.35f);
    holms::HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Raise(3.0f, 4.0f);
    Step();
    EXPECT_FLOAT_EQ(player->distortionFilter->distortionLevel, 0.7f);
    holms::HoldMomentSplineMarker::OnFoundHoldMoment.Raise(nullptr);
    // Before the moment was found, a hint of 1 would have given 0.7. Now the level must be 0 and
    // later hints must not bring it back.
    holms::HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Raise(3.0f, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(player->distortionFilter->distortionLevel, 0.0f);
}
