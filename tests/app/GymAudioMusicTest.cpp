// The music gym: a Holm's director that follows the acts and fades at the level's outro, its snapshot
// variant that brings the snapshot music back when told, the radio Holm's director whose station is the
// awake jumper's, the intro, outro and outro-map directors taking the shared controllers in turn (the
// start menu's start begins the intro cutscene, the credits start and stop), the intro cutscene's sounds
// and fades, and the cross-fading jukebox, played as `holms run --scene Gym_AudioMusic` plays them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/music/CrossFadeAudioOnSceneChange.h"
#include "audio/music/HolmMusicAndAmbience.h"
#include "engine/audio/PlaylistController.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_AudioMusic";

// The run's events without their times.
std::vector<std::string> EventTexts(const app::RunReport& report)
{
    std::vector<std::string> texts;
    for (const std::string& event : report.events)
        texts.push_back(event.substr(event.find(" s  ") + 4));
    return texts;
}

TEST(GymAudioMusic, EachDirectorPlaysItsTracksAsTheShowMovesOn)
{
    const engine::test::TempFolder data("holms-gym-audio-music");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 900));

    const std::vector<std::string> expected = {
        "save loaded: highest level completed 0, last level played 0 (NONE)",
        "act LevelIntro",
        "title menu shown",
        "game state State_Menu",
        // The radio's acts are not read: static until a jumper wakes.
        "RadioMusic plays Radio_Static",
        // The intro's loops, then its cutscene music once the start menu's start begins the cutscene.
        "PlaylistControllerMusic plays Intro_Loop",
        "PlaylistControllerAmbience plays Intro_Loop",
        "title menu: new game",
        "intro cinematic plays",
        "game state State_Cine_Intro",
        "PlaylistControllerMusic plays Intro_Cutscene_P1",
        // Act 1: the Holm directors' sets; the intro makes way for the outro, which has no ambience.
        "intro finished: act Act1",
        "PlaylistControllerHolmMusic plays Holm_Calm",
        "PlaylistControllerHolmAmbience plays Holm_Wind",
        "SnapshotMusic plays Holm_Calm",
        "SnapshotAmbience plays Holm_Wind",
        "RadioAmbience plays Holm_Wind",
        "PlaylistControllerMusic stopped Intro_Cutscene_P1",
        "PlaylistControllerAmbience stopped Intro_Loop",
        "PlaylistControllerMusic plays Outro",
        "credits started",
        "PlaylistControllerMusic plays Credits",
        "credits stopping in 1.00 s",
        // Act 2: the outro map's music and ambience.
        "act Act2",
        "PlaylistControllerMusic stopped Credits",
        "PlaylistControllerMusic plays MapMusic",
        "PlaylistControllerAmbience plays MapAmbience",
        // The jumpers wake one after the other; the later one's station wins.
        "RadioMusic plays Radio_Yellow",
        "RadioMusic plays Radio_Cyan",
        // Act 3: the busy set; the jumpers sleep again.
        "act Act3",
        "PlaylistControllerHolmMusic plays Holm_Busy",
        "SnapshotMusic plays Holm_Busy",
        "RadioMusic plays Radio_Static",
        "PlaylistControllerMusic stopped MapMusic",
        "PlaylistControllerAmbience stopped MapAmbience",
        // The level's outro keeps the busy set, and the Holm directors fade it out.
        "act LevelOuttro",
        // Told to, the snapshot director brings its music back whatever the act.
        "SnapshotMusic plays Snapshot_Theme",
    };
    EXPECT_EQ(EventTexts(run.report), expected);
    // The intro cutscene's animation events play its sounds.
    EXPECT_EQ(run.VoicesStarted(),
              (std::vector<std::string>{"Intro_Lightning", "Intro_Train", "LightGlobeForms"}));
}

class GymAudioMusicInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }

    static engine::PlaylistController* Controller(const char* name)
    {
        engine::PlaylistController* controller = engine::PlaylistController::InstanceByName(name);
        EXPECT_NE(controller, nullptr) << name;
        return controller;
    }
    static float VolumeOf(const char* name) { return Controller(name)->GetPlaylistVolume(); }
};

TEST_F(GymAudioMusicInPlay, TheFadesAndTheAnimatedVolumesReachTheControllers)
{
    // The cutscene fades its music and ambience out over a second from 1 s.
    PlayTo(60);
    EXPECT_FLOAT_EQ(VolumeOf("PlaylistControllerMusic"), 1.0f);
    PlayTo(90);
    EXPECT_NEAR(VolumeOf("PlaylistControllerMusic"), 0.5f, 0.02f);
    PlayTo(120);
    EXPECT_NEAR(VolumeOf("PlaylistControllerMusic"), 0.0f, 0.02f);
    EXPECT_NEAR(VolumeOf("PlaylistControllerAmbience"), 0.0f, 0.02f);
    // The outro takes the controller back at full volume; the credits' stop fades it over a second.
    PlayTo(200);
    EXPECT_FLOAT_EQ(VolumeOf("PlaylistControllerMusic"), 1.0f);
    PlayTo(303);
    EXPECT_NEAR(VolumeOf("PlaylistControllerMusic"), 0.0f, 0.02f);
    EXPECT_TRUE(Controller("PlaylistControllerMusic")->IsTrackPlaying()) << "faded, not stopped";
    // The outro map's controllers stay at the volumes the scene animates.
    PlayTo(330);
    EXPECT_FLOAT_EQ(VolumeOf("PlaylistControllerMusic"), 0.6f);
    EXPECT_FLOAT_EQ(VolumeOf("PlaylistControllerAmbience"), 0.4f);
}

TEST_F(GymAudioMusicInPlay, TheLevelsOutroFadesTheHolmOnceAndTheSnapshotMusicComesBackOverItsFade)
{
    std::vector<float> fades;
    const engine::Subscription watching =
        HolmMusicAndAmbience::OnFadeOutSound.Subscribe([&fades](float seconds) { fades.push_back(seconds); });
    PlayTo(540);
    EXPECT_TRUE(fades.empty());
    PlayTo(550);
    // Each of the three Holm directors fades out once, over the level outro's second.
    EXPECT_EQ(fades, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    PlayTo(578);
    EXPECT_NEAR(VolumeOf("PlaylistControllerHolmAmbience"), 0.5f, 0.02f);
    // A second later the snapshot music is told to start: it rises again over a second.
    PlayTo(611);
    EXPECT_LT(VolumeOf("SnapshotMusic"), 0.1f);
    PlayTo(680);
    EXPECT_FLOAT_EQ(VolumeOf("SnapshotMusic"), 1.0f);
    EXPECT_EQ(Controller("SnapshotMusic")->CurrentTrackName(), "Snapshot_Theme");
    EXPECT_LT(VolumeOf("PlaylistControllerHolmMusic"), 1e-4f) << "the plain Holm director stays faded";
}

TEST_F(GymAudioMusicInPlay, TheJukeboxWaitsForAClipToCrossFadeTo)
{
    PlayScript();
    auto* jukebox = Find<CrossFadeAudioOnSceneChange>("Jukebox");
    ASSERT_NE(jukebox, nullptr);
    EXPECT_FALSE(jukebox->isCrossFading);
    EXPECT_EQ(jukebox->currentSource.Get(), nullptr);
    EXPECT_FLOAT_EQ(jukebox->currentVolume, 1.0f);
}

}  // namespace
}  // namespace holms
