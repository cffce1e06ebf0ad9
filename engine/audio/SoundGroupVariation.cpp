/*
 * Runs one voice as a small state machine over its audio source. `Begin` sets the state and
 * records the start with the sound bank, `Update` then advances delay, following and fade, and
 * `End` clears `started` and records the end. Paths that finish a voice test `started` first, so
 * that a recorded start gets a single recorded end.
 */
#include "engine/audio/SoundGroupVariation.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine
{
void SoundGroupVariation::Update()
{
    if (!started)
        return;
    const double now = Time::GetRealtimeSinceStartupAsDouble();
    if (delaying)
    {
        if (now < delayEnds)
            return;
        delaying = false;
        StartSource();
    }
    if (following)
    {
        if (Transform* target = playedFor.Get())
            GetTransform()->SetPosition(target->GetPosition());
    }
    if (fading)
    {
        const double elapsed = now - fadeBegan;
        if (elapsed >= fadeDuration)
        {
            // `Stop` has already called `End`; without the return, the check at the bottom would
            // record the end a second time.
            Stop();
            return;
        }
        // Scales from the fraction held when the fade began: from 0.8, with 0.5 s of 2 s gone, it
        // gives 0.8 * 0.75 = 0.6.
        volumeFraction = fadeFrom * static_cast<float>(1.0 - elapsed / fadeDuration);
        ApplyVolume();
    }
    if (!IsPlaying())
        End();
}

void SoundGroupVariation::OnDestroy()
{
    if (started)
        End();
}

void SoundGroupVariation::End()
{
    started = false;
    SoundBank::RecordVoice(*this, false);
}

AudioSource* SoundGroupVariation::VarAudio() const
{
    return GetComponent<AudioSource>();
}

bool SoundGroupVariation::IsPlaying() const
{
    if (!started)
        return false;
    if (delaying)
        return true;
    const AudioSource* source = VarAudio();
    // A paused source counts as playing; otherwise `Update` would end the voice on the next frame.
    return source && (source->IsPlaying() || source->IsPaused());
}

void SoundGroupVariation::Stop()
{
    if (started)
        End();
    fading = false;
    delaying = false;
    if (AudioSource* source = VarAudio())
        source->Stop();
}

void SoundGroupVariation::Pause()
{
    if (AudioSource* source = VarAudio())
        source->Pause();
}

void SoundGroupVariation::Unpause()
{
    if (AudioSource* source = VarAudio())
        source->UnPause();
}

void SoundGroupVariation::FadeOut(float seconds)
{
    if (!IsPlaying())
        return;
    if (seconds <= 0.0f)
    {
        Stop();
        return;
    }
    fading = true;
    fadeDuration = seconds;
    fadeBegan = Time::GetRealtimeSinceStartupAsDouble();
    // Starting from the current fraction keeps an already lowered voice from jumping back to full
    // volume.
    fadeFrom = volumeFraction;
}

void SoundGroupVariation::AdjustVolume(float fraction)
{
    if (!IsPlaying())
        return;
    volumeFraction = fraction;
    ApplyVolume();
}

void SoundGroupVariation::JumpToTime(float seconds)
{
    if (!IsPlaying())
        return;
    if (AudioSource* source = VarAudio())
        source->SetTime(seconds);
}

void SoundGroupVariation::Begin(const Start& start)
{
    AudioSource* source = VarAudio();
    if (!source)
        return;
    // A restart closes the earlier play in the voice log before the new one is recorded.
    if (started)
        End();
    source->Stop();
    playedFor.Reset(start.playedFor);
    following = start.follow && start.playedFor;
    is3D = start.is3D;
    if (is3D)
        GetTransform()->SetPosition(start.playedFor ? start.playedFor->GetPosition() : start.position);
    // The variation's own volume is folded in once here: a start at 0.5 with an own volume of 0.8
    // plays at 0.4.
    playVolume = start.volume * volume;
    volumeFraction = 1.0f;
    fading = false;
    delay = std::max(0.0f, start.delay);
    delaying = delay > 0.0f;
    delayEnds = Time::GetRealtimeSinceStartupAsDouble() + delay;
    source->SetPitch(start.pitch ? *start.pitch : originalPitch);
    started = true;
    SoundBank::RecordVoice(*this, true);
    ApplyVolume();
    if (!delaying)
        StartSource();
}

void SoundGroupVariation::ApplyVolume()
{
    // Muting changes only what the source gets; both factors are kept, so a later call without
    // mute restores the level.
    if (AudioSource* source = VarAudio())
        source->SetVolume(SoundBank::GetMixerMuted() ? 0.0f : playVolume * volumeFraction);
}

void SoundGroupVariation::StartSource()
{
    if (AudioSource* source = VarAudio())
        source->Play();
}

}  // namespace engine
