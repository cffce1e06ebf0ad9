/*
 * Positions audio tracks by events alone: Start subscribes to the trailer input's two static
 * events, PauseAudio answers the start of manual control and SyncAudioToTime its end. Between
 * those events nothing here corrects the tracks.
 */
#include "stagetime/tools/TrailerMusicControls.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "stagetime/tools/TrailerInputManager.h"

namespace holms
{
void TrailerMusicControls::Start()
{
    TrailerInputManager::OnStageTimeStartManualControl.Add(this, &TrailerMusicControls::PauseAudio);
    TrailerInputManager::OnStageTimeManuallyChanged.Add(this, &TrailerMusicControls::SyncAudioToTime);
    if (engine::AudioMixerSnapshot* snapshot = loadWithSnapshot.Get())
        snapshot->TransitionTo(0.0f);
}

void TrailerMusicControls::OnDestroy()
{
    // The events are static and can outlive this component, so both handlers added in Start are
    // taken off again.
    TrailerInputManager::OnStageTimeStartManualControl.Remove(this, &TrailerMusicControls::PauseAudio);
    TrailerInputManager::OnStageTimeManuallyChanged.Remove(this, &TrailerMusicControls::SyncAudioToTime);
}

void TrailerMusicControls::PauseAudio(float /*time*/)
{
    // When this is off, the tracks are left alone during a scrub and jump only once auto-play
    // resumes.
    if (!pauseOnInputStart)
        return;
    for (const engine::Ref<engine::AudioSource>& track : tracks)
    {
        if (engine::AudioSource* source = track.Get())
            source->Pause();
    }
}

void TrailerMusicControls::SyncAudioToTime(float time)
{
    for (const engine::Ref<engine::AudioSource>& track : tracks)
    {
        engine::AudioSource* source = track.Get();
        const engine::AudioClip* clip = source ? source->GetClip() : nullptr;
        if (!clip)
            continue;
        const float length = clip->GetLength();
        // Wraps the time into the clip: 130 s in a 60 s clip gives 10. fmod keeps a negative sign,
        // hence the floor at 0, and a zero length would yield NaN, hence the test.
        const float position = length > 0.0f ? std::max(std::fmod(time, length), 0.0f) : 0.0f;
        if (debugTrackTimes)
            engine::LogMessage(
                engine::Format("{0}.time = {1} ({2} % {3})", source->GetName(), position, time, length),
                this);
        // A source that is playing (or paused) would start over from its beginning: the jump is made
        // from stopped, so that it plays from the position set.
        source->Stop();
        source->SetTime(position);
        source->Play();
    }
}

}  // namespace holms
