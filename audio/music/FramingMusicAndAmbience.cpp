/*
 * Brings the framing scenes' two shared controllers to the tracks a subclass wants. Once the
 * content-loaded callback has set its flag, a request reads the wanted tracks, compares each with
 * the one last asked for and triggers only a difference. Disabling empties both controllers so
 * that the next scene finds no playlist on them.
 */
#include "audio/music/FramingMusicAndAmbience.h"

#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"

namespace holms
{
namespace
{
using engine::PlaylistController;
using engine::SoundBank;

void Bring(const char* controllerName, const std::string& wanted, std::optional<std::string>& current)
{
    if (current == wanted)
        return;
    if (PlaylistController* controller = PlaylistController::InstanceByName(controllerName))
    {
        // An empty name is a real wish for silence, unlike the unset optional, so it stops the
        // playlist instead of triggering a clip.
        if (wanted.empty())
            controller->StopPlaylist();
        else
            controller->TriggerPlaylistClip(wanted);
    }
    // Recorded even when no controller was found, so asking for the same track again does nothing.
    current = wanted;
}
}  // namespace

void FramingMusicAndAmbience::OnEnable()
{
    RegisterReceiver();
}

void FramingMusicAndAmbience::OnDisable()
{
    if (_isSoundGroupLoaded)
    {
        for (const char* name : {MUSIC_PLAYLIST_CONTROLLER_NAME, AMBIENCE_PLAYLIST_CONTROLLER_NAME})
        {
            if (PlaylistController* controller = PlaylistController::InstanceByName(name))
            {
                controller->StopPlaylist();
                controller->ChangePlaylist(SoundBank::NoPlaylistName, false);
            }
        }
    }
    UnregisterReceiver();
}

void FramingMusicAndAmbience::OnSoundGroupLoaded()
{
    _isSoundGroupLoaded = true;
    OnContentLoaded();
}

void FramingMusicAndAmbience::FindAndPlayCorrectMusicAndAmbience()
{
    if (!_isSoundGroupLoaded)
        return;
    Bring(AMBIENCE_PLAYLIST_CONTROLLER_NAME, WantedAmbience(), currentAmbience);
    Bring(MUSIC_PLAYLIST_CONTROLLER_NAME, WantedMusic(), currentMusic);
}

void FramingMusicAndAmbience::TakeController(const char* controllerName, const char* playlistName)
{
    SoundBank::ChangePlaylistByName(controllerName, playlistName, false);
    // A fade of zero seconds undoes the silence an earlier FadeOut may have left on this shared
    // controller.
    if (PlaylistController* controller = PlaylistController::InstanceByName(controllerName))
        controller->FadeToVolume(1.0f, 0.0f);
}

void FramingMusicAndAmbience::FadeOut(const char* controllerName, float seconds)
{
    if (PlaylistController* controller = PlaylistController::InstanceByName(controllerName))
        controller->FadeToVolume(0.0f, seconds);
}

}  // namespace holms
