/*
 * Polls the animation's position each frame and starts, tunes or stops one voice to match. The
 * sound result doubles as the running flag: Update starts a sound only when it is empty, and
 * StopSound empties it together with the filter.
 */
#include "audio/sfx/PlayLoopingSoundWithManualAnimation.h"

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "stagetime/animation/ManualAnimation.h"

namespace holms
{
void PlayLoopingSoundWithManualAnimation::Update()
{
    const ManualAnimation* animation = manualAnimation.Get();
    if (!animation)
        return;
    const float t = animation->normalisedPlayTime;
    if (t <= 0.0f)
    {
        if (loopingSoundResult)
            StopSound();
        return;
    }
    if (!loopingSoundResult)
    {
        loopingSoundResult = engine::SoundBank::PlaySound3DAtTransform(loopingSound, GetTransform());
        // With no result the flag stays empty, so the start is tried again on the next frame while
        // the position is above 0.
        if (!loopingSoundResult)
            return;
        if (engine::SoundGroupVariation* voice = loopingSoundResult->ActingVariation.Get())
            lowPassFilter.Reset(voice->GameObj()->GetOrAddComponent<engine::AudioLowPassFilter>());
    }
    engine::SoundGroupVariation* voice = loopingSoundResult->ActingVariation.Get();
    // A result whose voice has gone is still held, so the sound does not restart until the
    // position returns to 0 and clears it.
    if (!voice)
        return;
    if (engine::AudioLowPassFilter* filter = lowPassFilter.Get())
        filter->cutoffFrequency = lowPassHertzCurve.Evaluate(t);
    if (engine::AudioSource* source = voice->VarAudio())
        source->SetPitch(pitchRange.GetValue(t));
}

void PlayLoopingSoundWithManualAnimation::OnDestroy()
{
    StopSound();
}

void PlayLoopingSoundWithManualAnimation::StopSound()
{
    if (loopingSoundResult)
    {
        if (engine::SoundGroupVariation* voice = loopingSoundResult->ActingVariation.Get())
            voice->Stop();
    }
    loopingSoundResult.reset();
    lowPassFilter.Reset();
}

}  // namespace holms
