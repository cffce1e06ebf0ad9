#pragma once

#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"
#include "stagetime/audio/PlayRandomStageTimeClip.h"

namespace holms
{
class StageTimeSyncMarker;

/// A random stage-time clip that plays itself when its clock passes a fixed time or a sync marker's time
/// forwards (landing on it counts); the stage-time spacing of the base keeps it from repeating.
class PlaySoundAtTime : public PlayRandomStageTimeClip
{
public:
    PlaySoundAtTime()
    {
        minStageTime = 0.1f;
        lastPlayTime = -999.0f;
    }

    void Update() override;

    /// The marker's stage time plus `timeOffset` when it has one above 0, else `playAtTime`.
    float GetTimeToPlay();

    template <class V>
    void Fields(V& v)
    {
        PlayRandomStageTimeClip::Fields(v);
        v("playAtSyncMarker", playAtSyncMarker);
        v("timeOffset", timeOffset);
        v("playAtTime", playAtTime);
        v("inTime", inTime);
    }

    engine::Ref<StageTimeSyncMarker> playAtSyncMarker;
    float timeOffset = 0.0f;
    /// Clock seconds.
    float playAtTime = 0.0f;
    TimeType inTime = TimeType::StageTime;
};

}  // namespace holms
