#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"

namespace holms
{
class StageTimeObjectController;

/// Makes two characters waiting at two holds leave together: the one that arrives first waits, in its
/// waiting action, for as long as the other arrives later. The new durations take effect when the
/// holds' actions are next generated.
class StageTimeHoldSyncronisation : public engine::Behaviour
{
public:
    void Start() override;

    /// Schedules `UpdateSyncTimes` for the next frame, after the controllers have re-planned.
    void UpdatNExtFrame();
    void UpdateSyncTimes();
    /// Records both durations and, in play, writes them into the waiting actions.
    void SetDuration(float waitA, float waitB);

    template <class V>
    void Fields(V& v)
    {
        v("waitingAnimationA", waitingAnimationA);
        v("waitingAnimationB", waitingAnimationB);
    }

    /// Each names its hold's waiting action through `actionIndex`: that action is number actionIndex - 1.
    StageTimeHoldSyncPoint waitingAnimationA;
    StageTimeHoldSyncPoint waitingAnimationB;
    float newAWaitDuration = 0.0f;
    float newBWaitDuration = 0.0f;

private:
    engine::Subscription changedPathA;
    engine::Subscription changedPathB;
};

}  // namespace holms
