/*
 * Tests how a holm's director picks music and ambience. Once "Loaded" fires, it takes the first
 * set that lists the current act and fades its track in on the controller; later act changes and
 * glitch time switch tracks without a fade. The end beacon fades everything out, and destruction
 * either clears the controllers or leaves them running for the next holm's director. The tests
 * share one ActManager, which starts in Act2, and advance time in steps of a sixtieth of a second.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/music/HolmMusicAndAmbience.h"
#include "audio/music/HolmWithSnapshotMusicAndAmbience.h"
#include "audio/music/OutroStartSnapshotMusic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "flow/levels/ActManager.h"
#include "interaction/beacons/EndBeacon.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/audio/PlaylistTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::PlaylistController;
using engine::SoundBank;
using holms::Act;
using holms::HolmMusicAndAmbience;

namespace
{
// Gives the tests two playlists, their controllers, an ActManager and a record of the fade-outs
// that the director announces.
class HolmMusicAndAmbienceTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        MakePlaylist("HolmMusic", {"A", "B", "Glitch", "Snap"});
        MakePlaylist("HolmAmbience", {"Wind", "Rain"});
        music = SoundBank::CreatePlaylistController("PlaylistControllerHolmMusic");
        ambience = SoundBank::CreatePlaylistController("PlaylistControllerHolmAmbience");
        SoundBank::CreateCustomEvent("Loaded");
        acts = engine::GameObject::Create("Acts")->AddComponent<holms::ActManager>();
        // Act2 is listed by both music sets of CreateDirector, which is what makes the order of
        // the sets matter.
        acts->SetAct(Act::Act2);
        // Records the length of each announced fade-out, so that a test can tell one fade from
        // two. The subscription is kept in a member to last as long as the fixture.
        fades = HolmMusicAndAmbience::OnFadeOutSound.Subscribe([this](float seconds)
                                                               { fadeEvents.push_back(seconds); });
    }

    void MakePlaylist(const std::string& name, const std::vector<std::string>& tracks)
    {
        audiotest::MakePlaylist(clips, name, tracks);
    }

    // Configures the director while its object is inactive and activates it last, so the event
    // name, the sets and the flags are in place when it starts to listen. The type parameter lets
    // the snapshot variant share the same sets.
    template <class T = HolmMusicAndAmbience>
    T* CreateDirector(bool dontStopOnDestroy = false)
    {
        engine::GameObject* object = engine::GameObject::Create("Director");
        object->SetActive(false);
        T* director = object->AddComponent<T>();
        director->soundGroupLoadedEventName = "Loaded";
        // The sets overlap on purpose. Act1 and Act2 give "A", because the search stops at the
        // first match; "B" is reached only from Act3.
        director->musicSets = {{{Act::Act1, Act::Act2}, "A"}, {{Act::Act2, Act::Act3}, "B"}};
        director->ambienceSets = {{{Act::Act2}, "Wind"}, {{Act::Act3}, "Rain"}};
        // Lists Act1 only, so glitch time during Act2 finds no matching glitch set.
        director->glitchSets = {{{Act::Act1}, "B"}};
        director->musicFadeInTime = 2.0f;
        director->dontStopOnDestroy = dontStopOnDestroy;
        object->SetActive(true);
        return director;
    }

    static void Loaded() { SoundBank::FireCustomEvent("Loaded", nullptr); }

    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    PlaylistController* music = nullptr;
    PlaylistController* ambience = nullptr;
    holms::ActManager* acts = nullptr;
    engine::Subscription fades;
    std::vector<float> fadeEvents;
};
}  // namespace

TEST_F(HolmMusicAndAmbienceTest, OnceTheSoundContentLoadsTheFirstMatchingSetsFadeIn)
{
    HolmMusicAndAmbience* director = CreateDirector();
    EXPECT_FALSE(music->HasPlaylist());
    Loaded();
    EXPECT_TRUE(director->isSoundGroupLoaded());
    EXPECT_EQ(music->PlaylistName(), "HolmMusic");
    EXPECT_EQ(music->CurrentTrackName(), "A");
    EXPECT_EQ(ambience->CurrentTrackName(), "Wind");
    EXPECT_FLOAT_EQ(music->GetFadeTarget(), 1.0f);
    // The music takes its 2 s from musicFadeInTime as set above. The ambience has 6 s without the
    // test setting it.
    EXPECT_FLOAT_EQ(music->GetFadeDuration(), 2.0f);
    EXPECT_FLOAT_EQ(ambience->GetFadeDuration(), 6.0f);
    EXPECT_EQ(music->CurrentPlaylist()->songTransitionType,
              engine::SongFadeInPosition::NewClipFromLastKnownPosition);
    // 120 steps of a sixtieth are 2 s, exactly the length of the music's fade-in.
    Step(120, 1.0 / 60.0);
    EXPECT_NEAR(music->GetPlaylistVolume(), 1.0f, 1e-5f);
}

TEST_F(HolmMusicAndAmbienceTest, GlitchTimeFallsBackToTheGlitchTrackAndLaterChangesAreTriggersWithoutAFade)
{
    HolmMusicAndAmbience* director = CreateDirector();
    // With this flag a track change keeps the playing position: 180 steps put "A" at 3 s, and
    // "Glitch" has to go on from there.
    director->syncMusicTimes = true;
    Loaded();
    Step(180, 1.0 / 60.0);  // the music is at 3 s and fully in
    holms::AltTimeManager::OnEnabledGlitchTime.Raise();
    EXPECT_EQ(music->CurrentTrackName(), "Glitch");
    EXPECT_NEAR(music->CurrentTrackTime(), 3.0f, 0.01f);  // synchronised clips
    EXPECT_FALSE(music->IsFading());
    EXPECT_FLOAT_EQ(music->GetPlaylistVolume(), 1.0f);
    // Passed as a variable and compared afterwards: the director reacts to the event but must
    // leave the end time at 12.
    float endTime = 12.0f;
    holms::AltTimeManager::OnDisabledGlitchTime.Raise(5.0f, endTime);
    EXPECT_FLOAT_EQ(endTime, 12.0f);
    EXPECT_EQ(music->CurrentTrackName(), "A");
    // Ambience does not follow glitch time: it was triggered once.
    EXPECT_EQ(ambience->GetTriggerCount(), 1);
    acts->SetAct(Act::Act3);
    EXPECT_EQ(music->CurrentTrackName(), "B");
    EXPECT_EQ(ambience->CurrentTrackName(), "Rain");
    // No set lists Act5, so both controllers end up without a current track instead of keeping the
    // old one.
    acts->SetAct(Act::Act5);
    EXPECT_TRUE(music->CurrentTrackName().empty());
    EXPECT_TRUE(ambience->CurrentTrackName().empty());
}

TEST_F(HolmMusicAndAmbienceTest, TheEndBeaconFadesEverythingOnceAndTheOutroFadesNoMore)
{
    HolmMusicAndAmbience* director = CreateDirector();
    director->fadeOnLevelOutro = true;
    // Differs from the beacon's 3 s, so a second fade-out by the outro would show up as another
    // entry in fadeEvents.
    director->levelOutroFadeDuration = 1.0f;
    // 100000 samples at 1000 a second last 100 s, so the hum cannot end by itself during the test.
    // If it stops, the fade stopped it.
    std::unique_ptr<engine::AudioClip> hum = std::make_unique<engine::AudioClip>("hum", 100000, 1000);
    SoundBank::CreateSoundGroup("Hum", {{"1", hum.get()}});
    auto voice = SoundBank::PlaySound("Hum");
    Loaded();
    // 2.5 s, enough for the music's fade-in to be complete before the beacon starts.
    Step(150, 1.0 / 60.0);
    holms::EndBeacon::OnEndBeaconSequenceStarted.Raise();
    EXPECT_EQ(fadeEvents, std::vector<float>{3.0f});
    EXPECT_FLOAT_EQ(music->GetFadeTarget(), 0.0f);
    EXPECT_FLOAT_EQ(ambience->GetFadeDuration(), 3.0f);
    acts->SetAct(Act::LevelOuttro);
    EXPECT_EQ(fadeEvents.size(), 1u);
    EXPECT_EQ(music->CurrentTrackName(), "A");  // nothing is played after the fade-out
    // 181 steps are just over 3 s, one frame more than the fade needs.
    Step(181, 1.0 / 60.0);
    EXPECT_FALSE(voice->ActingVariation->IsPlaying());
    EXPECT_FLOAT_EQ(music->GetPlaylistVolume(), 0.0f);
}

TEST_F(HolmMusicAndAmbienceTest, TheSnapshotVariantBringsItsMusicBackAfterTheFadeWhateverTheAct)
{
    auto* director = CreateDirector<holms::HolmWithSnapshotMusicAndAmbience>();
    // The snapshot track has no acts listed: it is asked for directly and not found by matching
    // the act.
    director->snapshotMusic = {{}, "Snap"};
    Loaded();
    director->OnEndBeaconSequenceStarted();
    // More than the 3 s of the beacon's fade, so the music is brought back from silence and not
    // from the middle of a fade.
    Step(200, 1.0 / 60.0);
    engine::GameObject::Create("Outro")->AddComponent<holms::OutroStartSnapshotMusic>()->StartSnapshotMusic();
    EXPECT_FALSE(director->hasFadedOutAudio);
    EXPECT_EQ(music->CurrentTrackName(), "Snap");
    EXPECT_FLOAT_EQ(music->GetFadeTarget(), 1.0f);
    EXPECT_FLOAT_EQ(music->GetFadeDuration(), 2.0f);
    // Act3 would normally choose "B", but the snapshot's music holds against act changes.
    acts->SetAct(Act::Act3);
    EXPECT_EQ(music->CurrentTrackName(), "Snap");
}

TEST_F(HolmMusicAndAmbienceTest, TheNextHolmAdoptsTheRunningTrackAndRetriggersOnlyForAnotherSet)
{
    // With dontStopOnDestroy set, the first director leaves its playlist playing on the controller
    // when it goes.
    HolmMusicAndAmbience* first = CreateDirector(true);
    Loaded();
    Step(150, 1.0 / 60.0);
    engine::Object::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(music->PlaylistName(), "HolmMusic");
    EXPECT_TRUE(music->IsTrackPlaying());
    const int triggers = music->GetTriggerCount();

    HolmMusicAndAmbience* second = CreateDirector();
    Loaded();
    // The second director finds the running track "A" in its own musicSets and adopts that entry
    // as current. The unchanged trigger count shows that the track was not restarted.
    EXPECT_EQ(second->currentMusicSet, &second->musicSets[0]);
    EXPECT_EQ(music->GetTriggerCount(), triggers);
    acts->SetAct(Act::Act3);
    EXPECT_EQ(music->CurrentTrackName(), "B");
    // The switch to "B" is immediate, at full volume: the fade-in belongs to the first start and
    // not to later changes.
    EXPECT_FALSE(music->IsFading());
    EXPECT_FLOAT_EQ(music->GetPlaylistVolume(), 1.0f);

    // Without the carry-over flag, leaving stops and clears both controllers.
    engine::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_FALSE(music->HasPlaylist());
    EXPECT_FALSE(ambience->HasPlaylist());
    EXPECT_FALSE(music->IsTrackPlaying());
}

TEST_F(HolmMusicAndAmbienceTest, WithoutItsEventTheDirectorWarnsAndStartsWhenAnActChangeFindsThePlaylists)
{
    HolmMusicAndAmbience* director = CreateDirector();
    // Names an event that the sound bank does not know, so the director can never be told that its
    // content is loaded.
    director->soundGroupLoadedEventName = "NeverDefined";
    engine::test::LogCapture log;
    SoundBank::CheckReceiversForIllegalEvents();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "Director waits for the soundGroupLoaded event 'NeverDefined', which the sound bank "
                     "does not define"));
    // The act change makes the director look for the playlists itself. They exist, so it counts as
    // loaded from here on and plays the set for Act3.
    acts->SetAct(Act::Act3);
    EXPECT_TRUE(director->isSoundGroupLoaded());
    EXPECT_EQ(music->CurrentTrackName(), "B");
    EXPECT_EQ(director->GetAllEvents().size(), 1u);
    engine::Object::Destroy(director->GetGameObject());
    Step();
    // Destruction has to take the director off the sound bank's list of receivers, which would
    // otherwise still refer to a dead object.
    EXPECT_FALSE(SoundBank::HasCustomEventReceiver(director));
}
