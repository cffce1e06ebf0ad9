/*
 * Follows the boot audio object through its life: it starts the ambience playlist when the global
 * scene is announced, and destroys itself after the first finished load. Both events are raised by
 * hand, so no scene is loaded.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "flow/scenes/BootAudio.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/support/EngineTest.h"

namespace
{
class BootAudioTest : public EngineTest
{
};
}  // namespace

TEST_F(BootAudioTest, StartsTheIntroAmbienceWithTheGlobalsAndGoesWhenTheFirstGroupHasLoaded)
{
    engine::AudioClip loop("Intro_Loop", 60000, 1000);
    // The playlist refers to the local clip, which stays alive to the end of the test.
    engine::Playlist playlist;
    playlist.playlistName = "IntroAmbience";
    playlist.MusicSettings.push_back({"Intro_Loop", engine::Ref<engine::AudioClip>(&loop)});
    engine::SoundBank::CreatePlaylist(playlist);
    // The controller must exist before the event, which starts the playlist on it.
    engine::PlaylistController* ambience =
        engine::SoundBank::CreatePlaylistController("PlaylistControllerAmbience");

    auto* boot = engine::GameObject::Create("BootAudio")->AddComponent<holms::BootAudio>();
    // Being in the persistent scene keeps the object alive while a load closes the others.
    EXPECT_TRUE(engine::SceneManager::IsPersistentScene(boot->GetGameObject()->GetScene()));
    Step();
    holms::GameLoadingScreen::OnGlobalSceneLoaded.Raise();
    EXPECT_EQ(ambience->PlaylistName(), "IntroAmbience");
    EXPECT_EQ(ambience->CurrentTrackName(), "Intro_Loop");

    holms::GameLoadingScreen::OnLoadSceneFinished.Raise({});
    // The object is gone only after a frame has run.
    Step();
    EXPECT_EQ(engine::FindObjectOfType<holms::BootAudio>(), nullptr);
    holms::GameLoadingScreen::OnGlobalSceneLoaded.Raise();  // nobody listens any more: nothing fails
}
