/*
 * Turns a rumble file and a playback head into one sample for two motors. Each call evaluates the
 * channel curves once, gives both motors the result, then adds each channel's noise and scales the
 * amplitudes. The noise players keep their last draw between calls, so a sample depends on earlier
 * calls as well as on the head.
 */
#include "input/RumbleFilePlayer.h"

namespace holms
{
RumbleFilePlayer::RumbleFilePlayer(RumbleFile* file)
{
    rumbleFile.Reset(file);
    if (!file)
        return;
    ampNoise = RumbleNoisePlayer(file->ampCurve.noise);
    loAmpNoise = RumbleNoisePlayer(file->loAmpCurve.noise);
    hiAmpNoise = RumbleNoisePlayer(file->hiAmpCurve.noise);
    loFreqNoise = RumbleNoisePlayer(file->loFreqCurve.noise);
    hiFreqNoise = RumbleNoisePlayer(file->hiFreqCurve.noise);
}

float RumbleFilePlayer::Duration() const
{
    const RumbleFile* file = rumbleFile.Get();
    return file ? file->duration : 0.0f;
}

bool RumbleFilePlayer::IsCurrentSampleValid() const
{
    const float duration = Duration();
    // Both ends count: with a duration of 2, heads 0 and 2 are valid and 2.01 is not.
    return duration > 0.0f && playbackHead >= 0.0f && playbackHead <= duration;
}

const VibrationSample& RumbleFilePlayer::GetCurrentValue()
{
    // Resetting first keeps the previous sample from being returned once the file is gone.
    vibrationSample.Reset();
    const RumbleFile* file = rumbleFile.Get();
    if (!file)
        return vibrationSample;

    const float head = playbackHead;
    VibrationValue& left = vibrationSample.left;
    VibrationValue& right = vibrationSample.right;
    left.amp(file->ampCurve.GetValueAtTime(head));
    left.loAmp(file->loAmpCurve.GetValueAtTime(head));
    left.hiAmp(file->hiAmpCurve.GetValueAtTime(head));
    left.loFreq(file->loFreqCurve.GetValueAtTime(head));
    left.hiFreq(file->hiFreqCurve.GetValueAtTime(head));
    // Copied before noise is added, so both motors start from the same curve values and only noise
    // sets them apart.
    vibrationSample.CopyLeftToRight();

    // The draw order is fixed so that a seeded run rumbles the same way every time.
    ampNoise.CalculateNewNoise(head, left.amp());
    loAmpNoise.CalculateNewNoise(head, left.loAmp());
    hiAmpNoise.CalculateNewNoise(head, left.hiAmp());
    loFreqNoise.CalculateNewNoise(head, left.loFreq());
    hiFreqNoise.CalculateNewNoise(head, left.hiFreq());

    // Noise is added only after all draws, because the draws read the left values as the base for
    // percentage noise.
    for (VibrationValue* side : {&left, &right})
    {
        const bool isLeft = side == &left;
        auto noiseOf = [isLeft](const RumbleNoisePlayer& noise)
        { return isLeft ? noise.left() : noise.right(); };
        side->amp(side->amp() + noiseOf(ampNoise));
        side->loAmp(side->loAmp() + noiseOf(loAmpNoise));
        side->hiAmp(side->hiAmp() + noiseOf(hiAmpNoise));
        side->loFreq(side->loFreq() + noiseOf(loFreqNoise));
        side->hiFreq(side->hiFreq() + noiseOf(hiFreqNoise));
        // Volume comes last so that it scales the noise too: amplitude 0.5 plus noise 0.1 at
        // volume 0.5 gives 0.3.
        side->amp(side->amp() * volume);
        side->loAmp(side->loAmp() * volume);
        side->hiAmp(side->hiAmp() * volume);
    }
    return vibrationSample;
}

}  // namespace holms
