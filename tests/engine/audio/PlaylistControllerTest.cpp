/*
 * Tests the music side of the sound bank: a named controller is given a playlist by name, plays
 * its tracks by song name and fades its own volume. SetUp creates the controller, and MakePlaylist
 * has to register the playlist before a test can switch to it. Bad names are logged as warnings
 * and do not stop the caller.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::PlaylistController;
using engine::SongFadeInPosition;
using engine::SoundBank;

namespace
{
class PlaylistControllerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        controller = SoundBank::CreatePlaylistController("Music");
    }

    // Registers under the same name on each call, so a later playlist has to take the place of the
    // earlier one for its transition mode to count.
    void MakePlaylist(SongFadeInPosition mode)
    {
        engine::Playlist playlist;
        playlist.playlistName = "Holm";
        playlist.songTransitionType = mode;
        // Tracks are triggered by the song names "A" and "B", not by the clips' own lower-case
        // names.
        playlist.MusicSettings = {{"A", engine::Ref<engine::AudioClip>(a.get())},
                                  {"B", engine::Ref<engine::AudioClip>(b.get())}};
        SoundBank::CreatePlaylist(playlist);
    }

    // A minute each, so neither track can run out during the few seconds a test plays it.
    std::unique_ptr<engine::AudioClip> a = std::make_unique<engine::AudioClip>("a", 60000, 1000);
    std::unique_ptr<engine::AudioClip> b = std::make_unique<engine::AudioClip>("b", 60000, 1000);
    PlaylistController* controller = nullptr;
};
}  // namespace

TEST_F(PlaylistControllerTest, ANewTrackStartsWhereItsPlaylistsTransitionModeSays)
{
    struct Case
    {
        SongFadeInPosition mode;
        float bStartsAt;
        float aResumesAt;
    };
    // A plays for 2 s, then B is triggered and plays for 1 s, then A again.
    const Case cases[] = {
        {SongFadeInPosition::NewClipFromBeginning, 0.0f, 0.0f},
        {SongFadeInPosition::NewClipFromLastKnownPosition, 0.0f, 2.0f},
        {SongFadeInPosition::SynchronizeClips, 2.0f, 3.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        MakePlaylist(c.mode);
        // Choosing the playlist again also has to forget old positions: B played for 1 s in the
        // first case, yet must start at 0 in the second.
        controller->ChangePlaylist("Holm", false);
        ASSERT_TRUE(controller->TriggerPlaylistClip("A"));
        Step(120, 1.0 / 60.0);
        controller->TriggerPlaylistClip("B");
        EXPECT_NEAR(controller->CurrentTrackTime(), c.bStartsAt, 0.002f);
        Step(60, 1.0 / 60.0);
        controller->TriggerPlaylistClip("A");
        EXPECT_EQ(controller->CurrentTrackName(), "A");
        EXPECT_NEAR(controller->CurrentTrackTime(), c.aResumesAt, 0.002f);
    }
}

TEST_F(PlaylistControllerTest, ChangingPlaylistsStopsTheTrackAndStartsTheFirstOnlyWhenAsked)
{
    MakePlaylist(SongFadeInPosition::NewClipFromBeginning);
    // Without the third argument the playlist is only selected, and no track starts.
    SoundBank::ChangePlaylistByName("Music", "Holm");
    EXPECT_EQ(controller->PlaylistName(), "Holm");
    EXPECT_TRUE(controller->CurrentTrackName().empty());
    SoundBank::ChangePlaylistByName("Music", "Holm", true);
    EXPECT_EQ(controller->CurrentTrackName(), "A");
    EXPECT_TRUE(controller->IsTrackPlaying());
    SoundBank::ChangePlaylistByName("Music", SoundBank::NoPlaylistName);
    EXPECT_FALSE(controller->HasPlaylist());
    EXPECT_FALSE(controller->IsTrackPlaying());

    engine::test::LogCapture log;
    SoundBank::ChangePlaylistByName("Nobody", "Holm");
    controller->ChangePlaylist("Unknown", false);
    // The controller was left without a playlist above and the unknown name gave it none, so there
    // is no track to trigger.
    EXPECT_FALSE(controller->TriggerPlaylistClip("A"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No playlist controller named 'Nobody'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Playlist controller 'Music' has no playlist named 'Unknown'"));
}

TEST_F(PlaylistControllerTest, VolumeFadesRunInRealTimeAndAZeroDurationIsAtOnce)
{
    // No step follows, so a zero duration must take effect inside the call.
    controller->FadeToVolume(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(controller->GetPlaylistVolume(), 0.0f);
    controller->FadeToVolume(1.0f, 2.0f);
    Step(60, 1.0 / 60.0);
    // One of the two seconds has passed, so the volume is halfway from 0 to 1.
    EXPECT_NEAR(controller->GetPlaylistVolume(), 0.5f, 1e-4f);
    EXPECT_TRUE(controller->IsFading());
    Step(60, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(controller->GetPlaylistVolume(), 1.0f);
    EXPECT_FALSE(controller->IsFading());
    EXPECT_EQ(PlaylistController::InstanceByName("Music"), controller);
}
