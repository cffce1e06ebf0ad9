/*
 * Turns clocks, spline positions, sweet-spot strengths and accumulator changes into state-machine
 * events. The polling sensors look up their targets on entry, read them again on every update and
 * keep the previous reading where they need to tell a change from a steady state. The others
 * subscribe on entry and cancel on exit, because their callbacks hold a pointer to the action. An
 * event can move the machine out of the state, so code with a second event to send asks
 * `IsEntered()` first. Derived sensors replace the lookup and the reading, while the base class
 * keeps the comparison and the events.
 */
#include "flow/fsm/StageTimeSensors.h"

#include <cmath>

#include "flow/fsm/FsmHelp.h"
#include "interaction/interactives/InteractionZone.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "splines/SplinePositionUtils.h"
#include "stagetime/clock/TimeAccumulator.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// The marker's sweet-spot strength at the controller's spline object; none without either.
std::optional<float> StrengthAt(const SplineMarker* marker, StageTimeObjectController* controller)
{
    if (!marker || !controller)
        return std::nullopt;
    return marker->GetStrengthOfObject(controller->splineObject());
}
}  // namespace

void StageTimeTrigger::Reset()
{
    stageTime = engine::FsmFloat(0.0f);
    tolerance = engine::FsmFloat(0.0f);
}

void StageTimeTrigger::OnEnter()
{
    Check();
}

void StageTimeTrigger::OnUpdate()
{
    Check();
}

// Sends at most one event per call, with the tolerance inclusive. With `stageTime` 5 and
// `tolerance` 0.5, a clock at 4.6 gives `equal` and a clock at 4.4 gives `greaterThan`. The
// difference is the set time minus the clock, so `lessThan` turns into `greaterThan` as the clock
// runs backwards past the time.
void StageTimeTrigger::Check()
{
    const float v = stageTime.Get(Fsm());
    const float c = TimeTypeUtils::GetTime(timeType);
    if (std::abs(v - c) <= tolerance.Get(Fsm()))
        SendEvent(equal);
    else if (v < c)
        SendEvent(lessThan);
    else if (v > c)
        SendEvent(greaterThan);
}

// One event set is enough to pass, since a level may care about just one side of the comparison.
std::string StageTimeTrigger::ErrorCheck()
{
    return !equal.IsSet() && !lessThan.IsSet() && !greaterThan.IsSet() ? "Action sends no events!"
                                                                       : std::string();
}

void QZAction_TimeBlockElasticity::OnUpdate()
{
    // The sign carries the direction and the variable gets only the size: -0.3 writes 0.3, then
    // sends `isActive` and `isPushingForwards`. Sizes up to 0.001 count as off, though the
    // variable still receives them.
    const float e = HolmInputManager::GetElasticStrength();
    currentElasticity.Set(Fsm(), std::abs(e));
    if (std::abs(e) > 0.001f)
    {
        SendEvent(isActive);
        // `isActive` may already have left this state, and the direction event would then reach
        // the next one.
        if (IsEntered())
            SendEvent(e < 0.0f ? isPushingForwards : isPushingBack);
    }
    else
    {
        SendEvent(isOff);
    }
}

void QZAction_CharacterStageTimeInteractionAction::OnEnter()
{
    // These events belong to the class, not to one interaction, so whichever interaction raises
    // them is reported.
    started = StageTimeController_Interaction::OnInteractionStarted.Subscribe(
        [this](StageTimeController_Interaction*) { SendEvent(onInteractionStarted); });
    updated = StageTimeController_Interaction::OnInteractionUpdated.Subscribe(
        [this](StageTimeController_Interaction* interaction)
        {
            const float ratio = interaction ? interaction->GetStageTimeRatio() : 0.0f;
            timeValue.Set(Fsm(), ratio);
            // The comparison is strict and is made on each update, so the event repeats for as
            // long as the ratio stays above the target.
            if (ratio > target)
                SendEvent(onInteractionIsAboveTarget);
        });
    finished = StageTimeController_Interaction::OnInteractionFinished.Subscribe(
        [this](StageTimeController_Interaction*) { SendEvent(onInteractionFinished); });
}

void QZAction_CharacterStageTimeInteractionAction::OnExit()
{
    started.Cancel();
    updated.Cancel();
    finished.Cancel();
}

void OnPassedSplineMarker::OnEnter()
{
    if (!FindTargets())
    {
        Finish();
        return;
    }
    // Seeding the previous reading before the first check means that entering on either side of
    // the marker does not count as a crossing.
    wasControllerBeforeMarker = Reading();
    Check();
}

void OnPassedSplineMarker::OnUpdate()
{
    Check();
}

bool OnPassedSplineMarker::FindTargets()
{
    marker = FsmHelp::GetOwnerComponent<SplineObject>(splineMarker, *this);
    // An empty variable keeps the controller of an earlier entry.
    if (StageTimeObjectController* named =
            FsmHelp::GetComponent<StageTimeObjectController>(stageTimeController, Fsm()))
        controller = named;
    return marker && controller;
}

std::optional<bool> OnPassedSplineMarker::Reading()
{
    SplineObject* at = marker.Get();
    StageTimeObjectController* user = controller.Get();
    SplineObject* moving = user ? user->splineObject() : nullptr;
    // A missing object gives no reading, which is different from "after the marker".
    if (!at || !moving)
        return std::nullopt;
    return SplinePositionUtils::IsPositionBefore(moving->splinePosition(), at->splinePosition());
}

void OnPassedSplineMarker::Check()
{
    const std::optional<bool> reading = Reading();
    if (reading)
    {
        // A change either way is a crossing: before to after, or after to before.
        const bool passed = wasControllerBeforeMarker && *wasControllerBeforeMarker != *reading;
        wasControllerBeforeMarker = reading;
        // The side is sent on every check that has a reading, and ahead of the crossing. If it
        // leads out of the state, `onPassedMarker` is not sent.
        SendEvent(*reading ? onBeforeMarker : onAfterMarker);
        if (passed && IsEntered())
            SendEvent(onPassedMarker);
        return;
    }
    // Forgetting the last side breaks the chain: before, no reading, after sends no
    // `onPassedMarker`.
    wasControllerBeforeMarker = reading;
}

bool OnPassedTimeSyncMarker::FindTargets()
{
    marker = FsmHelp::GetOwnerComponent<StageTimeSyncMarker>(splineMarker, *this);
    // Unlike the base lookup, this overwrites the controller of an earlier entry even when nothing
    // is found.
    controller = FsmHelp::GetComponent<StageTimeObjectController>(stageTimeController, Fsm());
    return marker && controller;
}

std::optional<bool> OnPassedTimeSyncMarker::Reading()
{
    // The base class holds the marker as a `SplineObject`, so it has to be cast back to reach its
    // time.
    auto* sync = dynamic_cast<StageTimeSyncMarker*>(marker.Get());
    StageTimeObjectController* user = controller.Get();
    if (!sync || !user)
        return std::nullopt;
    // Equal times count as after the marker.
    return user->GetVirtualTime() < sync->SafeGetStageTimeOfMarker();
}

void OnControllerEnteredSweetspot::OnEnter()
{
    if (!FindTargets())
    {
        Finish();
        return;
    }
    // `UpdateStrength` leaves the variable alone when it has no strength to write, so without this
    // zero a value from before this entry would be reported.
    sweetspotStrength.Set(Fsm(), 0.0f);
    UpdateStrength();
    Report(true);
}

void OnControllerEnteredSweetspot::OnUpdate()
{
    UpdateStrength();
    Report(false);
}

bool OnControllerEnteredSweetspot::FindTargets()
{
    marker = FsmHelp::GetOwnerComponent<SplineMarker>(interactionZone, *this);
    found = FsmHelp::GetOwnerComponent<StageTimeObjectController>(controller, *this);
    // One target is enough to keep the action running, but a strength needs both.
    return marker || found;
}

void OnControllerEnteredSweetspot::UpdateStrength()
{
    if (const std::optional<float> strength = StrengthAt(marker.Get(), found.Get()))
        sweetspotStrength.Set(Fsm(), *strength);
}

// Compares the strength with both thresholds and sends what changed, or both current states when
// `always` is set. Going from 0 to 0.5 sends `OnEnteredZone`, 0.5 to 1 sends `OnEnteredHotArea`,
// and 1 to 0 sends `OnLeftZone` and then `OnLeftHotArea`. Both flags are stored before the first
// event goes out.
void OnControllerEnteredSweetspot::Report(bool always)
{
    const bool wasInZone = inZone;
    const bool wasInHotArea = inHotArea;
    const float strength = sweetspotStrength.Get(Fsm());
    inZone = strength > kZone;
    inHotArea = strength > kHotArea;
    if (always || inZone != wasInZone)
        SendEvent(inZone ? OnEnteredZone : OnLeftZone);
    // The zone event may have moved the machine on; the hot-area event is then not this state's.
    if (!IsEntered())
        return;
    if (always || inHotArea != wasInHotArea)
        SendEvent(inHotArea ? OnEnteredHotArea : OnLeftHotArea);
}

bool OnEnteredSweetspot::FindTargets()
{
    zone = FsmHelp::GetOwnerComponent<InteractionZone>(interactionZone, *this);
    return zone.Get() != nullptr;
}

// Only the source of the strength differs here; `Report` reads it back from the variable.
void OnEnteredSweetspot::UpdateStrength()
{
    if (InteractionZone* active = zone.Get())
        sweetspotStrength.Set(Fsm(), active->GetActiveStrength());
}

void GetControllerSweetspotStrength::OnEnter()
{
    marker = FsmHelp::GetOwnerComponent<SplineMarker>(interactionZone, *this);
    found = FsmHelp::GetOwnerComponent<StageTimeObjectController>(controller, *this);
    Write();
    if (!everyFrame)
        Finish();
}

void GetControllerSweetspotStrength::OnUpdate()
{
    Write();
}

void GetControllerSweetspotStrength::Write()
{
    // A missing target writes 0 here, where `OnControllerEnteredSweetspot` would keep the last
    // strength.
    sweetspotStrength.Set(Fsm(), StrengthAt(marker.Get(), found.Get()).value_or(0.0f));
}

void OnAccumulatorChanged::OnEnter()
{
    _accum = FsmHelp::GetOwnerComponent<TimeAccumulator>(accumulator, *this);
    TimeAccumulator* found = _accum.Get();
    if (!found)
    {
        Finish();
        return;
    }
    listening = found->OnChanged.Subscribe([this](float amount, float delta) { OnChanged(amount, delta); });
}

void OnAccumulatorChanged::OnExit()
{
    listening.Cancel();
    _accum = nullptr;
}

// Adds up movement in one direction until the other direction clears it. With `triggerAmount` 0.1,
// two deltas of 0.06 send `onMovedPositive` on the second, at 0.12; a delta of -0.02 then clears
// that sum and starts the negative one at 0.02. Entry and exit leave both sums as they are.
void OnAccumulatorChanged::OnChanged(float amount, float delta)
{
    if (delta > 0.0f)
    {
        lastNegVariable = 0.0f;
        lastPosVariable += delta;
        // `minAccumulation` is a floor on the accumulator's own amount, and it applies to movement
        // both ways.
        if (lastPosVariable >= triggerAmount && amount >= minAccumulation)
            SendEvent(onMovedPositive);
    }
    else
    {
        lastPosVariable = 0.0f;
        lastNegVariable += std::abs(delta);
        if (lastNegVariable >= triggerAmount && amount >= minAccumulation)
            SendEvent(onMovedNegative);
    }
}

}  // namespace holms
