#pragma once

#include <string>

#include "audio/music/FramingMusicAndAmbience.h"

namespace holms
{
/// The outro's director: the outro music without ambience, then the credits music once the credits
/// start, faded out when they stop.
class OutroMusicAndAmbience : public FramingMusicAndAmbience
{
public:
    /// Registers and listens to the credits.
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
    }

    /// The credits have started: the credits music.
    void OnCreditsStarted();
    /// The credits stop within `seconds`: the music fades out over them (its playlist keeps running).
    void OnCreditsStopping(float seconds);

    static constexpr const char* MUSIC_PLAYLIST_NAME = "OutroMusic";
    static constexpr const char* AMBIENCE_PLAYLIST_NAME = "OutroAmbience";
    static constexpr const char* OUTRO_MUSIC = "Outro";
    static constexpr const char* CREDITS_MUSIC = "Credits";

    bool isInCredits = false;

protected:
    std::string WantedMusic() const override;
    std::string WantedAmbience() const override;
    void OnContentLoaded() override;
};

}  // namespace holms
