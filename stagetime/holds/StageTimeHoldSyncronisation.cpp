#include "stagetime/holds/StageTimeHoldSyncronisation.h"

#include "engine/core/Application.h"
#include "foundation/behaviours/TaskRunner.h"
#include "splines/PathChanges.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// The waiting action a sync point names, or null when its hold is not a hold or has no such action.
StageTimeHold::ActionData* WaitingAction(const StageTimeHoldSyncPoint& point)
{
    auto* hold = dynamic_cast<StageTimeHold*>(point.hold.Get());
    const int32_t index = point.actionIndex - 1;
    if (!hold || index < 0 || index >= static_cast<int32_t>(hold->actionData.size()))
        return nullptr;
    return &hold->actionData[static_cast<size_t>(index)];
}

// A new wait reshapes the paths of the controllers that go through the hold, the stretch they have
// already travelled included: a controller that got there before the wait was known (the clock jumped
// past the hold in the frame that worked it out, or the other character's arrival changed since) would
// otherwise keep the old wait in its stored past, and a stage time would look different depending on
// the way the clock came to it. So each is generated afresh from the hold on, those that have left the
// hold's spline since included.
void SetWait(StageTimeHoldSyncPoint& point, float duration)
{
    StageTimeHold::ActionData* action = WaitingAction(point);
    if (!action || action->duration == duration)
        return;
    action->duration = duration;
    PathChanges::Note();
    StageTimeObjectController::RegenerateAllTravelledPeriodsOf(point.hold.Get());
}
}  // namespace

void StageTimeHoldSyncronisation::Start()
{
    if (StageTimeObjectController* a = waitingAnimationA.GetController())
        changedPathA =
            a->OnChangedFuturePath.Subscribe([this](StageTimeObjectController*) { UpdatNExtFrame(); });
    if (StageTimeObjectController* b = waitingAnimationB.GetController())
        changedPathB =
            b->OnChangedFuturePath.Subscribe([this](StageTimeObjectController*) { UpdatNExtFrame(); });
    TaskRunner::CallbackThisFrame(this, [this] { UpdateSyncTimes(); });
}

void StageTimeHoldSyncronisation::UpdatNExtFrame()
{
    TaskRunner::CallbackInXFrames(
        this, [this] { UpdateSyncTimes(); }, 1);
}

void StageTimeHoldSyncronisation::UpdateSyncTimes()
{
    const float timeA = waitingAnimationA.CalculateStageTime();
    const float timeB = waitingAnimationB.CalculateStageTime();
    if (timeA < 0.0f || timeB < 0.0f)
        return;
    if (!WaitingAction(waitingAnimationA) || !WaitingAction(waitingAnimationB))
    {
        newAWaitDuration = 0.0f;
        newBWaitDuration = 0.0f;
        return;
    }
    if (timeA < timeB)
        SetDuration(timeB - timeA, 0.0f);
    else
        SetDuration(0.0f, timeA - timeB);
}

void StageTimeHoldSyncronisation::SetDuration(float waitA, float waitB)
{
    newAWaitDuration = waitA;
    newBWaitDuration = waitB;
    if (!engine::Application::IsPlaying())
        return;
    SetWait(waitingAnimationA, waitA);
    SetWait(waitingAnimationB, waitB);
}

}  // namespace holms
