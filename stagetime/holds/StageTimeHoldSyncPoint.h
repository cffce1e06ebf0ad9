#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "stagetime/objects/PeriodPointer.h"

namespace holms
{
class StageTimeDirection;
class StageTimeObjectController;

/// One entry of a hold's timeline for a controller, plus an offset. Entry k is the end of the k-th
/// period of the controller's run through the hold: for a controller that walked in, entry 0 is the
/// start of the approach, entry 1 the arrival and the start of action 0, entry k the start of action
/// k - 1. Answers -1 while no time is known.
class StageTimeHoldSyncPoint
{
public:
    /// Fills in an empty controller: the one character a hold admits, else the first controller on the
    /// hold's spline. Once found it is kept.
    void FindController();
    StageTimeObjectController* GetController();
    /// The hold's cached time of the entry plus the offset; without a cached time, the time found by
    /// walking the controller's periods; -1 when neither is known.
    float CalculateStageTime();
    /// Only the cached time, and only with controller and hold already set.
    float CalculateStageTimeAllowFailure() const;
    /// The controller's own time is beyond the point's time.
    bool HasTimePassed();
    float CalculateStageTime_LEGACY();
    /// The controller's period that starts at the entry, found from the latest period of the hold and
    /// generated ahead when needed; invalid without hold, controller or such a period.
    PeriodPointer GetPointer_LEGACY();

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller);
        v("hold", hold);
        v("actionIndex", actionIndex);
        v("offset", offset);
    }

    engine::Ref<StageTimeObjectController> controller;
    engine::Ref<StageTimeDirection> hold;
    int32_t actionIndex = 0;
    float offset = 0.0f;
};

}  // namespace holms
