#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"

namespace holms
{
/// Keeps a component enabled only within a window of a clock that opens at a hold sync point's stage
/// time and lasts `duration` seconds (both ends inside).
class EnableBehaviourBetweenTimes : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("startTime", startTime);
        v("duration", duration);
        v("timeType", timeType);
        v("componentToEnable", componentToEnable);
    }

    /// Set when it names a hold.
    StageTimeHoldSyncPoint startTime;
    float duration = 0.0f;
    TimeType timeType = TimeType::StageTime;
    engine::Ref<engine::Behaviour> componentToEnable;
};

}  // namespace holms
