#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/SoundGroupLoadedReceiver.h"

namespace holms
{
/// What the directors of the framing scenes (intro, outro, outro map) share: the two shared playlist
/// controllers, the custom-event receiver protocol, registered while enabled, and the rule that brings
/// each controller to its wanted track. Tracks are compared as text; the first track is "none", which
/// differs from every track, the empty one included, and the empty track stops its playlist.
class FramingMusicAndAmbience : public SoundGroupLoadedReceiver
{
public:
    /// Registers; subclasses subscribe after calling it.
    void OnEnable() override;
    /// Clears both controllers when the content had loaded, then unregisters; subclasses unsubscribe
    /// before calling it.
    void OnDisable() override;

    /// Nothing before the sound content has loaded; then ambience, then music.
    void FindAndPlayCorrectMusicAndAmbience();
    bool isSoundGroupLoaded() const { return _isSoundGroupLoaded; }

    static constexpr const char* MUSIC_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerMusic";
    static constexpr const char* AMBIENCE_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerAmbience";

    std::optional<std::string> currentMusic;
    std::optional<std::string> currentAmbience;

protected:
    virtual std::string WantedMusic() const = 0;
    virtual std::string WantedAmbience() const = 0;
    /// Sets the loaded flag, then the director's own reaction (`OnContentLoaded`).
    void OnSoundGroupLoaded() override;
    virtual void OnContentLoaded() = 0;

    /// Switches the controller to the playlist without starting it, at volume 1 at once.
    static void TakeController(const char* controllerName, const char* playlistName);
    /// Fades the controller to silence over `seconds`, leaving its playlist running.
    static void FadeOut(const char* controllerName, float seconds);

private:
    bool _isSoundGroupLoaded = false;
};

}  // namespace holms
