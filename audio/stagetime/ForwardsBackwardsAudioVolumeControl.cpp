/*
 * Measures a signed scrub strength each frame and writes up to four mixer parameters from it. The
 * forwards and backwards levels use the raw strength and react at once, while the music level and
 * cut-off use currentMusicValue, which carries over between frames and follows the strength at a
 * limited speed.
 */
#include "audio/stagetime/ForwardsBackwardsAudioVolumeControl.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioUtility.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "flow/levels/ActManager.h"
#include "foundation/game/GlobalGameSettings.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
float ForwardsBackwardsAudioVolumeControl::GetScrubStrength()
{
    const HolmInputManager* input = HolmInputManager::instance();
    const float inputStrength = input ? input->GetCurrentInputStrength() : 0.0f;

    float clockStrength = 0.0f;
    const float dt = engine::Time::GetDeltaTime();
    // A frame with no elapsed time leaves the clock's part at 0, which avoids dividing by zero.
    if (dt > 0.0f)
    {
        const float multiplier = input ? input->GetActiveSpeedMultiplier() : 1.0f;
        const float rate = StageTimeManager::GetDeltaTime(TimeType::StageTime) / dt;
        const GlobalGameSettings& settings = GlobalGameSettings::Get();
        const float speed = rate < 0.0f ? settings.backInputSpeed() : settings.forwardInputSpeed();
        // A clock running at -2 with multiplier 1 and a back speed of 4 gives -0.5. Against an
        // input of 0.3 that wins below, as sizes are compared and the sign is kept; a tie goes to
        // the input.
        clockStrength = rate / (multiplier * speed);
    }
    return std::fabs(clockStrength) > std::fabs(inputStrength) ? clockStrength : inputStrength;
}

void ForwardsBackwardsAudioVolumeControl::Update()
{
    const float strength = GetScrubStrength();
    const float dt = engine::Time::GetDeltaTime();
    // Runs before the mixer check, so the smoothing goes on without a mixer. At the default speed
    // a full swing from -1 to 1 takes two seconds.
    currentMusicValue = engine::Mathf::MoveTowards(currentMusicValue, std::clamp(strength, -1.0f, 1.0f),
                                                   dt * musicTransitionSpeed);

    engine::AudioMixer* mixer = mixerWithForwardsAndBackwardsVolumes.Get();
    if (!mixer)
        return;
    // Strength 0.6 reads the forwards curve at 0.6 and the backwards curve at 0; -0.6 does the
    // opposite.
    const float forwards = forwardsVolumeCurve.Evaluate(engine::Mathf::Clamp01(strength));
    const float backwards = backwardsVolumeCurve.Evaluate(engine::Mathf::Clamp01(-strength));
    mixer->SetFloat(forwardsVolumeParameterName, AudioUtility::LinearToDecibelsVolume(forwards));
    mixer->SetFloat(backwardsVolumeParameterName, AudioUtility::LinearToDecibelsVolume(backwards));

    const ActManager* acts = ActManager::instance();
    if (acts && acts->currentAct() != Act::LevelIntro && acts->currentAct() != Act::LevelOuttro)
    {
        float unused = 0.0f;
        // GetFloat serves only to ask whether the mixer has the parameter; the value read is
        // dropped.
        if (!musicVolumeParamaterName.empty() && mixer->GetFloat(musicVolumeParamaterName, unused))
        {
            mixer->SetFloat(musicVolumeParamaterName, AudioUtility::LinearToDecibelsVolume(
                                                          musicVolumeCurve.Evaluate(currentMusicValue)));
        }
    }
    // Unlike the music level, the cut-off is also driven during the intro and outro. A curve value
    // of 0.5 gives 11000 Hz.
    mixer->SetFloat(musicLowpassParameterName, musicLowpassCurve.Evaluate(currentMusicValue) * MAX_FREQUENCY);
}

}  // namespace holms
