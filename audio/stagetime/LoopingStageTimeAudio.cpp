/*
 * Turns the sign of the clock's delta into sound: each update holds the voice for the current
 * direction and stops the other, and a delta of 0 stops both. The two optional results are the
 * shared state; an empty one means no voice is held, so the play methods can run every frame and
 * start a voice only when needed. Volume and pitch are stored as well as applied, so a voice
 * started later gets the latest values.
 */
#include "audio/stagetime/LoopingStageTimeAudio.h"

#include <algorithm>
#include <cmath>

#include "audio/music/HolmMusicAndAmbience.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/game/GlobalGameSettings.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
namespace
{
engine::SoundGroupVariation* VoiceOf(const std::optional<engine::PlaySoundResult>& result)
{
    return result ? result->ActingVariation.Get() : nullptr;
}

void Stop(std::optional<engine::PlaySoundResult>& result)
{
    if (engine::SoundGroupVariation* voice = VoiceOf(result))
        voice->Stop();
    result.reset();
}
}  // namespace

void LoopingStageTimeAudio::Awake()
{
    if (!trackingTransform)
        trackingTransform.Reset(GetTransform());
    // Only the forward clip is measured, and the backward loop uses the same length. Without a
    // group, source or clip the length stays 0 and voices start at 0.
    if (const engine::SoundGroup* group = engine::SoundBank::GrabGroup(forwardsLoop))
    {
        const auto* source = group->GetComponentInChildren<engine::AudioSource>();
        if (const engine::AudioClip* clip = source ? source->GetClip() : nullptr)
            loopDuration = clip->GetLength();
    }
    // Applies the stored flag directly, since SetIsActivated returns early for an unchanged value.
    SetEnabled(_isActivated);
    HolmMusicAndAmbience::OnFadeOutSound.Add(this, &LoopingStageTimeAudio::HandleOnFadeOutSound);
}

void LoopingStageTimeAudio::OnDestroy()
{
    // The subscription outlasts a disable, so a disabled loop still takes in a fade-out and runs
    // it once enabled.
    HolmMusicAndAmbience::OnFadeOutSound.Remove(this, &LoopingStageTimeAudio::HandleOnFadeOutSound);
}

void LoopingStageTimeAudio::OnDisable()
{
    // Update does not run while disabled, so it could not stop a voice still held.
    StopForwards();
    StopBackwards();
}

void LoopingStageTimeAudio::Update()
{
    if (fadingOutSounds)
    {
        if (fadeDuration > 0.0f)
        {
            // Unscaled time keeps the fade running when game time is slowed or paused.
            fadeTime = std::clamp(fadeTime + engine::Time::GetUnscaledDeltaTime(), 0.0f, fadeDuration);
            fadeMaxVolume = engine::Mathf::Lerp(1.0f, 0.0f, fadeTime / fadeDuration);
        }
        else
        {
            fadeMaxVolume = 0.0f;
        }
    }
    const float d = StageTimeManager::GetDeltaTime(timeType);
    if (deltaBasedVolume)
    {
        // A 0.04 s clock step in a 0.02 s frame gives 2, and a forward speed of 4 makes that a
        // volume of 0.5. A backward step is negative, so dividing by the negated multiplier brings
        // the volume back above 0.
        const float f = engine::Time::GetDeltaTime();
        float v = f > 0.0f ? d / f : 0.0f;
        const GlobalGameSettings& settings = GlobalGameSettings::Get();
        if (d > 0.0f)
            v = v / settings.forwardInputSpeed();
        else if (d < 0.0f)
            v = v / -settings.backInputSpeedMultiplier;
        SetVolume(v);
    }
    if (d > 0.0f)
    {
        PlayForwards();
        StopBackwards();
    }
    else if (d < 0.0f)
    {
        StopForwards();
        PlayBackwards();
    }
    else
    {
        StopBackwards();
        StopForwards();
    }
}

void LoopingStageTimeAudio::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    SetEnabled(value);
    _isActivated = value;
    if (value)
        OnActivated.Raise();
    else
        OnDeactivated.Raise();
}

void LoopingStageTimeAudio::PlayForwards()
{
    if (!engine::SoundBank::SoundGroupExists(forwardsLoop))
        return;
    if (!forwardsResult)
    {
        const float point = LoopPoint();
        forwardsResult = engine::SoundBank::PlaySound3DFollowTransform(forwardsLoop, trackingTransform.Get());
        if (engine::SoundGroupVariation* voice = VoiceOf(forwardsResult))
        {
            voice->JumpToTime(point);
            SetPitch(currentPitch);
        }
    }
    // Runs even without a new voice, so the falling fade ceiling also reaches a loop whose volume
    // is not delta-based.
    SetVolume(currentVolume);
}

void LoopingStageTimeAudio::PlayBackwards()
{
    if (!engine::SoundBank::SoundGroupExists(backwardsLoop))
        return;
    if (!backwardsResult)
    {
        // In a 10 s loop, point 3 becomes 7 for a voice whose original pitch is above 0. Point 0
        // becomes fmod(10, 10) = 0, not the clip's very end.
        float point = LoopPoint();
        backwardsResult =
            engine::SoundBank::PlaySound3DFollowTransform(backwardsLoop, trackingTransform.Get());
        if (engine::SoundGroupVariation* voice = VoiceOf(backwardsResult))
        {
            // A reversed clip played forwards meets the clock at the mirrored point.
            if (voice->GetOriginalPitch() > 0.0f && loopDuration > 0.0f)
                point = std::fmod(loopDuration - point, loopDuration);
            voice->JumpToTime(point);
            SetPitch(currentPitch);
        }
    }
    SetVolume(currentVolume);
}

void LoopingStageTimeAudio::StopForwards()
{
    Stop(forwardsResult);
}

void LoopingStageTimeAudio::StopBackwards()
{
    Stop(backwardsResult);
}

void LoopingStageTimeAudio::SetVolume(float volume)
{
    // The capped value is the one stored, so later frames repeat it, not the louder request.
    currentVolume = std::min(volume, fadeMaxVolume);
    if (engine::SoundGroupVariation* voice = VoiceOf(forwardsResult))
        voice->AdjustVolume(currentVolume);
    if (engine::SoundGroupVariation* voice = VoiceOf(backwardsResult))
        voice->AdjustVolume(currentVolume);
}

void LoopingStageTimeAudio::SetPitch(float pitch)
{
    currentPitch = pitch;
    engine::SoundGroupVariation* forwards = VoiceOf(forwardsResult);
    if (engine::AudioSource* source = forwards ? forwards->VarAudio() : nullptr)
        source->SetPitch(currentPitch);
    engine::SoundGroupVariation* backwards = VoiceOf(backwardsResult);
    if (engine::AudioSource* source = backwards ? backwards->VarAudio() : nullptr)
        source->SetPitch(-currentPitch);
}

void LoopingStageTimeAudio::HandleOnFadeOutSound(float duration)
{
    fadeDuration = duration;
    fadeTime = 0.0f;
    fadingOutSounds = true;
    fadeMaxVolume = 1.0f;
}

float LoopingStageTimeAudio::LoopPoint() const
{
    if (loopDuration <= 0.0f)
        return 0.0f;
    // With a speed of 2 and a 4 s loop, clock time 7 gives fmod(14, 4) = 2.
    const float t = StageTimeManager::GetTime(timeType);
    return std::fmod(t * GlobalGameSettings::Get().forwardInputSpeed(), loopDuration);
}

}  // namespace holms
