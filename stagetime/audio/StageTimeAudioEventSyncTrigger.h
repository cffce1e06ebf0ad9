#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"

namespace holms
{
class StageTimeAudioEvent;
class StageTimeSyncMarker;

/// Plays a stage-time sound's forward voice from its beginning when the clock passes a sync marker's
/// time forwards. Backward crossings do nothing.
class StageTimeAudioEventSyncTrigger : public engine::Behaviour
{
public:
    void Update() override;

    /// The marker's stage time plus `timeOffset`; without a usable marker time the largest float, so the
    /// trigger never fires (logged once).
    float GetTimeToPlay();

    template <class V>
    void Fields(V& v)
    {
        v("playAtSyncMarker", playAtSyncMarker);
        v("timeOffset", timeOffset);
        v("timeType", timeType);
        v("audioEvent", audioEvent);
    }

    engine::Ref<StageTimeSyncMarker> playAtSyncMarker;
    /// Seconds added to the marker's time.
    float timeOffset = 0.0f;
    TimeType timeType = TimeType::StageTime;
    engine::Ref<StageTimeAudioEvent> audioEvent;
    bool hasErrored = false;
};

}  // namespace holms
