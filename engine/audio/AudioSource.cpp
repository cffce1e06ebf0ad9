/*
 * Works out the play position from the clock instead of stepping it. An anchor pairs a position in
 * samples with the time it was taken, and `PositionNow` adds what has played since at the current
 * pitch. Code that changes pitch, pause state or position must therefore take a new anchor.
 * One-shots are kept apart, each with its own start time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
double Now()
{
    return Time::GetRealtimeSinceStartupAsDouble();
}
}  // namespace

void AudioSource::SetClip(AudioClip* value)
{
    if (value == clip.Get())
        return;
    Stop();
    clip.Reset(value);
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group)
{
    outputAudioMixerGroup.Reset(group);
}

void AudioSource::SetVolume(float value)
{
    volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value)
{
    if (!std::isfinite(value))
        return;
    // Must come before the new pitch is stored, or the time already played would be counted at
    // that pitch.
    Anchor(PositionNow());
    pitch = value;
}

void AudioSource::Play()
{
    AudioClip* played = clip.Get();
    if (!played)
        return;
    // `playing` stays set while paused and after a clip runs out, so `Play` then starts from the
    // beginning.
    double from = playing ? 0.0 : anchorPosition;
    if (pitch < 0.0f && from <= 0.0)
        from = played->GetSamples();
    playing = true;
    paused = false;
    ++playCount;
    Anchor(from);
}

void AudioSource::Stop()
{
    playing = false;
    paused = false;
    Anchor(0.0);
}

void AudioSource::Pause()
{
    if (!playing || paused)
        return;
    // Read before `paused` is set, because `PositionNow` returns the old anchor once it is.
    Anchor(PositionNow());
    paused = true;
}

void AudioSource::UnPause()
{
    if (!paused)
        return;
    paused = false;
    // Moves the anchor time to now so that the paused time is not counted.
    Anchor(anchorPosition);
}

bool AudioSource::IsPlaying() const
{
    const AudioClip* played = clip.Get();
    if (!playing || paused || !played)
        return false;
    if (loop)
        return true;
    const double position = PositionNow();
    // The end itself counts as playing, since a backwards clip starts there.
    return position >= 0.0 && position <= played->GetSamples();
}

int AudioSource::GetTimeSamples() const
{
    const AudioClip* played = clip.Get();
    if (!played || played->GetSamples() == 0)
        return 0;
    double position = PositionNow();
    const double samples = played->GetSamples();
    if (!std::isfinite(position))
        return 0;
    // In a clip of 100 samples, 250 wraps to 50, and -30 to 70 because `floor` rounds down.
    if (loop)
        position = position - std::floor(position / samples) * samples;
    return static_cast<int>(std::clamp(position, 0.0, samples - 1.0));
}

void AudioSource::SetTimeSamples(int samples)
{
    const AudioClip* played = clip.Get();
    if (!played)
        return;
    Anchor(std::clamp(samples, 0, std::max(0, played->GetSamples() - 1)));
}

float AudioSource::GetTime() const
{
    const AudioClip* played = clip.Get();
    return played ? static_cast<float>(GetTimeSamples()) / static_cast<float>(played->GetFrequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds)
{
    const AudioClip* played = clip.Get();
    if (!played || !std::isfinite(seconds))
        return;
    // Clamped before the conversion so that a huge time cannot overflow the int.
    const double sample = std::clamp(static_cast<double>(seconds) * played->GetFrequency(), 0.0,
                                     static_cast<double>(played->GetSamples()));
    SetTimeSamples(static_cast<int>(std::lround(sample)));
}

double AudioSource::PositionNow() const
{
    const AudioClip* played = clip.Get();
    if (!playing || paused || !played)
        return anchorPosition;
    // Two seconds at pitch 0.5 and 44100 samples a second add 44100 samples.
    return anchorPosition + (Now() - anchorTime) * pitch * played->GetFrequency();
}

void AudioSource::Anchor(double position)
{
    anchorPosition = position;
    anchorTime = Now();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale)
{
    if (!oneShot)
        return;
    oneShots.push_back({Ref<AudioClip>(oneShot), volumeScale, Now()});
}

bool AudioSource::IsPlayingOneShot() const
{
    const double now = Now();
    for (const OneShot& shot : oneShots)
    {
        const AudioClip* played = shot.clip.Get();
        if (played && now - shot.startTime < static_cast<double>(played->GetLength()))
            return true;
    }
    return false;
}

}  // namespace engine
