/*
 * Drives a list of components from one shared stage time, each shifted by its own offset.
 */
#include "stagetime/holds/StartObjectsFromSyncMarker.h"

#include "stagetime/clock/IConfigurableStartTime.h"

namespace holms
{
void StartObjectsFromSyncMarker::Update()
{
    if (syncPoint.controller && syncPoint.hold)
    {
        const float time = syncPoint.CalculateStageTime();
        if (time >= 0.0f)
            SetTime(time);
        return;
    }
    if (syncMarker)
    {
        const float time = syncMarker->SafeGetStageTimeOfMarker();
        if (time > 0.0f)
            SetTime(time + timeOffset);
    }
}

void StartObjectsFromSyncMarker::SetTime(float time)
{
    for (const Starter& entry : starters)
    {
        // A null pointer casts to null, so an empty entry is skipped too.
        if (auto* configurable = dynamic_cast<IConfigurableStartTime*>(entry.starter.Get()))
            configurable->SetStartTime(time + entry.offset);
    }
}

void StartObjectsFromSyncMarker::DisableAndCancelStartTimes()
{
    // Left enabled, a later Update could write the real time back.
    SetEnabled(false);
    // Entry offsets still apply: an offset of 2 gives 1000001.
    SetTime(999999.0f);
}

}  // namespace holms
