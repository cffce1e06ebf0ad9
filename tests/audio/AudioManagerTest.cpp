/*
 * Runs an audio manager against a real mixer and checks what reaches the mixer's exposed
 * parameters and snapshot blend. Saved volumes flow from the player's preferences through the
 * manager into a master level and two group levels, and are read back as the product of master and
 * group. Snapshot fades live in the manager's list of transitions, which advance as frames are
 * stepped and hand the mixer their weights. Tests share one pattern: create the manager, change a
 * preference or call the manager, step some frames, then read the mixer. Expected weights and
 * times rest on a frame of 1/60 s.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/AudioUtility.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/physics/PhysicMaterial.h"
#include "flow/Progression.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::AudioManager;
using holms::Progression;
using holms::VolumeType;
using State = holms::AudioManager::SnapshotTransition::TransitionState;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

class AudioManagerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first; the parameters are then exposed before a test creates a
        // manager, because Db can read only a parameter the mixer exposes.
        EngineTest::SetUp();
        for (const char* name :
             {"MusicVolume", "SfxVolume", "MasterVolume", "EQBoostLowRange", "EQDuckHighRange"})
            mixer->AddExposedParameter(name, 0.0f);
    }

    AudioManager* CreateManager(engine::AudioMixer* withMixer)
    {
        engine::GameObject* object = engine::GameObject::Create("Audio");
        // The object stays inactive while the mixer is assigned, so the component first becomes
        // active with its mixer, or the lack of one, already in place. Adding it to an active
        // object would start it before the field is set.
        object->SetActive(false);
        auto* manager = object->AddComponent<AudioManager>();
        manager->mainMixer.Reset(withMixer);
        object->SetActive(true);
        return manager;
    }

    float Db(const std::string& parameter) const
    {
        float value = 0.0f;
        // A parameter that is not exposed fails the test by name here, instead of passing silently
        // as the 0 dB the value starts with.
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
        return value;
    }

    holms::GamePreferences& Preferences() { return Progression::activePlayerData().gamePreferences; }

    // Being a fixture member, the mixer outlives the test body and TearDown, so a manager still in
    // the scene then does not refer to a destroyed mixer.
    std::unique_ptr<engine::AudioMixer> mixer = std::make_unique<engine::AudioMixer>();
};
}  // namespace

TEST_F(AudioManagerTest, TheSavedVolumesBalanceTheMixerEveryFrame)
{
    struct Case
    {
        float sfx;
        float music;
        float masterDb;
        float sfxDb;
        float musicDb;
        float sfxReadBack;
        float musicReadBack;
    };
    // The master takes the louder of the two volumes and each group holds its ratio to that. For
    // 0.8 and 0.2 the master is 20*log10(0.8) = -1.9382 dB, effects sit at 0 dB, and music at
    // 0.2/0.8 = 0.25, which is -12.0412 dB. When both are zero the master alone carries the
    // silence at -80 dB, and the groups stay at 0 dB. Silence reads back as 0.0001, the linear
    // value of -80 dB.
    const Case cases[] = {
        {0.5f, 1.0f, 0.0f, -6.0206f, 0.0f, 0.5f, 1.0f},  {0.8f, 0.2f, -1.9382f, 0.0f, -12.0412f, 0.8f, 0.2f},
        {0.7f, 0.7f, -3.098f, 0.0f, 0.0f, 0.7f, 0.7f},   {0.0f, 0.0f, -80.0f, 0.0f, 0.0f, 0.0001f, 0.0001f},
        {0.0f, 1.0f, 0.0f, -80.0f, 0.0f, 0.0001f, 1.0f},
    };
    AudioManager* manager = CreateManager(mixer.get());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.sfx << " / " << c.music);
        Preferences().SoundVolume(c.sfx);
        Preferences().MusicVolume(c.music);
        Step();
        EXPECT_NEAR(Db("MasterVolume"), c.masterDb, 1e-3f);
        EXPECT_NEAR(Db("SfxVolume"), c.sfxDb, 1e-3f);
        EXPECT_NEAR(Db("MusicVolume"), c.musicDb, 1e-3f);
        EXPECT_NEAR(manager->sfxVolume(), c.sfxReadBack, 1e-5f);
        EXPECT_NEAR(manager->musicVolume(), c.musicReadBack, 1e-5f);
    }
    // A level written straight to the mixer lasts until the next frame.
    mixer->SetFloat("MasterVolume", 6.0f);
    Step();
    EXPECT_FLOAT_EQ(Db("MasterVolume"), 0.0f);
}

TEST_F(AudioManagerTest, SettingAVolumeBalancesAtOnceAndSavesOnlyAChange)
{
    AudioManager* manager = CreateManager(mixer.get());
    int changes = 0;
    // Counting starts once the manager exists, so the totals below cover only the changes made by
    // the calls in this test.
    engine::Subscription counting = Preferences().OnDataChanged.Subscribe([&] { ++changes; });
    manager->SetVolume(VolumeType::BOTH, 0.25f);
    EXPECT_FLOAT_EQ(Preferences().SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Preferences().MusicVolume(), 0.25f);
    // No frame has been stepped since the call, so these reads show that the mixer was balanced
    // inside SetVolume itself.
    EXPECT_NEAR(manager->GetVolume(VolumeType::MUSIC), 0.25f, 1e-5f);
    EXPECT_NEAR(manager->GetVolume(VolumeType::SFX), 0.25f, 1e-5f);
    // BOTH writes two preferences, each raising its own change event. Repeating 0.25 for effects
    // raises none, and the later music-only write brings the total to three.
    EXPECT_EQ(changes, 2);
    manager->sfxVolume(0.25f);
    EXPECT_EQ(changes, 2);
    manager->SetVolume(VolumeType::MUSIC, 1.0f);
    EXPECT_FLOAT_EQ(Preferences().SoundVolume(), 0.25f);
    EXPECT_EQ(changes, 3);
}

TEST_F(AudioManagerTest, CreationHandsTheGroupLevelsBackAndStartsFromTheSavedVolumes)
{
    // These levels differ from what the saved volumes call for, so the values read after creation
    // must have been written by the manager and cannot be left over.
    mixer->SetFloat("MusicVolume", -30.0f);
    mixer->SetFloat("SfxVolume", -30.0f);
    Preferences().SoundVolume(0.0f);
    Preferences().MusicVolume(1.0f);
    AudioManager* manager = CreateManager(mixer.get());
    EXPECT_FALSE(manager->EnableEQ());
    EXPECT_FLOAT_EQ(Db("EQBoostLowRange"), -80.0f);
    EXPECT_FLOAT_EQ(Db("EQDuckHighRange"), -80.0f);
    // A saved silence reads back as the floor, not as 0, so sound effects are not muted.
    EXPECT_FALSE(manager->SFXMuted());
    EXPECT_NEAR(Db("SfxVolume"), -80.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Db("MasterVolume"), 0.0f);
    // The manager holds one progression callback while it exists. Destroying it must release that
    // callback and clear the instance, which is checked after a frame has passed.
    EXPECT_EQ(Progression::CallbackCount(), 1u);
    engine::Object::Destroy(manager->GetGameObject());
    Step();
    EXPECT_EQ(Progression::CallbackCount(), 0u);
    EXPECT_EQ(AudioManager::instance(), nullptr);
}

TEST_F(AudioManagerTest, OnlySoundEffectsCanBeMuted)
{
    AudioManager* manager = CreateManager(mixer.get());
    // BOTH reads as not muted even while effects are muted, and muting MUSIC leaves the sound bank
    // alone. Muting BOTH therefore acts through its effects part.
    EXPECT_FALSE(manager->IsMute(VolumeType::BOTH));
    manager->SetMuted(VolumeType::MUSIC, true);
    EXPECT_FALSE(engine::SoundBank::GetMixerMuted());
    manager->SetMuted(VolumeType::BOTH, true);
    EXPECT_TRUE(engine::SoundBank::GetMixerMuted());
    EXPECT_TRUE(manager->IsMute(VolumeType::SFX));
    EXPECT_FALSE(manager->IsMute(VolumeType::BOTH));
}

TEST_F(AudioManagerTest, ASecondSnapshotSendsTheFirstOutFromTheStartOfItsOwnFade)
{
    AudioManager* manager = CreateManager(mixer.get());
    engine::AudioMixerSnapshot* a = mixer->AddSnapshot("A");
    engine::AudioMixerSnapshot* b = mixer->AddSnapshot("B");
    manager->TransitionToSnapshot(a, 1.0f);
    // Thirty frames of 1/60 s are half of the one-second fade, hence a weight of 0.5.
    Step(30);
    EXPECT_NEAR(manager->transitions[0]->weight, 0.5f, 1e-4f);
    manager->TransitionToSnapshot(b, 2.0f);
    EXPECT_EQ(manager->targetSnapshot(), b);
    Step();
    // The first snapshot was only half in, yet its way out starts from full weight and takes the
    // new two seconds. One frame moves each weight by (1/60)/2, about 0.0083, so the pair stands
    // near 0.9917 and 0.0083.
    EXPECT_NEAR(manager->transitions[0]->weight, 1.0f - kFrame / 2.0f, 1e-5f);
    EXPECT_NEAR(manager->transitions[1]->weight, kFrame / 2.0f, 1e-5f);
    ASSERT_EQ(mixer->GetBlendSnapshots().size(), 2u);
    EXPECT_EQ(mixer->GetBlendSnapshots()[0].Get(), a);
    EXPECT_EQ(mixer->GetBlendSnapshots()[1].Get(), b);
    // The manager does the fading itself and passes the current weights with a transition time of
    // zero, so the mixer adds no fade of its own on top.
    EXPECT_FLOAT_EQ(mixer->GetLastTransitionTime(), 0.0f);
    // With the frame already stepped this makes 126 frames, or 2.1 s, just past the two-second
    // fade. The finished snapshot then drops out of the blend.
    Step(125);
    EXPECT_EQ(manager->transitions[0]->currentState, State::Off);
    EXPECT_EQ(manager->transitions[1]->currentState, State::On);
    ASSERT_EQ(mixer->GetBlendSnapshots().size(), 1u);
    EXPECT_EQ(mixer->GetBlendSnapshots()[0].Get(), b);
    EXPECT_FLOAT_EQ(mixer->GetBlendWeights()[0], 1.0f);
}

TEST_F(AudioManagerTest, AskingForTheSnapshotThatIsOnStillSendsTheOthersOut)
{
    AudioManager* manager = CreateManager(mixer.get());
    engine::AudioMixerSnapshot* a = mixer->AddSnapshot("A");
    engine::AudioMixerSnapshot* b = mixer->AddSnapshot("B");
    manager->TransitionToSnapshot(a, 0.0f);
    Step();
    EXPECT_EQ(manager->transitions[0]->currentState, State::On);
    EXPECT_FLOAT_EQ(manager->transitions[0]->weight, 1.0f);
    manager->TransitionToSnapshot(b, 1.0f);
    manager->transitions[0]->TransitionIn(5.0f);  // coming back in, while B comes in too
    // A is already on its way in, so this request leaves its five-second fade untouched. The zero
    // duration applies to B, which is sent out.
    manager->TransitionToSnapshot(a, 0.0f);
    EXPECT_EQ(manager->transitions[0]->currentState, State::TransitionIn);
    EXPECT_FLOAT_EQ(manager->transitions[0]->transitionDuration, 5.0f);
    EXPECT_EQ(manager->transitions[1]->currentState, State::TransitionOut);
    // A zero-length fade out ends in one frame, and the snapshot leaves the blend in that frame.
    Step();
    EXPECT_EQ(manager->transitions[1]->currentState, State::Off);
    ASSERT_EQ(mixer->GetBlendSnapshots().size(), 1u);
    // Asking for A again reused its entry, and B keeps its own after going Off, so the list grows
    // per snapshot and not per request.
    EXPECT_EQ(manager->transitions.size(), 2u);
}

TEST_F(AudioManagerTest, WithoutAMixerLevelsReadZeroAndTheFrameStillRuns)
{
    AudioManager* manager = CreateManager(nullptr);
    // The snapshot comes from the fixture's mixer, although the manager itself was given none; it
    // is still recorded and stepped.
    manager->TransitionToSnapshot(mixer->AddSnapshot("A"), 1.0f);
    Step(3);
    EXPECT_FLOAT_EQ(manager->masterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->musicVolume(), 0.0f);
    EXPECT_EQ(manager->snapshots.size(), 1u);
    engine::test::LogCapture log;
    manager->TransitionToSnapshot(nullptr, 1.0f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "AudioManager.TransitionToSnapshot: no snapshot given"));
    // The null request is turned down with a warning and adds no transition; the one entry is from
    // the earlier call.
    EXPECT_EQ(manager->transitions.size(), 1u);
}

TEST_F(AudioManagerTest, TheEqualiserFollowsTheBuiltInSpeakerCheckedEveryTwoSeconds)
{
    AudioManager* manager = CreateManager(mixer.get());
    manager->EnableEQ(true);
    Step();
    // The first check comes in the first frame; this device never uses its built-in speaker.
    EXPECT_FALSE(manager->EnableEQ());
    EXPECT_FLOAT_EQ(Db("EQBoostLowRange"), -80.0f);
    manager->EnableEQ(true);
    // The first check fell in frame 1, so the next is due about 120 frames later. After 110 more
    // frames (1.83 s) the setting still stands; 15 further frames make 125 (2.08 s) and the check
    // has switched it off again.
    Step(110);
    EXPECT_TRUE(manager->EnableEQ());
    Step(15);
    EXPECT_FALSE(manager->EnableEQ());
}

TEST_F(AudioManagerTest, SurfaceSoundsAreTheFirstEntryOfTheMaterialElseTheFirstDefault)
{
    AudioManager* manager = CreateManager(mixer.get());
    engine::PhysicMaterial grass;
    engine::PhysicMaterial stone;
    engine::PhysicMaterial wood;
    // The entry without a material is the default. It sits ahead of Stone to show that meeting it
    // does not end the search, and grass appears twice to show that the earlier entry wins.
    manager->footstepPhysicsSoundMappings = {{engine::Ref<engine::PhysicMaterial>(&grass), "GrassA"},
                                             {{}, "Default"},
                                             {engine::Ref<engine::PhysicMaterial>(&grass), "GrassB"},
                                             {engine::Ref<engine::PhysicMaterial>(&stone), "Stone"}};
    EXPECT_EQ(manager->GetFootstepPhysicsSoundMapping(&grass)->forwardsFootstep, "GrassA");
    EXPECT_EQ(manager->GetFootstepPhysicsSoundMapping(&stone)->forwardsFootstep, "Stone");
    EXPECT_EQ(manager->GetFootstepPhysicsSoundMapping(&wood)->forwardsFootstep, "Default");
    EXPECT_EQ(manager->GetFootstepPhysicsSoundMapping(nullptr)->forwardsFootstep, "Default");

    // This table has no entry without a material, so a miss gives null. Callers must test the
    // result before using it.
    manager->jumpPhysicsSoundMapping = {{engine::Ref<engine::PhysicMaterial>(&stone), "Hop", "Thump"}};
    EXPECT_EQ(manager->GetJumpPhysicsSoundMapping(&stone)->land, "Thump");
    EXPECT_EQ(manager->GetJumpPhysicsSoundMapping(&wood), nullptr);
    EXPECT_EQ(manager->GetJumpPhysicsSoundMapping(nullptr), nullptr);
}
