/*
 * Checks the exception to dontStopOnDestroy: a director destroyed while the game is loading into
 * the overworld stops and clears both controllers even with the flag set. The loading has to be
 * under way before the director is destroyed, since the director's teardown depends on it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/music/HolmMusicAndAmbience.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "tests/flow/scenes/LoadingTestWorld.h"

using engine::SoundBank;

namespace
{
class HolmMusicLoadingTest : public LoadingTestWorld
{
};
}  // namespace

TEST_F(HolmMusicLoadingTest, LoadingIntoTheOverworldStopsEvenPlaylistsMeantToCarryOver)
{
    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("a", 60000, 1000);
    // The director needs both playlists; each holds one track "A" of 60 s.
    for (const char* name : {"HolmMusic", "HolmAmbience"})
    {
        engine::Playlist playlist;
        playlist.playlistName = name;
        playlist.MusicSettings = {{"A", engine::Ref<engine::AudioClip>(clip.get())}};
        SoundBank::CreatePlaylist(playlist);
    }
    engine::PlaylistController* music = SoundBank::CreatePlaylistController("PlaylistControllerHolmMusic");
    engine::PlaylistController* ambience =
        SoundBank::CreatePlaylistController("PlaylistControllerHolmAmbience");
    auto* director = engine::GameObject::Create("Director")->AddComponent<holms::HolmMusicAndAmbience>();
    director->dontStopOnDestroy = true;
    director->musicSets = {{{holms::Act::LevelIntro}, "A"}};
    // Called directly, so this test needs no "Loaded" event.
    director->FindAndPlayCorrectMusicAndAmbience();
    ASSERT_TRUE(music->IsTrackPlaying());

    holms::GameLoadingScreen::LoadIntoOverworld(false);
    ASSERT_TRUE(holms::GameLoadingScreen::IsLoadingIntoOverworld());
    // Destroys at once, without a step in between that could move the loading on before the
    // teardown runs.
    engine::Object::DestroyImmediate(director->GetGameObject());
    EXPECT_FALSE(music->HasPlaylist());
    EXPECT_FALSE(ambience->HasPlaylist());
    EXPECT_FALSE(music->IsTrackPlaying());
}
