#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// The intro cutscene's animation-event player: plays the cutscene's one-shot sounds in 2D and tells the
/// intro's director to change or fade its music.
class IntroSFXEventPlayer : public engine::Behaviour
{
public:
    void SFXLightning1();
    void SFXLightning2();
    void SFXLightningPause();
    void TrainLeftToRight();
    void TrainRightToLeft();
    void SFXLightAppears();
    void SFXLightSwitchOn();
    void SFXBuildupBeforeFall();
    void SFXLeavesRustling();
    void SFXTrainSlowdown();
    void SFXTrainBackwards();
    void SFXLightBurst();
    void SFXLightGlobeForms();

    /// Raises `OnMusicChange` with a track of the intro's music playlist (empty stops the music).
    void ChangeMusic(const std::string& track);
    /// Raise `OnFadeAmbience` and `OnFadeMusic` with seconds.
    void FadeAmbience(float seconds);
    void FadeMusic(float seconds);

    template <class V>
    void Fields(V& v)
    {
        v("lightning1", lightning1);
        v("lightning2", lightning2);
        v("lightningPause", lightningPause);
        v("trainLeftToRight", trainLeftToRight);
        v("trainRightToLeft", trainRightToLeft);
        v("lightAppears", lightAppears);
        v("lightSwitchOn", lightSwitchOn);
        v("buildupBeforeFall", buildupBeforeFall);
        v("leavesRustling", leavesRustling);
        v("trainSlowdown", trainSlowdown);
        v("trainBackwards", trainBackwards);
        v("lightBurst", lightBurst);
        v("lightGlobeForms", lightGlobeForms);
    }

    static inline engine::Event<std::string> OnMusicChange;
    static inline engine::Event<float> OnFadeAmbience;
    static inline engine::Event<float> OnFadeMusic;

    // Sound groups; scene data but for the last.
    std::string lightning1;
    std::string lightning2;
    std::string lightningPause;
    std::string trainLeftToRight;
    std::string trainRightToLeft;
    std::string lightAppears;
    std::string lightSwitchOn;
    std::string buildupBeforeFall;
    std::string leavesRustling;
    std::string trainSlowdown;
    std::string trainBackwards;
    std::string lightBurst;
    std::string lightGlobeForms = "LightGlobeForms";
};

}  // namespace holms
