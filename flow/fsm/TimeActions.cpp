/*
 * Lets a state machine act on stage time and input: setting or removing time blocks, playing a
 * cinematic, reading the clock, moving a controller to another spline and blocking input. Most of
 * these do their work on entry and finish there. The cinematic outlives its entry, so it can end
 * from two sides, its own callback or the state's exit, and the `cinematic` pointer tells which
 * came first.
 */
#include "flow/fsm/TimeActions.h"

#include <algorithm>

#include "engine/curve/AnimationCurve.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "flow/fsm/FsmHelp.h"
#include "foundation/game/GlobalGameSettings.h"
#include "foundation/time/Direction.h"
#include "foundation/time/StageTimeBlockers.h"
#include "input/InputManager.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void BlockTime::Reset()
{
    blockID = engine::FsmString(std::string("Block ID"));
    type = Type::BlockTime;
}

void BlockTime::OnEnter()
{
    const std::string id = blockID.Get(Fsm());
    if (type == Type::BlockTime)
    {
        const Direction direction = blockForwards.Get(Fsm()) ? Direction::Forwards : Direction::Backwards;
        const float multiplier = DirectionUtils::MultiplierValue(direction);
        // The block is shifted by the soft distance along its direction. With `timeOfBock` 10 and
        // `softBlockTime` 0.5, a multiplier of 1 places it at 10.5 and a multiplier of -1 at 9.5.
        StageTimeBlockers::CreateTimeBlockInScene(id, Owner(), timeType, direction,
                                                  timeOfBock.Get(Fsm()) + softBlockTime * multiplier,
                                                  softBlockTime);
    }
    else
    {
        // Removal goes by ID and time type alone; direction and times play no part.
        StageTimeBlockers::RemoveTimeBlockInScene(id, timeType);
    }
    Finish();
}

void CinematicToTime::Reset()
{
    doLetterbox = engine::FsmBool(true);
    delay = engine::FsmFloat(0.0f);
    speed = engine::FsmFloat(1.0f);
    endTime = engine::FsmFloat(4.0f);
    smoothing = engine::FsmAnimationCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
}

void CinematicToTime::OnEnter()
{
    StageTimeController_Cinematic::CinematicData data;
    data.doLetterbox = doLetterbox.Get(Fsm());
    data.delay = delay.Get(Fsm());
    data.speed = speed.Get(Fsm());
    data.endTime = endTime.Get(Fsm());
    data.smoothing = smoothing.Get(Fsm());
    StageTimeManager* manager = StageTimeManager::instance();
    if (!manager)
    {
        engine::LogError("There is no stage time manager to play the cinematic on", Owner());
        return;
    }
    cinematic = std::make_shared<StageTimeController_Cinematic>(
        data, [this] { OnCinematicFinished(); }, Fsm());
    // The member is set before the push, so a callback that came during the push would still find
    // its cinematic.
    manager->PushTimeController(cinematic);
}

void CinematicToTime::OnCinematicFinished()
{
    // The exit path forgets the cinematic before finishing it, so its clean-up lands here and stops.
    if (!cinematic)
        return;
    // Cleared before the event, because the event may leave the state and `OnExit` would otherwise
    // finish the cinematic a second time.
    cinematic.reset();
    // The event goes first: called by the cinematic, outside the machine's step, a finish would send
    // FINISHED at once and the machine could leave on it before hearing the event.
    SendEvent(onFinishedEvent);
    Finish();
}

void CinematicToTime::OnExit()
{
    if (!cinematic)
        return;
    engine::LogMessage("CinematicToTime.Exit()");
    // The local pointer keeps the cinematic alive while `Finish` runs, even if the manager lets go
    // of its own reference meanwhile.
    std::shared_ptr<StageTimeController_Cinematic> running = std::move(cinematic);
    cinematic.reset();
    running->Finish();
}

std::string CinematicToTime::ErrorCheck()
{
    // Zero is refused as well as negative speeds.
    return speed.Get(Fsm()) <= 0.0f ? "Speed must be > 0" : std::string();
}

void QZAction_StageTime::OnEnter()
{
    Write();
    if (!everyFrame)
        Finish();
}

void QZAction_StageTime::OnUpdate()
{
    Write();
}

// Writes time, delta and the delta as a share of full forward input speed, limited to -1 to 1. At
// an input speed of 2 and a frame of 0.02 seconds, full speed is 0.04, so a delta of 0.02 gives
// 0.5 and one of -0.1 gives -1.
void QZAction_StageTime::Write()
{
    const float delta = StageTimeManager::GetDeltaTime(timeScale);
    stageTime.Set(Fsm(), StageTimeManager::GetTime(timeScale));
    deltaTime.Set(Fsm(), delta);
    const float frameDelta = engine::Time::GetDeltaTime();
    const float fullSpeed = GlobalGameSettings::Get().forwardInputSpeed() * frameDelta;
    // A frame without elapsed time makes the full speed 0, and the check avoids dividing by it.
    normalisedDeltaTime.Set(Fsm(), fullSpeed == 0.0f ? 0.0f : std::clamp(delta / fullSpeed, -1.0f, 1.0f));
}

void TeleportToNewSpline::OnEnter()
{
    StageTimeObjectController* target =
        FsmHelp::GetOwnerComponent<StageTimeObjectController>(controller, *this);
    SplineObject* destination = FsmHelp::GetComponent<SplineObject>(moveToPosition, Fsm());
    if (!target || !destination)
    {
        engine::LogError("controller or destination is NULL", Owner());
    }
    else if (preserveHistory)
    {
        // Branching needs only the position on the new spline, while the restart below takes the
        // destination object itself.
        target->BranchToNewSpline(destination->splinePosition());
    }
    else
    {
        target->RestartAtNewSpawnMarker(destination);
    }
    // Reached after a failed lookup too, so a missing target does not hold up the state.
    Finish();
}

std::string TeleportToNewSpline::ErrorCheck()
{
    // Makes the same lookups as `OnEnter`, and names the controller first when both are missing.
    if (!FsmHelp::GetOwnerComponent<StageTimeObjectController>(controller, *this))
        return "Controller must have a <StageTimeObjectController>";
    if (!FsmHelp::GetComponent<SplineObject>(moveToPosition, Fsm()))
        return "moveToPosition must have a <SplineObject>";
    return {};
}

void InputBlocking::OnEnter()
{
    Apply(blocks.Get(Fsm()));
    Finish();
}

void InputBlocking::OnExit()
{
    // The value is read again on exit and inverted, not restored: with `blocks` false, entry
    // unblocks and exit blocks. If the variable changed in between, the opposite of its new value
    // applies.
    if (resetOnExit)
        Apply(!blocks.Get(Fsm()));
}

void InputBlocking::Apply(bool block) const
{
    InputManager* input = InputManager::instance();
    if (!input)
    {
        engine::LogWarning("There is no InputManager in the scene", Owner());
        return;
    }
    // Both calls give the same reason, so the unblock concerns the block made for state machines.
    if (block)
        input->BlockInput(InputManager::BlockReason::FSM);
    else
        input->UnblockInput(InputManager::BlockReason::FSM);
}

}  // namespace holms
