/*
 * Ties a temporary object to two loading-screen events: the first switches the ambience controller
 * to the intro playlist and starts its loop, the second destroys the object, whose OnDestroy then
 * drops both subscriptions.
 */
#include "audio/BootAudio.h"

#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "flow/GameLoadingScreen.h"

namespace holms
{
void BootAudio::Awake()
{
    GameLoadingScreen::OnGlobalSceneLoaded.Add(this, &BootAudio::OnGlobalSceneLoaded);
    GameLoadingScreen::OnLoadSceneFinished.Add(this, &BootAudio::OnLoadSceneFinished);
    subscribed = true;
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

void BootAudio::OnDestroy()
{
    // Without a preceding Awake there is nothing to remove.
    if (!subscribed)
        return;
    GameLoadingScreen::OnGlobalSceneLoaded.Remove(this, &BootAudio::OnGlobalSceneLoaded);
    GameLoadingScreen::OnLoadSceneFinished.Remove(this, &BootAudio::OnLoadSceneFinished);
    subscribed = false;
}

void BootAudio::OnGlobalSceneLoaded()
{
    engine::SoundBank::ChangePlaylistByName(AMBIENCE_PLAYLIST_CONTROLLER_NAME, AMBIENCE_PLAYLIST_NAME, false);
    // The playlist is set before its clip is triggered; with no controller of that name the
    // trigger is skipped.
    if (engine::PlaylistController* ambience =
            engine::PlaylistController::InstanceByName(AMBIENCE_PLAYLIST_CONTROLLER_NAME))
        ambience->TriggerPlaylistClip(INTRO_AMBIENCE_LOOP);
}

void BootAudio::OnLoadSceneFinished(std::vector<AssetBundleSceneReference>)
{
    engine::Object::Destroy(GetGameObject());
}

}  // namespace holms
