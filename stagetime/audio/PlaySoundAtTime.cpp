/*
 * Checks each frame whether the clock's last step covered the play time, and leaves clip choice,
 * source choice and spacing to the base class's PlayAudio.
 */
#include "stagetime/audio/PlaySoundAtTime.h"

#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
float PlaySoundAtTime::GetTimeToPlay()
{
    if (StageTimeSyncMarker* marker = playAtSyncMarker.Get())
    {
        const float markerTime = marker->SafeGetStageTimeOfMarker();
        // A marker time of 0 or less counts as none, and `playAtTime` is then used without the
        // offset.
        if (markerTime > 0.0f)
            return markerTime + timeOffset;
    }
    return playAtTime;
}

void PlaySoundAtTime::Update()
{
    const float t = TimeTypeUtils::GetTime(inTime);
    const float d = TimeTypeUtils::GetDeltaTime(inTime);
    const float playAt = GetTimeToPlay();
    // At t 5.05 with a delta of 0.1 the step covers 4.95 to 5.05. A negative delta makes the range
    // empty, so moving back plays nothing. A clock standing exactly on the time passes every
    // frame, and the spacing in PlayAudio swallows the repeats.
    if (t - d <= playAt && playAt <= t)
        PlayAudio();
}

}  // namespace holms
