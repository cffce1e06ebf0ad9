#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine
{
class AudioSource;
struct Playlist;

/// A player of one playlist at a time, found by its scene object's name. It plays its current track on
/// an audio source of its own object, at its playlist volume, and keeps where each track last stopped.
/// Volume fades run in real time in its per-frame step.
class PlaylistController : public Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// The live controller of that name, or null.
    static PlaylistController* InstanceByName(const std::string& controllerName);

    bool HasPlaylist() const { return !playlistName.empty(); }
    /// The current playlist, valid for the call; null without one.
    Playlist* CurrentPlaylist() const;
    /// The current playlist's name, empty without one.
    const std::string& PlaylistName() const { return playlistName; }
    /// The track now set (playing or not), empty without one.
    const std::string& CurrentTrackName() const { return currentTrack; }
    /// The play position of the current track in seconds.
    float CurrentTrackTime() const;
    bool IsTrackPlaying() const;

    float GetPlaylistVolume() const { return playlistVolume; }
    void SetPlaylistVolume(float value);
    /// Moves the volume to `target` over real seconds; 0 or less sets it at once.
    void FadeToVolume(float target, float seconds);
    bool IsFading() const { return fading; }
    float GetFadeTarget() const { return fadeTarget; }
    float GetFadeDuration() const { return fadeDuration; }

    /// Stops the current track and switches to the playlist of that name, or to none for the
    /// no-playlist name; an unknown name logs a warning and leaves no playlist. Starts the first track
    /// only when asked.
    void ChangePlaylist(const std::string& name, bool playFirstClip);
    /// Starts the track of that name from the position its playlist's transition mode gives, even when
    /// it is the current one. False (with a warning) without a playlist or such a track.
    bool TriggerPlaylistClip(const std::string& trackName);
    /// Stops the current track and forgets it (its position is kept for the last-known-position mode).
    void StopPlaylist();

    /// Triggers so far, for tests.
    int GetTriggerCount() const { return triggerCount; }

private:
    AudioSource* Source();

    std::string playlistName;
    std::string currentTrack;
    std::map<std::string, float> lastKnownPositions;
    float playlistVolume = 1.0f;
    float fadeStart = 1.0f;
    float fadeTarget = 1.0f;
    float fadeDuration = 0.0f;
    /// Real time the fade began.
    double fadeBegan = 0.0;
    int triggerCount = 0;
    bool fading = false;
};

}  // namespace engine
