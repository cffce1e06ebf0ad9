/*
 * Plays shuffled clips over a pool of sources, spaced by the stage clock. PlayAudio checks the
 * spacing, draws a clip and then asks GetBestSource where to play it; `queue` and `lastPlayTime`
 * carry over between calls.
 */
#include "stagetime/audio/PlayRandomStageTimeClip.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void PlayRandomStageTimeClip::Start()
{
    queue.emplace(clips);
}

void PlayRandomStageTimeClip::PlayAudio()
{
    const float t = TimeTypeUtils::GetTime(TimeType::StageTime);
    // The distance is absolute, so a clock moved back far enough also lets a sound through: with a
    // spacing of 0.1, a last play at 5.0 allows one at 4.8.
    if (std::fabs(t - lastPlayTime) < minStageTime)
        return;
    // Recorded before a source is found, so a dropped sound uses up the spacing too.
    lastPlayTime = t;
    // Covers a call that arrives before Start has built the bag.
    if (!queue)
        queue.emplace(clips);
    const engine::Ref<engine::AudioClip> clip = queue->GetNext();
    if (engine::AudioSource* source = GetBestSource())
    {
        source->SetClip(clip.Get());
        source->Play();
    }
}

engine::AudioSource* PlayRandomStageTimeClip::GetBestSource() const
{
    if (audioSources.empty())
        return nullptr;
    engine::AudioSource* newest = audioSources.front().Get();
    engine::AudioSource* oldest = newest;
    for (const engine::Ref<engine::AudioSource>& handle : audioSources)
    {
        engine::AudioSource* source = handle.Get();
        if (!source)
            continue;
        if (!source->IsPlaying())
            return source;
        // Playback position stands in for age: the smallest is the newest, the largest the oldest.
        // The null tests matter when the first handle is empty, as both pointers then start out
        // null.
        if (!newest || source->GetTime() < newest->GetTime())
            newest = source;
        if (!oldest || source->GetTime() > oldest->GetTime())
            oldest = source;
    }
    switch (overrideMethod)
    {
        case OverrideType::DontPlay:
            return nullptr;
        case OverrideType::StopNewest:
            return newest;
        case OverrideType::StopOldest:
            return oldest;
    }
    return oldest;
}

}  // namespace holms
