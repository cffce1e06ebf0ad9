#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"

namespace engine
{
class AudioMixer;
}

namespace holms
{
/// Cross-fades a forwards and a backwards mixer level by the direction and speed of scrubbing, and
/// colours the music (level and low-pass cut-off) by a smoothed scrub value. Scrub strength is the
/// stronger of the player's input and the clock's own rate, so a clock that coasts after the player lets
/// go keeps its sound until both fall.
class ForwardsBackwardsAudioVolumeControl : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("mixerWithForwardsAndBackwardsVolumes", mixerWithForwardsAndBackwardsVolumes);
        v("forwardsVolumeParameterName", forwardsVolumeParameterName);
        v("backwardsVolumeParameterName", backwardsVolumeParameterName);
        v("musicVolumeParamaterName", musicVolumeParamaterName);
        v("musicLowpassParameterName", musicLowpassParameterName);
        v("forwardsVolumeCurve", forwardsVolumeCurve);
        v("backwardsVolumeCurve", backwardsVolumeCurve);
        v("musicVolumeCurve", musicVolumeCurve);
        v("musicLowpassCurve", musicLowpassCurve);
        v("currentMusicValue", currentMusicValue);
        v("musicTransitionSpeed", musicTransitionSpeed);
    }

    engine::Ref<engine::AudioMixer> mixerWithForwardsAndBackwardsVolumes;
    std::string forwardsVolumeParameterName = "forwards_volume";
    std::string backwardsVolumeParameterName = "backwards_volume";
    /// Empty: the music level is not driven.
    std::string musicVolumeParamaterName;
    /// Hertz.
    std::string musicLowpassParameterName = "music_lowpass_CutoffFreq";
    /// Scrub strength 0..1 to a linear level.
    engine::AnimationCurve forwardsVolumeCurve;
    engine::AnimationCurve backwardsVolumeCurve;
    /// Music value -1..1 to a linear level, and to a fraction of 22000 Hz.
    engine::AnimationCurve musicVolumeCurve;
    engine::AnimationCurve musicLowpassCurve;
    float currentMusicValue = 0.0f;
    /// Music value units per second.
    float musicTransitionSpeed = 1.0f;

    static constexpr float MAX_FREQUENCY = 22000.0f;

private:
    /// The signed scrub strength of this frame: input or clock rate, whichever is stronger (-1..1 for
    /// full input; the clock's part is not clamped).
    static float GetScrubStrength();
};

}  // namespace holms
