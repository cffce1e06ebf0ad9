#pragma once

#include <string>

#include "audio/music/FramingMusicAndAmbience.h"

namespace holms
{
/// The outro map's director: the map music and ambience throughout, at the volumes the scene animates.
class OutroMapMusicAndAmbience : public FramingMusicAndAmbience
{
public:
    /// Puts each playing controller at its animated volume.
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
        v("ambienceVolume", ambienceVolume);
        v("musicVolume", musicVolume);
    }

    static constexpr const char* MUSIC_PLAYLIST_NAME = "OutroMapMusic";
    static constexpr const char* AMBIENCE_PLAYLIST_NAME = "OutroMapAmbience";
    static constexpr const char* OUTRO_MUSIC = "MapMusic";
    static constexpr const char* OUTRO_AMBIENCE = "MapAmbience";

    /// Animated by the scene.
    float ambienceVolume = 1.0f;
    float musicVolume = 1.0f;

protected:
    std::string WantedMusic() const override;
    std::string WantedAmbience() const override;
    void OnContentLoaded() override;
};

}  // namespace holms
