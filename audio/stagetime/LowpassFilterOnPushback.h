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
/// Closes a mixer low-pass filter while the player pushes against a time blocker: the cut-off follows the
/// elastic push-back force, eased per frame.
class LowpassFilterOnPushback : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("mixerWithLowpassFilter", mixerWithLowpassFilter);
        v("frequencyCurve", frequencyCurve);
        v("lowpassCutoffFrequencyParameterName", lowpassCutoffFrequencyParameterName);
        v("lerpSpeed", lerpSpeed);
        v("currentForce", currentForce);
    }

    static constexpr float MAX_FREQUENCY = 22000.0f;

    engine::Ref<engine::AudioMixer> mixerWithLowpassFilter;
    /// Push-back force 0..1 to a fraction of `MAX_FREQUENCY`.
    engine::AnimationCurve frequencyCurve;
    std::string lowpassCutoffFrequencyParameterName = "lowpass_CutoffFreq";
    /// Per second.
    float lerpSpeed = 3.0f;
    float currentForce = 0.0f;
};

}  // namespace holms
