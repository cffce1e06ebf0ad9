/*
 * Tests the music directors that frame the game: boot, intro, outro, credits and outro map, and
 * the cross-fade between two audio sources. The directors wait for the "Loaded" event before they
 * touch the shared music and ambience controllers, so a test creates a director, fires the event
 * and then raises game events or calls the director. Results are read from the controllers:
 * playlist, track, fade target and trigger count. The cross-fade test uses no controller and reads
 * the levels from a mixer of its own.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/music/CrossFadeAudioOnSceneChange.h"
#include "audio/music/IntroMusicAndAmbience.h"
#include "audio/music/IntroSFXEventPlayer.h"
#include "audio/music/OutroMapMusicAndAmbience.h"
#include "audio/music/OutroMusicAndAmbience.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "flow/GameStateManager.h"
#include "flow/levels/Credits.h"
#include "flow/scenes/AssetBundleSceneReference.h"
#include "flow/scenes/BootAudio.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/audio/PlaylistTestSupport.h"
#include "tests/support/EngineTest.h"

using engine::PlaylistController;
using engine::SoundBank;
using holms::GameStateManager;

namespace
{
// Holds the two controllers that the directors share. Playlists, controllers and the event are
// made in SetUp, because the directors look for them by name once a test fires "Loaded".
class FramingAudioTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        MakePlaylist("IntroMusic", {"Intro_Loop", "Intro_Cutscene_P1", "Part2"});
        MakePlaylist("IntroAmbience", {"Intro_Loop"});
        MakePlaylist("OutroMusic", {"Outro", "Credits"});
        MakePlaylist("OutroAmbience", {"Sea"});
        MakePlaylist("OutroMapMusic", {"MapMusic"});
        MakePlaylist("OutroMapAmbience", {"MapAmbience"});
        music = SoundBank::CreatePlaylistController("PlaylistControllerMusic");
        ambience = SoundBank::CreatePlaylistController("PlaylistControllerAmbience");
        SoundBank::CreateCustomEvent("Loaded");
    }

    // Adds the new clips to the fixture's own vector, which keeps them alive. The calls in SetUp
    // are also why tests can use clips[0] and clips[1] directly.
    void MakePlaylist(const std::string& name, const std::vector<std::string>& tracks)
    {
        audiotest::MakePlaylist(clips, name, tracks);
    }

    template <class T>
    T* Director()
    {
        // The director is tied to the "Loaded" event, so it leaves the playlists alone until
        // Loaded() is called.
        return audiotest::MakeDirector<T>("Loaded");
    }

    static void Loaded() { SoundBank::FireCustomEvent("Loaded", nullptr); }

    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    PlaylistController* music = nullptr;
    PlaylistController* ambience = nullptr;
};
}  // namespace

TEST_F(FramingAudioTest, TheBootLoopCarriesOnIntoTheIntroAndTheBootAudioGoes)
{
    // Held through a Ref because the object is destroyed during the test: the Ref then reads as
    // null, where a raw pointer would dangle.
    engine::Ref<holms::BootAudio> boot(engine::GameObject::Create("Boot")->AddComponent<holms::BootAudio>());
    holms::GameLoadingScreen::OnGlobalSceneLoaded.Raise();
    EXPECT_EQ(ambience->PlaylistName(), "IntroAmbience");
    EXPECT_EQ(ambience->CurrentTrackName(), "Intro_Loop");
    // The count is the reference for the check after the intro director has loaded. If it is still
    // 1 then, the ambience loop ran on without a restart.
    EXPECT_EQ(ambience->GetTriggerCount(), 1);

    // The end of loading is what removes the boot audio. The step lets the destruction take place
    // before the Ref is read.
    holms::GameLoadingScreen::OnLoadSceneFinished.Raise({});
    Step();
    EXPECT_EQ(boot.Get(), nullptr);

    Director<holms::IntroMusicAndAmbience>();
    Loaded();
    EXPECT_EQ(ambience->GetTriggerCount(), 1);  // the loop is not restarted
    EXPECT_EQ(ambience->CurrentTrackName(), "Intro_Loop");
    EXPECT_EQ(music->PlaylistName(), "IntroMusic");
    EXPECT_EQ(music->CurrentTrackName(), "Intro_Loop");
    EXPECT_FLOAT_EQ(music->GetPlaylistVolume(), 1.0f);
}

TEST_F(FramingAudioTest, TheIntroCutsceneTakesOverTheMusicForGoodAndFollowsItsTracks)
{
    auto* intro = Director<holms::IntroMusicAndAmbience>();
    GameStateManager::OnStateChanged.Raise(GameStateManager::State::Cine_Intro);  // before the content
    // The director notes the cutscene at once but cannot play yet. When the content arrives it
    // begins with the cutscene track and not with the loop.
    EXPECT_TRUE(intro->inCutscene);
    EXPECT_FALSE(music->HasPlaylist());
    Loaded();
    EXPECT_EQ(music->CurrentTrackName(), "Intro_Cutscene_P1");
    // Going back to the menu state must not bring the loop back over the cutscene's music.
    GameStateManager::OnStateChanged.Raise(GameStateManager::State::Menu_Start);
    EXPECT_EQ(music->CurrentTrackName(), "Intro_Cutscene_P1");

    auto* player = engine::GameObject::Create("Cutscene")->AddComponent<holms::IntroSFXEventPlayer>();
    player->ChangeMusic("Part2");
    EXPECT_EQ(music->CurrentTrackName(), "Part2");
    // Asking for the track that already plays must not trigger it again, so the count stays as it
    // was.
    const int triggers = music->GetTriggerCount();
    player->ChangeMusic("Part2");
    EXPECT_EQ(music->GetTriggerCount(), triggers);
    player->FadeMusic(3.0f);
    EXPECT_FLOAT_EQ(music->GetFadeTarget(), 0.0f);
    EXPECT_FLOAT_EQ(music->GetFadeDuration(), 3.0f);
    player->ChangeMusic("");
    EXPECT_FALSE(music->IsTrackPlaying());

    // Disabling the director, not only destroying it, clears the playlists from both controllers.
    intro->GetGameObject()->SetActive(false);
    EXPECT_FALSE(music->HasPlaylist());
    EXPECT_FALSE(ambience->HasPlaylist());
}

TEST_F(FramingAudioTest, TheIntroCutscenesSoundsPlayTheirGroups)
{
    auto* player = engine::GameObject::Create("Cutscene")->AddComponent<holms::IntroSFXEventPlayer>();
    // The lightning group name is a field that can be set per player, while LightGlobeForms is
    // found here without setting a name.
    player->lightning1 = "Thunder";
    SoundBank::CreateSoundGroup("Thunder", {{"1", clips[0].get()}});
    SoundBank::CreateSoundGroup("LightGlobeForms", {{"1", clips[0].get()}});
    player->SFXLightning1();
    player->SFXLightGlobeForms();
    EXPECT_TRUE(SoundBank::GrabGroup("Thunder")->GetVariations()[0]->IsPlaying());
    EXPECT_TRUE(SoundBank::GrabGroup("LightGlobeForms")->GetVariations()[0]->IsPlaying());
    // The sound is played flat, without a position in the world.
    EXPECT_FALSE(SoundBank::GrabGroup("Thunder")->GetVariations()[0]->Is3D());
}

TEST_F(FramingAudioTest, TheOutroPlaysWithoutAmbienceThenTheCreditsWhichFadeAsTheyStop)
{
    auto* outro = Director<holms::OutroMusicAndAmbience>();
    Loaded();
    EXPECT_EQ(ambience->PlaylistName(), "OutroAmbience");
    // The ambience playlist is assigned but no track is started, so the outro has music only.
    EXPECT_FALSE(ambience->IsTrackPlaying());
    EXPECT_EQ(outro->currentAmbience, std::string());
    EXPECT_EQ(music->CurrentTrackName(), "Outro");
    // The credits roll's own announcements drive the music.
    auto* credits = engine::GameObject::Create("Credits")->AddComponent<holms::Credits>();
    credits->CreditsStarted();
    EXPECT_TRUE(outro->isInCredits);
    EXPECT_EQ(music->CurrentTrackName(), "Credits");
    credits->CreditsStopping(3.0f);
    EXPECT_FLOAT_EQ(music->GetFadeTarget(), 0.0f);
    EXPECT_FLOAT_EQ(music->GetFadeDuration(), 3.0f);
    // The fade has only begun: its target is zero, but the track goes on until the fade is over.
    EXPECT_TRUE(music->IsTrackPlaying());

    // Once disabled, it no longer listens.
    outro->GetGameObject()->SetActive(false);
    // Cleared by hand, so that the flag could only become true again through a handler that is
    // still subscribed.
    outro->isInCredits = false;
    credits->CreditsStarted();
    EXPECT_FALSE(outro->isInCredits);
}

TEST_F(FramingAudioTest, ADirectorWhoseContentNeverLoadedLeavesTheControllersAlone)
{
    // Gives the controller a playlist without starting a track. A director that never saw its
    // event must neither play on it nor clear it when disabled, though a loaded one would do both.
    music->ChangePlaylist("IntroMusic", false);
    auto* outro = Director<holms::OutroMusicAndAmbience>();
    outro->OnCreditsStarted();
    EXPECT_FALSE(music->IsTrackPlaying());
    outro->GetGameObject()->SetActive(false);
    EXPECT_EQ(music->PlaylistName(), "IntroMusic");
}

TEST_F(FramingAudioTest, TheOutroMapsVolumesFollowTheirAnimatedFieldsEveryFrame)
{
    auto* map = Director<holms::OutroMapMusicAndAmbience>();
    Loaded();
    EXPECT_EQ(music->CurrentTrackName(), "MapMusic");
    EXPECT_EQ(ambience->CurrentTrackName(), "MapAmbience");
    // These are plain fields that an animation writes, so no setter tells the director of a
    // change. It copies them to the controllers during the step.
    map->musicVolume = 0.25f;
    map->ambienceVolume = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(music->GetPlaylistVolume(), 0.25f);
    EXPECT_FLOAT_EQ(ambience->GetPlaylistVolume(), 0.5f);
}

TEST_F(FramingAudioTest, ACrossFadeSwapsTheSourcesWhenTheOldOneHasFadedOut)
{
    auto mixer = std::make_unique<engine::AudioMixer>();
    // Both levels start at 0 dB, so a later reading of -40 can only have been written by the fade.
    mixer->AddExposedParameter("VolumeA", 0.0f);
    mixer->AddExposedParameter("VolumeB", 0.0f);
    engine::AudioMixerGroup* sideA = mixer->AddGroup("A");
    engine::AudioMixerGroup* sideB = mixer->AddGroup("B");
    engine::GameObject* object = engine::GameObject::Create("Music");
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::AudioSource>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::AudioSource>();
    a->SetOutputAudioMixerGroup(sideA);
    b->SetOutputAudioMixerGroup(sideB);
    auto* fade = object->AddComponent<holms::CrossFadeAudioOnSceneChange>();
    fade->musicSideA = a;
    fade->musicSideB = b;

    // With no current source yet, the first fade goes into side A, and the parameter of the
    // current side is that of B.
    EXPECT_EQ(fade->nextSource(), a);
    EXPECT_STREQ(fade->currentParameter(), "VolumeB");
    fade->CrossFadeIntoAudioClip(clips[0].get());
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->GetClip(), clips[0].get());

    int frames = 0;
    // The frame limit ends the loop if the fade never finishes; the frame count below then fails
    // instead of the test hanging.
    while (fade->isCrossFading && frames < 2000)
    {
        Step();
        ++frames;
        if (frames == 1)
        {
            float level = 0.0f;
            ASSERT_TRUE(mixer->GetFloat("VolumeA", level));
            // One frame moves the volume a sixtieth of the way from 0 to 1. The level follows one
            // minus the root of the remainder: sqrt(59/60) is about 0.9916, so the level is about
            // -40 + 40 * 0.0084 = -39.67 dB.
            const float expected = -40.0f + 40.0f * (1.0f - std::sqrt(1.0f - 1.0f / 60.0f));
            EXPECT_NEAR(level, expected, 1e-3f);
        }
    }
    // 0.00005 = (1 - 1/60)^n at about n = 589.
    EXPECT_NEAR(frames, 590, 2);
    EXPECT_EQ(fade->currentSource.Get(), a);
    // The volume ends at exactly 1, although closing a fixed share of the gap on each frame would
    // only approach it.
    EXPECT_FLOAT_EQ(fade->currentVolume, 1.0f);
    float levelA = 1.0f;
    float levelB = 1.0f;
    mixer->GetFloat("VolumeA", levelA);
    mixer->GetFloat("VolumeB", levelB);
    EXPECT_FLOAT_EQ(levelA, 0.0f);
    EXPECT_FLOAT_EQ(levelB, 0.0f);  // no source was heard before: no mixer to write its level to

    // The next fade goes the other way and stops the old side at its end.
    fade->CrossFadeIntoAudioClip(clips[1].get());
    EXPECT_TRUE(b->IsPlaying());
    while (fade->isCrossFading)
        Step();
    EXPECT_EQ(fade->currentSource.Get(), b);
    EXPECT_FALSE(a->IsPlaying());
    mixer->GetFloat("VolumeA", levelA);
    mixer->GetFloat("VolumeB", levelB);
    // The side that was faded out rests at -40 dB and its source is stopped; the new side is at
    // full level.
    EXPECT_FLOAT_EQ(levelA, -40.0f);
    EXPECT_FLOAT_EQ(levelB, 0.0f);
}
