/*
 * Fires a sound once as a clock step carries the time over a sync marker. `Update` asks
 * `GetTimeToPlay` anew each frame, so a marker that moves is followed.
 */
#include "stagetime/audio/StageTimeAudioEventSyncTrigger.h"

#include <limits>

#include "engine/log/LogFormat.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
float StageTimeAudioEventSyncTrigger::GetTimeToPlay()
{
    if (StageTimeSyncMarker* marker = playAtSyncMarker.Get())
    {
        const float markerTime = marker->SafeGetStageTimeOfMarker();
        // A marker time of 0 or less counts as not found.
        if (markerTime > 0.0f)
            return markerTime + timeOffset;
    }
    if (!hasErrored)
    {
        hasErrored = true;
        engine::LogErrorFormat(this, "GetTimeToPlay on object {0} could not find sync time", GetName());
    }
    return std::numeric_limits<float>::max();
}

void StageTimeAudioEventSyncTrigger::Update()
{
    const float d = TimeTypeUtils::GetDeltaTime(timeType);
    const float t = TimeTypeUtils::GetTime(timeType);
    const float playAt = GetTimeToPlay();
    StageTimeAudioEvent* event = audioEvent.Get();
    // A trigger without its sound has nothing to play.
    if (event && t - d < playAt && playAt <= t)
        event->PlayForwards(0.0f);
}

}  // namespace holms
