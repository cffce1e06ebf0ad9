/*
 * Takes over the two controllers when content has loaded and lets the base class choose the
 * tracks, then in Update pushes two animated fields to the controllers as volumes.
 */
#include "audio/music/OutroMapMusicAndAmbience.h"

#include "engine/audio/PlaylistController.h"

namespace holms
{
namespace
{
void SetVolume(const char* controllerName, float volume)
{
    if (engine::PlaylistController* controller = engine::PlaylistController::InstanceByName(controllerName))
        controller->FadeToVolume(volume, 0.0f);
}
}  // namespace

void OutroMapMusicAndAmbience::Update()
{
    // Both an unset and an empty track name leave that controller's volume untouched, and
    // SetVolume skips a controller it cannot find.
    if (currentAmbience && !currentAmbience->empty())
        SetVolume(AMBIENCE_PLAYLIST_CONTROLLER_NAME, ambienceVolume);
    if (currentMusic && !currentMusic->empty())
        SetVolume(MUSIC_PLAYLIST_CONTROLLER_NAME, musicVolume);
}

std::string OutroMapMusicAndAmbience::WantedMusic() const
{
    return OUTRO_MUSIC;
}

std::string OutroMapMusicAndAmbience::WantedAmbience() const
{
    return OUTRO_AMBIENCE;
}

void OutroMapMusicAndAmbience::OnContentLoaded()
{
    TakeController(MUSIC_PLAYLIST_CONTROLLER_NAME, MUSIC_PLAYLIST_NAME);
    TakeController(AMBIENCE_PLAYLIST_CONTROLLER_NAME, AMBIENCE_PLAYLIST_NAME);
    FindAndPlayCorrectMusicAndAmbience();
}

}  // namespace holms
