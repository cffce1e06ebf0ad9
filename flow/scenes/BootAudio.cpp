/*
 * Starts an ambience track once the loading screen reports the globals scene open, then destroys
 * its own object when the scene group has loaded.
 */
#include "flow/scenes/BootAudio.h"

#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "flow/scenes/AssetBundleSceneReference.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void BootAudio::Awake()
{
    GameLoadingScreen::OnGlobalSceneLoaded.Add(this, &BootAudio::OnGlobalSceneLoaded);
    GameLoadingScreen::OnLoadSceneFinished.Add(this, &BootAudio::OnLoadSceneFinished);
    // The loading routine closes the old scenes before it opens the globals scene, so an object
    // left in its own scene could be gone before the first event.
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

void BootAudio::OnDestroy()
{
    GameLoadingScreen::OnGlobalSceneLoaded.Remove(this, &BootAudio::OnGlobalSceneLoaded);
    GameLoadingScreen::OnLoadSceneFinished.Remove(this, &BootAudio::OnLoadSceneFinished);
}

void BootAudio::OnGlobalSceneLoaded()
{
    // The playlist is chosen before the clip is triggered on the same controller.
    engine::SoundBank::ChangePlaylistByName(AMBIENCE_PLAYLIST_CONTROLLER_NAME, AMBIENCE_PLAYLIST_NAME, false);
    if (engine::PlaylistController* ambience =
            engine::PlaylistController::InstanceByName(AMBIENCE_PLAYLIST_CONTROLLER_NAME))
        ambience->TriggerPlaylistClip(AMBIENCE_TRACK);
}

void BootAudio::OnLoadSceneFinished(std::vector<AssetBundleSceneReference> /*scenes*/)
{
    engine::Object::Destroy(GetGameObject());
}

}  // namespace holms
