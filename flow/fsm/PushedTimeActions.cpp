/*
 * Hands control of the stage time to a pushed controller for as long as a state is active. Each
 * action creates its controller on entry, keeps it in `running` and pushes it to the manager. The
 * focus, cut-in and lerp report their end through a callback, while cancelled lerps and automatic
 * playback are noticed by polling in `OnUpdate`. A set `running` means the end has not been
 * handled yet: every path clears it before acting, so an end is reported once and leaving the
 * state reports nothing.
 */
#include "flow/fsm/PushedTimeActions.h"

#include <utility>

#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "flow/fsm/FsmHelp.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeController_AutoPlay.h"
#include "stagetime/controllers/StageTimeController_Focus.h"
#include "stagetime/controllers/StageTimeController_Lerp.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// `what` completes the logged sentence: "lerp the time" gives "There is no stage time manager to
// lerp the time on". Callers return on null without finishing.
StageTimeManager* ManagerFor(const engine::FsmStateAction& action, const char* what)
{
    StageTimeManager* manager = StageTimeManager::instance();
    if (!manager)
        engine::LogError(std::string("There is no stage time manager to ") + what + " on", action.Owner());
    return manager;
}

// The controller has handed back: it was popped, or another push replaced it.
bool HandedBack(const IStageTimeController* controller)
{
    // A missing manager counts as handed back, so a polling action does not wait forever.
    // Comparing addresses is reliable because the caller's `running` keeps its controller alive.
    const StageTimeManager* manager = StageTimeManager::instance();
    return !manager || manager->GetPushedController() != controller;
}
}  // namespace

// ---- Focus ----

void FocusCameraTakeover::OnEnter()
{
    StageTimeManager* manager = ManagerFor(*this, "hold for the focus camera");
    if (!manager)
        return;
    running = std::make_shared<StageTimeController_Focus>(
        focus, [this] { OnFocusFinished(); }, Fsm());
    manager->PushTimeController(running);
}

void FocusCameraTakeover::OnFocusFinished()
{
    // Leaving the state forgets the focus before ending it, so its clean-up stops here.
    if (!running)
        return;
    // Cleared before the event: if that leaves the state, `OnExit` finds nothing to end a second
    // time.
    running.reset();
    // The event goes first: called from the clock's step, a finish would send FINISHED at once and the
    // machine could leave on it before hearing the event.
    SendEvent(onFinishedEvent);
    Finish();
}

void FocusCameraTakeover::OnExit()
{
    // `std::exchange` empties `running` before the call, so a callback made by `Finish` returns
    // early and sends no event.
    if (std::shared_ptr<StageTimeController_Focus> focusing = std::exchange(running, nullptr))
        focusing->Finish();
}

std::string FocusCameraTakeover::ErrorCheck()
{
    // Zero is rejected too. An empty string means no error.
    return focus.pauseTime > 0.0f ? std::string() : "The focus must hold time for more than 0 s";
}

// ---- Interaction cut-in ----

void InteractionCutIn::OnEnter()
{
    StageTimeManager* manager = ManagerFor(*this, "play the interaction cut-in");
    if (!manager)
        return;
    running = std::make_shared<StageTimeController_Interaction>(
        settings, [this] { OnCutInFinished(); }, Fsm());
    manager->PushTimeController(running);
}

void InteractionCutIn::OnCutInFinished()
{
    // The same guard as for the focus: it is empty here when the state is being left, and then
    // neither event nor finish follows.
    if (!running)
        return;
    running.reset();
    SendEvent(onFinishedEvent);
    Finish();
}

void InteractionCutIn::OnExit()
{
    if (std::shared_ptr<StageTimeController_Interaction> playing = std::exchange(running, nullptr))
        playing->Finish();
}

// ---- Lerp ----

void LerpToTime::Reset()
{
    targetTime = engine::FsmFloat(0.0f);
    speed = engine::FsmFloat(1.0f);
}

void LerpToTime::OnEnter()
{
    StageTimeManager* manager = ManagerFor(*this, "lerp the time");
    if (!manager)
        return;
    running = std::make_shared<StageTimeController_Lerp>(
        Target(), speed.Get(Fsm()), [this] { OnArrived(); }, Fsm());
    manager->PushTimeController(running);
}

float LerpToTime::Target() const
{
    // `targetTime` has two meanings. With both a marker and a controller it is added to the
    // marker's stage time: a marker reached at 12 with a value of 3 gives 15. If either is missing
    // it is the target itself, here 3. The result is fixed on entry, so a marker that moves later
    // does not shift the target.
    const float offset = targetTime.Get(Fsm());
    const auto* marker = FsmHelp::GetComponent<SplineObject>(atMarker, Fsm());
    auto* walker = FsmHelp::GetComponent<StageTimeObjectController>(controller, Fsm());
    if (!marker || !walker)
        return offset;
    return walker->CalculateStageTimeAtSplinePosition(marker->splinePosition()) + offset;
}

void LerpToTime::OnArrived()
{
    if (!running)
        return;
    running.reset();
    SendEvent(onArrivedEvent);
    Finish();
}

void LerpToTime::OnUpdate()
{
    // Input cancels a lerp without its callback.
    if (running && HandedBack(running.get()))
    {
        // An arrival clears `running` first, so it cannot be taken for a cancellation here; the
        // two events exclude each other.
        running.reset();
        SendEvent(onCancelledEvent);
        Finish();
    }
}

void LerpToTime::OnExit()
{
    if (std::shared_ptr<StageTimeController_Lerp> lerping = std::exchange(running, nullptr))
        lerping->Cancel();
}

std::string LerpToTime::ErrorCheck()
{
    // The speed must be strictly positive; the default of 1 from `Reset` passes.
    return speed.Get(Fsm()) > 0.0f ? std::string() : "Speed must be > 0";
}

// ---- Automatic playback ----

void AutoPlayTime::Reset()
{
    speed = engine::FsmFloat(1.0f);
}

void AutoPlayTime::OnEnter()
{
    StageTimeManager* manager = ManagerFor(*this, "play the time automatically");
    if (!manager)
        return;
    // Unlike the others, this controller gets no callback, so its end can only be found by
    // polling.
    running = std::make_shared<StageTimeController_AutoPlay>(speed.Get(Fsm()));
    manager->PushTimeController(running);
}

void AutoPlayTime::OnUpdate()
{
    // Being popped, replaced by another push or losing the manager all count as the end, and all
    // send the same event.
    if (running && HandedBack(running.get()))
    {
        running.reset();
        SendEvent(onFinishedEvent);
        Finish();
    }
}

void AutoPlayTime::OnExit()
{
    // With `running` emptied first, a later update cannot mistake this cancellation for an end to
    // report.
    if (std::shared_ptr<StageTimeController_AutoPlay> playing = std::exchange(running, nullptr))
        playing->Cancel();
}

}  // namespace holms
