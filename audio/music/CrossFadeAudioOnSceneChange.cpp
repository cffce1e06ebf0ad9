/*
 * Cross-fades two audio sources by moving the VolumeA and VolumeB parameters of their mixers in
 * opposite directions. CrossFadeIntoAudioClip starts the new clip on the other side and raises a
 * flag, and Update carries the fade until the sides swap.
 */
#include "audio/music/CrossFadeAudioOnSceneChange.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace holms
{
namespace
{
/// The level at which the fade counts as finished.
constexpr float kSilent = 0.00005f;

void SetLevel(engine::AudioSource* source, const char* parameter, float decibels)
{
    if (!source)
        return;
    const engine::AudioMixerGroup* group = source->GetOutputAudioMixerGroup();
    if (engine::AudioMixer* mixer = group ? group->GetAudioMixer() : nullptr)
        mixer->SetFloat(parameter, decibels);
}
}  // namespace

engine::AudioSource* CrossFadeAudioOnSceneChange::nextSource() const
{
    return currentSource.Get() == musicSideA.Get() ? musicSideB.Get() : musicSideA.Get();
}

const char* CrossFadeAudioOnSceneChange::currentParameter() const
{
    return currentSource.Get() == musicSideA.Get() ? "VolumeA" : "VolumeB";
}

const char* CrossFadeAudioOnSceneChange::nextParameter() const
{
    return currentSource.Get() == musicSideA.Get() ? "VolumeB" : "VolumeA";
}

void CrossFadeAudioOnSceneChange::CrossFadeIntoAudioClip(engine::AudioClip* clip)
{
    isCrossFading = true;
    if (engine::AudioSource* next = nextSource())
    {
        next->SetClip(clip);
        next->Play();
    }
}

void CrossFadeAudioOnSceneChange::Update()
{
    if (!isCrossFading)
        return;
    const float t = std::clamp(engine::Time::GetDeltaTime() * fadeSpeed, 0.0f, 1.0f);
    // Closes a fraction of the remaining gap each frame: with t at 0.1 the volume goes 1, 0.9,
    // 0.81. It may never reach zero exactly, hence the kSilent threshold.
    currentVolume += (0.0f - currentVolume) * t;
    if (currentVolume > kSilent)
    {
        const float a = std::sqrt(currentVolume);
        // At volume 0.25 the root is 0.5, so both sides stand 20 dB above LOWEST_LEVEL.
        SetLevel(currentSource.Get(), currentParameter(), LOWEST_LEVEL + 40.0f * a);
        SetLevel(nextSource(), nextParameter(), LOWEST_LEVEL + 40.0f * (1.0f - a));
        return;
    }
    currentVolume = 0.0f;
    SetLevel(currentSource.Get(), currentParameter(), LOWEST_LEVEL);
    SetLevel(nextSource(), nextParameter(), HIGHEST_LEVEL);
    // From here nextSource() means the outgoing side, which is why the final levels are set before
    // the swap and the stop comes after it.
    currentSource.Reset(nextSource());
    if (engine::AudioSource* old = nextSource())
        old->Stop();
    isCrossFading = false;
    currentVolume = 1.0f;
}

}  // namespace holms
