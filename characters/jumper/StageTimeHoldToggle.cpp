#include "characters/jumper/StageTimeHoldToggle.h"

#include "characters/jumper/SplineJumpLandingPoint.h"
#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void StageTimeHoldToggle::Update()
{
    StageTimeHold* hold = holdPoint.Get();
    if (!hold || whichActionIndex < 0 || whichActionIndex >= static_cast<int32_t>(hold->actionData.size()))
        return;
    StageTimeHold::ActionData& action = hold->actionData[static_cast<size_t>(whichActionIndex)];
    const float newDuration = GetCurrentDuration();
    if (engine::Mathf::Approximately(action.duration, newDuration))
        return;
    action.duration = newDuration;
    // The landing point's own idle length is authoring data, kept in step while a level is edited; in play
    // the action alone carries the wait.
    if (!engine::Application::IsPlaying())
    {
        if (auto* landing = dynamic_cast<SplineJumpLandingPoint*>(hold))
            landing->idleDuration = newDuration;
    }
    hold->UpdateController();
    // The controllers re-plan only what lies ahead of them: one that has got to the hold, or past it,
    // would keep the old duration in its stored past, and a stage time would look different depending on
    // whether the clock went through the hold before or after the flip. So every controller whose past
    // goes through the hold is generated afresh from the hold on (those that left the hold's spline too).
    if (engine::Application::IsPlaying() && hold->isActivated())
        StageTimeObjectController::RegenerateAllTravelledPeriodsOf(hold);
    OnModifiedStageTimeHold.Raise(infinite, newDuration,
                                  infinite ? normalIdleDuration : infiniteIdleDuration);
}

}  // namespace holms
