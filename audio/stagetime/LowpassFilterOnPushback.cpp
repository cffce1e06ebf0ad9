/*
 * Eases a force towards the input's elastic strength each frame, then maps it through a curve to
 * the mixer's cut-off.
 */
#include "audio/stagetime/LowpassFilterOnPushback.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
void LowpassFilterOnPushback::Update()
{
    const InputManager* input = InputManager::instance();
    // Blocked or unfocused input leaves the target at 0, so the force eases out without a jump.
    float target = 0.0f;
    if (input && !input->IsBlocked() && input->isFocused())
        target = std::fabs(HolmInputManager::GetElasticStrength());
    currentForce = engine::Mathf::Lerp(currentForce, target, engine::Time::GetDeltaTime() * lerpSpeed);

    if (engine::AudioMixer* mixer = mixerWithLowpassFilter.Get())
        mixer->SetFloat(lowpassCutoffFrequencyParameterName,
                        frequencyCurve.Evaluate(currentForce) * MAX_FREQUENCY);
}

}  // namespace holms
