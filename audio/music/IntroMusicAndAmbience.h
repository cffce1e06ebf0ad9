#pragma once

#include <string>

#include "audio/music/FramingMusicAndAmbience.h"
#include "flow/GameStateManager.h"

namespace holms
{
/// The intro's director: the start menu's loop, then the cutscene's music once the intro cinematic
/// begins (for good), following the tracks the cutscene names. An ambience loop already started at boot
/// is kept playing.
class IntroMusicAndAmbience : public FramingMusicAndAmbience
{
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("soundGroupLoadedEventName", soundGroupLoadedEventName);
    }

    static constexpr const char* MUSIC_PLAYLIST_NAME = "IntroMusic";
    static constexpr const char* AMBIENCE_PLAYLIST_NAME = "IntroAmbience";
    static constexpr const char* INTRO_MUSIC_LOOP = "Intro_Loop";
    static constexpr const char* INTRO_MUSIC_CUTSCENE = "Intro_Cutscene_P1";
    static constexpr const char* INTRO_AMBIENCE_LOOP = "Intro_Loop";

    bool inCutscene = false;
    std::string cutsceneMusicTrack;

protected:
    std::string WantedMusic() const override;
    std::string WantedAmbience() const override;
    void OnContentLoaded() override;

private:
    void OnStateChanged(GameStateManager::State state);
    void OnMusicChange(std::string track);
    void OnFadeMusic(float seconds);
    void OnFadeAmbience(float seconds);
};

}  // namespace holms
