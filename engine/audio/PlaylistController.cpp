/*
 * Plays the tracks of one playlist through a single audio source on the controller's own object.
 * The playlist is kept by name and looked up in SoundBank at each use, so a replaced definition is
 * picked up and no pointer into the bank is held. Switching playlists stops the old track first
 * and may then trigger the first track of the new list, while Update moves a running volume fade
 * forward each frame.
 */
#include "engine/audio/PlaylistController.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"
#include "engine/time/Time.h"

namespace engine
{
void PlaylistController::Awake()
{
    Source();
    SoundBank::RegisterPlaylistController(this);
}

void PlaylistController::OnDestroy()
{
    SoundBank::UnregisterPlaylistController(this);
}

void PlaylistController::Update()
{
    if (!fading)
        return;
    // Progress is worked out from the start time, not added up per frame: a fade from 1.0 to 0.2
    // over 4 seconds has t = 0.25 after one second, so the volume is 0.8. Capping t at 1 prevents
    // overshoot after a long frame and ends the fade.
    const double elapsed = Time::GetRealtimeSinceStartupAsDouble() - fadeBegan;
    const float t = static_cast<float>(std::min(1.0, elapsed / fadeDuration));
    SetPlaylistVolume(fadeStart + (fadeTarget - fadeStart) * t);
    fading = t < 1.0f;
}

PlaylistController* PlaylistController::InstanceByName(const std::string& controllerName)
{
    return SoundBank::FindPlaylistController(controllerName);
}

Playlist* PlaylistController::CurrentPlaylist() const
{
    return HasPlaylist() ? SoundBank::GrabPlaylist(playlistName, false) : nullptr;
}

float PlaylistController::CurrentTrackTime() const
{
    const AudioSource* source = GetComponent<AudioSource>();
    return source && !currentTrack.empty() ? source->GetTime() : 0.0f;
}

bool PlaylistController::IsTrackPlaying() const
{
    const AudioSource* source = GetComponent<AudioSource>();
    return source && !currentTrack.empty() && source->IsPlaying();
}

void PlaylistController::SetPlaylistVolume(float value)
{
    playlistVolume = std::clamp(value, 0.0f, 1.0f);
    if (AudioSource* source = Source())
        source->SetVolume(playlistVolume);
}

void PlaylistController::FadeToVolume(float target, float seconds)
{
    if (seconds <= 0.0f)
    {
        // Cancels a fade already running, and keeps Update from dividing by the zero duration set
        // below.
        fading = false;
        fadeTarget = target;
        fadeDuration = 0.0f;
        SetPlaylistVolume(target);
        return;
    }
    fading = true;
    // Starting from the present volume lets a fade begun during another carry on without a jump.
    fadeStart = playlistVolume;
    fadeTarget = target;
    fadeDuration = seconds;
    fadeBegan = Time::GetRealtimeSinceStartupAsDouble();
}

void PlaylistController::ChangePlaylist(const std::string& name, bool playFirstClip)
{
    StopPlaylist();
    playlistName.clear();
    if (name.empty() || name == SoundBank::NoPlaylistName)
        return;
    const Playlist* playlist = SoundBank::GrabPlaylist(name, false);
    if (!playlist)
    {
        LogWarningFormat(this, "Playlist controller '{0}' has no playlist named '{1}'", GetName(), name);
        return;
    }
    playlistName = name;
    if (playFirstClip && !playlist->MusicSettings.empty())
        TriggerPlaylistClip(playlist->MusicSettings.front().songName);
}

bool PlaylistController::TriggerPlaylistClip(const std::string& trackName)
{
    const Playlist* playlist = CurrentPlaylist();
    const MusicSetting* song = playlist ? playlist->FindSong(trackName) : nullptr;
    if (!song)
    {
        LogWarningFormat(this, "Playlist controller '{0}' cannot play track '{1}' of playlist '{2}'",
                         GetName(), trackName, playlistName);
        return false;
    }
    float from = 0.0f;
    if (playlist->songTransitionType == SongFadeInPosition::SynchronizeClips)
    {
        // Has to be read before the source is stopped and given the new clip. After ChangePlaylist
        // no track is current, so this gives 0.
        from = CurrentTrackTime();
    }
    else if (playlist->songTransitionType == SongFadeInPosition::NewClipFromLastKnownPosition)
    {
        // Saved before the lookup, so retriggering the current track resumes it. Leaving A at 12
        // seconds for B stores 12 under A, and a later return to A starts there.
        if (!currentTrack.empty())
            lastKnownPositions[currentTrack] = CurrentTrackTime();
        const auto known = lastKnownPositions.find(trackName);
        from = known != lastKnownPositions.end() ? known->second : 0.0f;
    }
    AudioSource* source = Source();
    source->Stop();
    source->SetClip(song->clip.Get());
    source->SetTime(from);
    source->SetVolume(playlistVolume);
    source->Play();
    currentTrack = trackName;
    ++triggerCount;
    return true;
}

void PlaylistController::StopPlaylist()
{
    if (currentTrack.empty())
        return;
    // Read before the name is cleared, because CurrentTrackTime gives 0 without a current track.
    lastKnownPositions[currentTrack] = CurrentTrackTime();
    if (AudioSource* source = Source())
        source->Stop();
    currentTrack.clear();
}

AudioSource* PlaylistController::Source()
{
    GameObject* object = GetGameObject();
    return object ? object->GetOrAddComponent<AudioSource>() : nullptr;
}

}  // namespace engine
