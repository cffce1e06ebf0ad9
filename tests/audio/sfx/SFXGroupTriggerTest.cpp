/*
 * Fires sound triggers at a group of two voices and checks which of the voices react. The fixture
 * builds the group over one clip, along with two transforms that can stand as the place of a
 * sound. Each test adds an audio manager when its case needs one, fires triggers from a shared
 * helper and then reads the result off the voices in the bank.
 */
#include <memory>

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/sfx/SFXGroupTrigger.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using holms::SFXEventType;
using holms::SFXGroupTrigger;

namespace
{
class SFXGroupTriggerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // With two voices, two plays can sound side by side, so a test can tell which one a later
        // action reached.
        engine::SoundBank::CreateSoundGroup("Hum", {{"1", clip.get()}, {"2", clip.get()}});
        here = engine::GameObject::Create("Here")->GetTransform();
        there = engine::GameObject::Create("There")->GetTransform();
    }

    static SFXGroupTrigger Trigger(SFXEventType action)
    {
        SFXGroupTrigger trigger;
        trigger.groupname = "Hum";
        trigger.action = action;
        trigger.playVolume = 0.5f;
        return trigger;
    }

    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("hum", 441000);
    engine::Transform* here = nullptr;
    engine::Transform* there = nullptr;
};
}  // namespace

TEST_F(SFXGroupTriggerTest, NothingHappensWithoutAnAudioManagerOrWhileSoundEffectsAreMuted)
{
    // No manager exists yet, so this play must come to nothing; the second half repeats it with a
    // manager that is muted.
    Trigger(SFXEventType::Play).Fire();
    EXPECT_FALSE(engine::SoundBank::GrabGroup("Hum")->GetVariations()[0]->IsPlaying());
    auto* manager = engine::GameObject::Create("Audio")->AddComponent<holms::AudioManager>();
    manager->SFXMuted(true);
    Trigger(SFXEventType::Play).FireWithTransform(here);
    EXPECT_FALSE(engine::SoundBank::GrabGroup("Hum")->GetVariations()[0]->IsPlaying());
}

TEST_F(SFXGroupTriggerTest, ActionsAtATransformReachOnlyTheVoicesPlayedForIt)
{
    engine::GameObject::Create("Audio")->AddComponent<holms::AudioManager>();
    Trigger(SFXEventType::Play).FireWithTransform(here);
    // Voice 0 is busy with the play for this transform, so the play without a transform lands on
    // voice 1 and stays 2D.
    Trigger(SFXEventType::Play).Fire();
    auto voices = engine::SoundBank::GrabGroup("Hum")->GetVariations();
    EXPECT_TRUE(voices[0]->IsFollowing());
    EXPECT_FLOAT_EQ(voices[0]->VarAudio()->GetVolume(), 0.5f);
    EXPECT_FALSE(voices[1]->Is3D());

    Trigger(SFXEventType::Pause).FireWithTransform(here);
    EXPECT_TRUE(voices[0]->VarAudio()->IsPaused());
    EXPECT_FALSE(voices[1]->VarAudio()->IsPaused());
    // Nothing was played for this other transform, so stopping there must leave voice 0 alone.
    Trigger(SFXEventType::Stop).FireWithTransform(there);
    EXPECT_TRUE(voices[0]->IsPlaying());
    SFXGroupTrigger fade = Trigger(SFXEventType::FadeOut);
    // Fired without a transform, the action reaches the whole group, including the voice that was
    // played for a transform.
    fade.Fire();
    EXPECT_FALSE(voices[0]->IsPlaying());  // a fade of 0 s stops at once
    EXPECT_FALSE(voices[1]->IsPlaying());
}
