/*
 * Each Update reads the clock for the fade, splits the wanted tone, and calls ChangeTone only when
 * the whole part moves; volumes, cut-offs and distortion are then set on the voices the two slots
 * hold. ChangeTone keeps the lower slot for currentTone and the upper for the tone after it. The
 * hold-moment handlers only store values, which the next Update reads. A slot without a voice is
 * skipped, so a sound that failed to start stays silent until a later tone change can try again.
 */
#include "audio/sfx/OscilloscopeSFXPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDistortionFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"

namespace holms
{
namespace
{
// Null covers both an empty slot and a result with no acting voice, so callers need a single test.
engine::SoundGroupVariation* VoiceOf(const std::optional<engine::PlaySoundResult>& result)
{
    return result ? result->ActingVariation.Get() : nullptr;
}
}  // namespace

void OscilloscopeSFXPlayer::Awake()
{
    // The events belong to the marker class, not to one marker, so each pair added here has to be
    // removed in OnDestroy, or the event would keep naming a destroyed object.
    peakActive = true;
    HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Add(
        this, &OscilloscopeSFXPlayer::HandleHoldMomentHintAmountChanged);
    HoldMomentSplineMarker::OnFoundHoldMoment.Add(this, &OscilloscopeSFXPlayer::HandleFoundHoldMoment);
}

void OscilloscopeSFXPlayer::OnDestroy()
{
    HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Remove(
        this, &OscilloscopeSFXPlayer::HandleHoldMomentHintAmountChanged);
    HoldMomentSplineMarker::OnFoundHoldMoment.Remove(this, &OscilloscopeSFXPlayer::HandleFoundHoldMoment);
}

void OscilloscopeSFXPlayer::Update()
{
    const float clock = TimeTypeUtils::GetTime(GetTimeScale());
    // A fade of no length is over as soon as the clock reaches the start.
    const float elapsed = clock - GetStartTime();
    const float progress =
        volumeActiveDuration > 0.0f ? elapsed / volumeActiveDuration : (elapsed >= 0.0f ? 1.0f : 0.0f);
    // With a start of 2 and a duration of 4, a clock of 3 gives progress 0.25. Clamping holds the
    // curve at position 0 before the start and at 1 after the end.
    const float volume = volumeCurve.Evaluate(engine::Mathf::Clamp01(progress));

    // Tones far outside 1..4 all play nothing; keeping them near keeps the conversion defined.
    const float wanted = std::isfinite(wantedTone) ? std::clamp(wantedTone, -2.0f, 7.0f) : 0.0f;
    // Rounding down rather than towards zero keeps the mix in 0..1 for negative values too: -0.5
    // gives tone -1, mix 0.5. A value of 2.25 gives tone 2, mix 0.25, so tone 2 gets 0.75 of the
    // volume and tone 3 gets 0.25.
    const float whole = std::floor(wanted);
    const float mix = wanted - whole;
    const auto tone = static_cast<int32_t>(whole);
    // Runs before the volume and filter steps so that a voice started here gets its levels in the
    // same frame.
    if (tone != static_cast<int32_t>(currentTone))
        ChangeTone(tone);

    if (engine::SoundGroupVariation* lower = VoiceOf(currentToneSound))
        lower->AdjustVolume(volume * (1.0f - mix));
    if (engine::SoundGroupVariation* upper = VoiceOf(nextToneSound))
        upper->AdjustVolume(volume * mix);

    if (currentLowPassCurve)
    {
        // The two voices read one curve at mirrored positions: a voice nears position 1 as its
        // share of the mix grows, and is still there when it passes from the upper to the lower
        // slot.
        if (engine::AudioLowPassFilter* filter = currentLowPassFilter.Get())
            filter->cutoffFrequency = currentLowPassCurve->Evaluate(1.0f - mix);
        if (engine::AudioLowPassFilter* filter = nextLowPassFilter.Get())
            filter->cutoffFrequency = currentLowPassCurve->Evaluate(mix);
    }

    if (engine::AudioDistortionFilter* distortion = distortionFilter.Get())
    {
        // Hints may still change peakStrength after the moment is found; peakActive is what holds
        // the strength at 0. With the default range, a hint of 0.5 gives level 0.35.
        const float strength = peakActive ? engine::Mathf::Clamp01(peakStrength) : 0.0f;
        distortion->distortionLevel = engine::Mathf::Lerp(distortionRange.from, distortionRange.to, strength);
    }
}

void OscilloscopeSFXPlayer::HandleHoldMomentHintAmountChanged(float /*hintAmount*/, float hintProgress)
{
    peakStrength = hintProgress;
}

void OscilloscopeSFXPlayer::HandleFoundHoldMoment(HoldMomentSplineMarker* /*marker*/)
{
    peakStrength = 0.0f;
    peakActive = false;
}

// Going from 2 to 3 stops tone 2, moves the sounding tone 3 to the lower slot and starts tone 4
// above it; going from 3 to 2 stops tone 4, moves tone 3 up and starts tone 2 below. A larger jump
// empties both slots first.
void OscilloscopeSFXPlayer::ChangeTone(int32_t tone)
{
    const auto current = static_cast<int32_t>(currentTone);
    if (tone == current + 1)
    {
        StopSlot(Lower());
        currentToneSound = std::move(nextToneSound);
        currentLowPassFilter = nextLowPassFilter;
        // A moved-from optional still counts as holding a value, so it is emptied explicitly to
        // mark the slot free.
        nextToneSound.reset();
        nextLowPassFilter.Reset();
    }
    else if (current == tone + 1)
    {
        StopSlot(Upper());
        nextToneSound = std::move(currentToneSound);
        nextLowPassFilter = currentLowPassFilter;
        currentToneSound.reset();
        currentLowPassFilter.Reset();
    }
    else
    {
        StopSlot(Lower());
        StopSlot(Upper());
    }
    currentTone = static_cast<Tone>(tone);

    if (tone >= 1 && tone <= 3)
    {
        currentLowPassCurve = tone == 1   ? &lowPassCurve1To2
                              : tone == 2 ? &lowPassCurve2To3
                                          : &lowPassCurve3To4;
        if (!VoiceOf(currentToneSound))
            StartTone(tone, Lower());
        if (!VoiceOf(nextToneSound))
            StartTone(tone + 1, Upper());
    }
    else if (tone == 4)
    {
        currentLowPassCurve = &lowPassCurve4;
        if (!VoiceOf(currentToneSound))
            StartTone(tone, Lower());
    }

    // Slot holds references, so the copies in this list still write to the filter members.
    for (Slot slot : {Lower(), Upper()})
    {
        if (engine::SoundGroupVariation* voice = VoiceOf(slot.sound))
            slot.filter.Reset(voice->GameObj()->GetOrAddComponent<engine::AudioLowPassFilter>());
    }
}

void OscilloscopeSFXPlayer::StartTone(int32_t tone, Slot slot)
{
    slot.sound = engine::SoundBank::PlaySound3DAtTransform(ToneName(tone), GetTransform());
    engine::SoundGroupVariation* voice = VoiceOf(slot.sound);
    if (!voice)
    {
        slot.sound.reset();
        return;
    }
    if (tone == 3 && !distortionFilter)
        distortionFilter.Reset(voice->GameObj()->GetOrAddComponent<engine::AudioDistortionFilter>());
}

void OscilloscopeSFXPlayer::StopSlot(Slot slot)
{
    if (engine::SoundGroupVariation* voice = VoiceOf(slot.sound))
        voice->Stop();
    slot.sound.reset();
    slot.filter.Reset();
}

// Callers pass 1 to 4, since 3 is the highest tone that starts an upper voice; the default case is
// therefore tone 4.
const std::string& OscilloscopeSFXPlayer::ToneName(int32_t tone) const
{
    switch (tone)
    {
        case 1:
            return tone1;
        case 2:
            return tone2;
        case 3:
            return tone3;
        default:
            return tone4;
    }
}

}  // namespace holms
