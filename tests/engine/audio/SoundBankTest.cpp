/*
 * Tests the sound bank through its static calls: playing, stopping, fading, muting and delaying
 * voices, delivering custom events and keeping the voice log. The fixture gives each test one
 * group, "Door", whose two voices differ in volume and pitch, so a test can fill the group and
 * tell which voice it got. Plays return an optional whose ActingVariation is the voice to inspect.
 * Tests advance time with Step, so fades, delays and clip ends are checked after a counted number
 * of frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ICustomEventReceiver.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundBankPlaylists.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::SoundBank;
using engine::SoundGroupVariation;

namespace
{
class SoundBankTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A row gives name, clip, pitch and volume: Door1 has pitch 1 and volume 0.5, Door2 pitch
        // -1 and volume 1. Many expected values below are products of these numbers, so changing a
        // row changes them too.
        SoundBank::CreateSoundGroup("Door",
                                    {{"Door1", clip.get(), 1.0f, 0.5f}, {"Door2", clip.get(), -1.0f, 1.0f}});
    }

    engine::Transform* Place(const engine::Vector3& position)
    {
        engine::Transform* transform = engine::GameObject::Create("Emitter")->GetTransform();
        transform->SetPosition(position);
        return transform;
    }

    // The group is handed a bare pointer to this clip, so the fixture has to own it. GoogleTest
    // runs TearDown before it destroys the fixture, which keeps the clip alive until then.
    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("Slam", 44100);
};

// Receives a single event, the one named by wanted, which drives both its subscription answer and
// its check. The check logs "missing <name>" while the bank does not define that event, so a test
// can see from the log that the receiver was asked.
class Listener : public engine::Behaviour, public engine::ICustomEventReceiver
{
public:
    void CheckForIllegalCustomEvents() override
    {
        if (!SoundBank::CustomEventExists(wanted))
            SoundBank::LogWarning("missing " + wanted);
    }
    void ReceiveEvent(const std::string& name, const engine::Vector3& origin) override
    {
        received.push_back(name);
        lastOrigin = origin;
    }
    bool SubscribesToEvent(const std::string& name) override { return name == wanted; }
    void RegisterReceiver() override { SoundBank::AddCustomEventReceiver(this, GetTransform()); }
    void UnregisterReceiver() override { SoundBank::RemoveCustomEventReceiver(this); }
    std::vector<engine::CustomEventToReceive> GetAllEvents() override { return {{wanted}}; }

    std::string wanted = "Loaded";
    std::vector<std::string> received;
    engine::Vector3 lastOrigin{0.0f, 0.0f, 0.0f};
};
}  // namespace

TEST_F(SoundBankTest, PlaysTakeTheFirstFreeVoiceUntilEveryVoiceIsBusy)
{
    // Two voices serve three plays: the third returns an empty optional instead of cutting off a
    // busy voice.
    auto first = SoundBank::PlaySound("Door", 0.8f);
    auto second = SoundBank::PlaySound("Door", 1.0f, 2.0f);
    auto third = SoundBank::PlaySound("Door");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(third.has_value());
    EXPECT_EQ(first->ActingVariation->GetName(), "Door1");
    EXPECT_EQ(second->ActingVariation->GetName(), "Door2");
    // The start volume multiplies the voice's own volume; a given pitch replaces the configured one.
    EXPECT_FLOAT_EQ(first->ActingVariation->VarAudio()->GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(second->ActingVariation->VarAudio()->GetPitch(), 2.0f);
    // Playing at pitch 2 leaves the configured -1 readable as the original pitch.
    EXPECT_FLOAT_EQ(second->ActingVariation->GetOriginalPitch(), -1.0f);
    EXPECT_FALSE(SoundBank::PlaySound("Window").has_value());
}

TEST_F(SoundBankTest, ThreeDimensionalSoundsEitherStayWhereTheyStartedOrFollowTheirTransform)
{
    engine::Transform* emitter = Place({1.0f, 2.0f, 3.0f});
    auto placed = SoundBank::PlaySound3DAtTransform("Door", emitter);
    auto following = SoundBank::PlaySound3DFollowTransform("Door", emitter);
    ASSERT_TRUE(placed && following);
    emitter->SetPosition({5.0f, 0.0f, 0.0f});
    // The frame lets the following voice catch up with the emitter; the placed one must still sit
    // at (1, 2, 3) afterwards.
    Step();
    EXPECT_EQ(placed->ActingVariation->GetTransform()->GetPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(following->ActingVariation->GetTransform()->GetPosition(), engine::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_TRUE(following->ActingVariation->IsFollowing());
}

TEST_F(SoundBankTest, GroupOperationsReachOnlyTheVoicesPlayedForTheirTransform)
{
    engine::Transform* left = Place({-1.0f, 0.0f, 0.0f});
    engine::Transform* right = Place({1.0f, 0.0f, 0.0f});
    auto a = SoundBank::PlaySound3DAtTransform("Door", left);
    auto b = SoundBank::PlaySound3DAtTransform("Door", right);
    // Both voices belong to the same group, so this stop has to tell them apart by the transform
    // they were played for.
    SoundBank::StopSoundGroupOfTransform(left, "Door");
    EXPECT_FALSE(a->ActingVariation->IsPlaying());
    EXPECT_TRUE(b->ActingVariation->IsPlaying());
    SoundBank::StopAllOfSound("Door");
    EXPECT_FALSE(b->ActingVariation->IsPlaying());
}

TEST_F(SoundBankTest, AFadeOutLowersTheVoiceInRealTimeAndThenStopsIt)
{
    auto voice = SoundBank::PlaySound("Door", 1.0f, std::nullopt, 0.0f, "Door2");
    ASSERT_TRUE(voice);
    SoundBank::FadeOutAllOfSound("Door", 1.0f);
    // 30 frames of 1/60 s are half of the one-second fade, so the fraction falls from 1 to 0.5;
    // the tolerance absorbs rounding.
    Step(30, 1.0 / 60.0);
    EXPECT_NEAR(voice->ActingVariation->GetVolumeFraction(), 0.5f, 1e-4f);
    // 30 + 31 = 61 frames pass the end of the fade by one, so rounding cannot leave it just short.
    Step(31, 1.0 / 60.0);
    EXPECT_FALSE(voice->ActingVariation->IsPlaying());
}

TEST_F(SoundBankTest, MutingSilencesVoicesButVolumeAdjustmentsKeepTheirFraction)
{
    auto voice = SoundBank::PlaySound("Door", 1.0f, std::nullopt, 0.0f, "Door2");
    SoundBank::SetMixerMuted(true);
    EXPECT_FLOAT_EQ(voice->ActingVariation->VarAudio()->GetVolume(), 0.0f);
    // The adjustment arrives while the mixer is muted and must be remembered: after unmuting, the
    // source volume is this fraction times Door2's own volume, 0.25 × 1.
    voice->ActingVariation->AdjustVolume(0.25f);
    SoundBank::SetMixerMuted(false);
    EXPECT_FLOAT_EQ(voice->ActingVariation->VarAudio()->GetVolume(), 0.25f);
}

TEST_F(SoundBankTest, ADelayedVoiceCountsAsPlayingAndStartsItsSourceWhenTheDelayIsOver)
{
    auto voice = SoundBank::PlaySound("Door", 1.0f, std::nullopt, 0.5f);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->ActingVariation->IsPlaying());
    EXPECT_EQ(voice->ActingVariation->VarAudio()->GetPlayCount(), 0);
    // A delay of 0.5 s is 30 frames of 1/60 s; the 31st makes sure it has passed.
    Step(31, 1.0 / 60.0);
    EXPECT_EQ(voice->ActingVariation->VarAudio()->GetPlayCount(), 1);
}

TEST_F(SoundBankTest, GroupsLeaveTheBankWithTheirObject)
{
    EXPECT_EQ(SoundBank::RuntimeSoundGroupNames(), std::vector<std::string>{"Door"});
    // The group sits on a game object, and destroying that object is enough to remove it from both
    // the lookup and the list of names. The checks wait one frame, so the removal need not be
    // immediate.
    engine::Object::Destroy(SoundBank::GrabGroup("Door")->GetGameObject());
    Step();
    EXPECT_FALSE(SoundBank::SoundGroupExists("Door"));
    EXPECT_TRUE(SoundBank::RuntimeSoundGroupNames().empty());
}

TEST_F(SoundBankTest, CustomEventsReachLiveSubscribersOnceAndUndefinedEventsNobody)
{
    auto* listener = engine::GameObject::Create("Director")->AddComponent<Listener>();
    listener->RegisterReceiver();
    // Registering twice must not deliver twice; the single "Loaded" entry expected below depends
    // on it.
    listener->RegisterReceiver();
    engine::test::LogCapture log;
    SoundBank::CheckReceiversForIllegalEvents();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing Loaded"));

    SoundBank::FireCustomEvent("Loaded", Place({0.0f, 4.0f, 0.0f}));
    EXPECT_TRUE(listener->received.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Custom event 'Loaded' is not defined"));

    SoundBank::CreateCustomEvent("Loaded");
    SoundBank::CreateCustomEvent("Other");
    SoundBank::FireCustomEvent("Loaded", Place({0.0f, 4.0f, 0.0f}));
    // Other is defined but not wanted, so SubscribesToEvent keeps it out of the received list.
    SoundBank::FireCustomEvent("Other", nullptr);
    EXPECT_EQ(listener->received, std::vector<std::string>{"Loaded"});
    EXPECT_EQ(listener->lastOrigin, engine::Vector3(0.0f, 4.0f, 0.0f));

    // The listener goes without calling UnregisterReceiver, so the bank has to cope with a
    // registered receiver that no longer exists.
    engine::Object::Destroy(listener->GetGameObject());
    Step();
    EXPECT_NO_FATAL_FAILURE(SoundBank::FireCustomEvent("Loaded", nullptr));
}

// Sound content that announces itself: the event exists as soon as the content wakes (so the receivers'
// check finds it), and it is fired once the content starts, so receivers that register when they wake
// hear it wherever they sit in the scene.
TEST_F(SoundBankTest, PlaylistContentDefinesItsLoadedEventAndFiresItOnceItStarts)
{
    engine::GameObject* content = engine::GameObject::Create("Sound");
    content->GetTransform()->SetPosition({2.0f, 0.0f, 0.0f});
    content->SetActive(false);  // woken once its fields are in, as a scene load does
    auto* playlists = content->AddComponent<engine::SoundBankPlaylists>();
    playlists->customEventOnCreated = "Loaded";
    playlists->playlists.emplace_back().playlistName = "Map";
    // The object is still inactive, so its component has not woken and the bank knows nothing of
    // its fields yet.
    EXPECT_FALSE(SoundBank::CustomEventExists("Loaded"));
    content->SetActive(true);
    EXPECT_TRUE(SoundBank::CustomEventExists("Loaded")) << "defined when the content wakes";
    EXPECT_NE(SoundBank::GrabPlaylist("Map", false), nullptr);
    auto* listener = engine::GameObject::Create("Director")->AddComponent<Listener>();
    listener->RegisterReceiver();  // a receiver that woke after the content
    EXPECT_TRUE(listener->received.empty());
    Step();
    EXPECT_EQ(listener->received, std::vector<std::string>{"Loaded"});
    EXPECT_EQ(listener->lastOrigin, engine::Vector3(2.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(listener->received.size(), 1u) << "fired once";

    // Content that names no event defines and fires none.
    auto* quiet = engine::GameObject::Create("Quiet")->AddComponent<engine::SoundBankPlaylists>();
    (void)quiet;
    // Firing an undefined event logs a warning, so an empty log and an unchanged count together
    // show that the quiet content fired nothing.
    engine::test::LogCapture log;
    Step();
    EXPECT_EQ(listener->received.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Describe();
}

TEST_F(SoundBankTest, TheVoiceLogRecordsEveryStartAndEveryWayAVoiceEnds)
{
    auto shortClip = std::make_unique<engine::AudioClip>("Tick", 2205);  // half as long as the fade
    SoundBank::CreateSoundGroup("Tick", {{"Tick1", shortClip.get()}});
    Step();
    // Creating groups and running an idle frame write no entries, so the rows compared below come
    // from the plays that follow.
    ASSERT_TRUE(SoundBank::GetVoiceLog().empty());

    SoundBank::PlaySoundAndForget("Door", 0.5f);      // Door1 at 0.5 × its own 0.5
    SoundBank::PlaySoundAndForget("Door", 1.0f);      // Door2
    SoundBank::PlaySoundAndForget("Tick", 1.0f);      // ends by itself
    SoundBank::StopAllOfSound("Door");                // both stopped
    auto again = SoundBank::PlaySound("Door", 1.0f);  // Door1 again
    SoundBank::FadeOutAllOfSound("Door", 0.1f);       // fades out in real time
    // Twelve frames, 0.2 s, cover both endings: the tick lasts 2205 / 44100 = 0.05 s, about three
    // frames, and the fade 0.1 s, about six. That fixes their order in the log.
    Step(12, 1.0 / 60.0);
    ASSERT_TRUE(again);
    SoundBank::PlaySound("Door", 1.0f, std::nullopt, 0.0f, "Door2");
    engine::Object::Destroy(SoundBank::GrabGroup("Door")->GetGameObject());  // torn down while playing
    Step();
    SoundBank::PlaySoundAndForget("Missing");  // plays nothing, logs nothing

    // One row per log entry; started is false for an end, whatever caused it. An end repeats the
    // volume of its start: the faded Door1 ends with 1 × 0.5 = 0.5, not with the level the fade
    // had reached.
    struct Expected
    {
        bool started;
        const char* group;
        const char* variation;
        float volume;
    };
    const Expected expected[] = {
        {true, "Door", "Door1", 0.25f},  {true, "Door", "Door2", 1.0f},  {true, "Tick", "Tick1", 1.0f},
        {false, "Door", "Door1", 0.25f}, {false, "Door", "Door2", 1.0f}, {true, "Door", "Door1", 0.5f},
        {false, "Tick", "Tick1", 1.0f},  {false, "Door", "Door1", 0.5f}, {true, "Door", "Door2", 1.0f},
        {false, "Door", "Door2", 1.0f},
    };
    const std::vector<engine::VoiceLogEntry>& log = SoundBank::GetVoiceLog();
    // The loop runs to the log's length, so a log longer than the table must stop the test before
    // it reads past the array.
    ASSERT_EQ(log.size(), std::size(expected));
    for (size_t i = 0; i < log.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].started, expected[i].started);
        EXPECT_EQ(log[i].group, expected[i].group);
        EXPECT_EQ(log[i].variation, expected[i].variation);
        EXPECT_FLOAT_EQ(log[i].volume, expected[i].volume);
    }
    EXPECT_LT(log[5].frame, log[6].frame) << "the tick plays to its end frames later";
    EXPECT_LT(log[6].frame, log[7].frame) << "and the fade ends after it";
}
