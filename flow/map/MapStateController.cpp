/*
 * Directs a visit to the map from arrival to the start of a level. Start chooses the first
 * selection, runs an intro or a plain arrival, and only then subscribes to the marker events that
 * move the cameras until OnDestroy. A camera move is a routine that fades a shot's weight, and two
 * member handles hold the running fades so that a newer request can stop an older one. Entering a
 * marker blocks input, fades in an entry shot and loads the level after a delay. Progress is read
 * from the active player's data when it is needed.
 */
#include "flow/map/MapStateController.h"

#include <algorithm>
#include <cmath>

#include "camera/shots/CameraShotData.h"
#include "engine/fsm/StateMachine.h"
#include "engine/time/Time.h"
#include "flow/GameProgression.h"
#include "flow/GameStateManager.h"
#include "flow/Progression.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmUtils.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/GameLevelsManager.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MemoryCluster.h"
#include "flow/map/SelectableInteractiveObject.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"
#include "input/InputManager.h"

namespace holms
{
namespace
{
bool InFinalMemory(const HolmReferenceObject* holm)
{
    return holm && holm->memory() && holm->memory()->IsFinalMemory();
}

// Gives null both without a manager and when the manager returns none for the id, so callers test
// a single pointer.
HolmReferenceObject* MarkerOf(int32_t id)
{
    const GameLevelsManager* manager = GameLevelsManager::instance();
    return manager ? manager->GetHolmWithId(id) : nullptr;
}
}  // namespace

void MapStateController::Start()
{
    GameProgression& progress = Progression::activePlayerData().gameProgression;
    HolmReferenceObject* last = MarkerOf(progress.LastLevelPlayed());
    const GameStateManager* state = GameStateManager::instance();
    // A return from a snapshot plays an intro only outside the final memory and while the game
    // state permits the transition. The permission is read here, ahead of the
    // ClearSnappyTransitionSetting call further down.
    const bool snapshotReturn =
        last && last->IsSnapshot() && !InFinalMemory(last) && state && state->CanPlaySnapshotTransition();
    // With 3 discovered and 4 unlocked, 3 < 4 starts an intro; with 4 and 4, only a snapshot
    // return can.
    const bool intro =
        progress.HighestLevelDiscovered() < static_cast<int32_t>(progress.HighestLevelUnlocked()) ||
        snapshotReturn;
    GameLevelsInputController* controller = inputController.Get();
    HolmReferenceObject* first = last;
    // The selection moves from a snapshot to the last ordinary level of its memory, or stays on
    // the snapshot if there is none. The variable last keeps the snapshot, because RunMapIntro
    // needs it to choose the resolve path.
    if (last && last->IsSnapshot() && last->memory())
        if (HolmReferenceObject* level = last->memory()->LastHolmNotSnapshot())
            first = level;
    if (controller)
        controller->InitialiseSelectedHolm(first);
    _playedIntro = intro;
    // A plain arrival in the final memory sets the finale shot by hand. Zero delay and duration
    // bring it to full weight at once, with no visible fade.
    if (intro)
    {
        RunMapIntro(progress, last);
        if (GameStateManager* manager = GameStateManager::instance())
            manager->ClearSnappyTransitionSetting();
    }
    else if (InFinalMemory(first))
        FocusFinaleCamera(1.0f, engine::EasingType::linear, 0.0f, 0.0f);
    // Subscribing comes last, so marker events raised directly by the set-up above do not start
    // camera fades here.
    HolmReferenceObject::OnBecameInteractable.Add(this, &MapStateController::OnSelectionFocus);
    HolmReferenceObject::OnBecameUninteractable.Add(this, &MapStateController::OnMarkerIgnored);
    HolmReferenceObject::OnEnteredHolm.Add(this, &MapStateController::OnEnteredHolm);
}

void MapStateController::OnDestroy()
{
    HolmReferenceObject::OnBecameInteractable.Remove(this, &MapStateController::OnSelectionFocus);
    HolmReferenceObject::OnBecameUninteractable.Remove(this, &MapStateController::OnMarkerIgnored);
    HolmReferenceObject::OnEnteredHolm.Remove(this, &MapStateController::OnEnteredHolm);
}

void MapStateController::SendToTransition(const char* eventName)
{
    if (engine::StateMachine* machine = transitionStateMachine.Get())
        machine->SendEvent(eventName);
}

void MapStateController::RunMapIntro(GameProgression& progress, HolmReferenceObject* finishedHolm)
{
    // The snapshot case is tested first and returns, so this path leaves HighestLevelDiscovered as
    // it was.
    if (finishedHolm && finishedHolm->IsSnapshot())
    {
        EventExtensions::CallSafe(OnMapIntroWillPlay);
        SendToTransition(WillPlayMapIntro);
        finishedHolm->Resolve(
            [self = engine::Ref<MapStateController>(this)]
            {
                // Resolving can outlast this call, so the callback holds a Ref and checks it
                // before using the controller.
                if (MapStateController* controller = self.Get())
                    controller->OnFinishedResolve();
            });
        return;
    }
    // A non-zero value means the map has been discovered before: the highest completed marker is
    // selected instead of sending DiscoverMapEvent.
    if (progress.HighestLevelDiscovered() != 0)
    {
        TaskRunner::CallbackThisFrame(
            this,
            []
            {
                // Progress is looked up again when the callback runs, so no reference from the
                // outer call has to stay valid.
                GameProgression& p = Progression::activePlayerData().gameProgression;
                if (HolmReferenceObject* marker = MarkerOf(p.HighestLevelCompleted()))
                    marker->Select();
                p.HighestLevelDiscovered(p.HighestLevelCompleted());
            });
        return;
    }
    SendToTransition(DiscoverMapEvent);
    progress.HighestLevelDiscovered(progress.HighestLevelCompleted());
}

void MapStateController::OnFinishedResolve()
{
    const GameProgression& progress = Progression::activePlayerData().gameProgression;
    const HolmReferenceObject* next = MarkerOf(
        static_cast<int32_t>(HolmUtils::GetNextHolm(static_cast<HolmID>(progress.HighestLevelCompleted()))));
    if (!transitionStateMachine)
        return;
    // The finale is unlocked only while nothing in the final memory is complete, snapshots
    // included. With four markers, 0/4 gives 0 and sends UnlockFinaleEvent, while 1/4 gives 0.25
    // and sends ResolveEvent. InFinalMemory has already ruled out a null marker or memory.
    if (InFinalMemory(next) && std::fabs(next->memory()->GetCompletionPercent(true)) < 1e-5f)
        SendToTransition(UnlockFinaleEvent);
    else
        SendToTransition(ResolveEvent);
}

void MapStateController::FocusSnapshotCamera(float target, engine::EasingType ease, float duration,
                                             float delay)
{
    if (CameraShotData* shot = snapshotFocusCamera.Get())
        FocusCamera(cameraTask, shot, target, ease, duration, delay, false);
}

void MapStateController::FocusFinaleCamera(float target, engine::EasingType ease, float duration, float delay)
{
    if (CameraShotData* shot = finaleFocusCamera.Get())
        FocusCamera(finaleCameraTask, shot, target, ease, duration, delay, true);
}

void MapStateController::FocusCamera(engine::RoutineHandle& routine, CameraShotData* shotData, float target,
                                     engine::EasingType ease, float duration, float delay, bool finaleRoutine)
{
    // The old fade must stop before the weight is compared. If a fade to 1 is still in its delay,
    // the weight is 0 and a new request for 0 returns early; left running, the old fade would then
    // raise the shot anyway.
    StopRoutine(routine);
    routine = {};
    if (!shotData || shotData->weight == target)
        return;
    // Fade clears the member handle when it ends, which can happen before this call returns.
    // Storing the handle only while it runs keeps a finished one from being put back.
    engine::RoutineHandle started = StartRoutine(
        Fade(engine::Ref<CameraShotData>(shotData), target, ease, duration, delay, finaleRoutine));
    // A fade without delay or duration has finished inside the call.
    if (started.IsRunning())
        routine = started;
}

engine::Routine MapStateController::Fade(engine::Ref<CameraShotData> shot, float target,
                                         engine::EasingType ease, float duration, float delay,
                                         bool finaleRoutine)
{
    // Time starts below zero to cover the delay, and any overshoot counts towards the fade. With a
    // delay of 0.2 and frames of 0.15, t goes -0.2, -0.05, 0.10, so the fade begins 0.10 in. The
    // starting weight is taken before the delay, not after it.
    float t = -delay;
    const float start = shot ? shot->weight : 0.0f;
    while (t < 0.0f)
    {
        t += engine::Time::GetDeltaTime();
        co_await engine::NextFrame{};
    }
    // With a zero duration this loop is skipped, since t is no longer negative, and so the
    // division by duration is never reached with zero. The shot is fetched again each frame
    // because it may go away between frames.
    while (t < duration)
    {
        t += engine::Time::GetDeltaTime();
        if (CameraShotData* data = shot.Get())
            data->weight = engine::Ease(ease, start, target, std::clamp(t / duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // The exact target is written whatever the last eased value was, so the equality test in
    // FocusCamera can recognise a finished fade.
    if (CameraShotData* data = shot.Get())
        data->weight = target;
    (finaleRoutine ? finaleCameraTask : cameraTask) = {};
}

void MapStateController::OnSelectionFocus(HolmReferenceObject* level)
{
    // Both channels get a request on every selection, so a snapshot in the final memory raises
    // both shots. A fade already under way restarts from its current weight, delay included.
    if (InFinalMemory(level))
        FocusFinaleCamera(1.0f, finaleCamEaseIn, finaleDurationIn, finaleDelayIn);
    else
        FocusFinaleCamera(0.0f, finaleCamEaseOut, finaleDurationOut, finaleDelayOut);
    if (level && level->IsSnapshot())
        FocusSnapshotCamera(1.0f, camEaseIn, durationIn, delayIn);
    else
        FocusSnapshotCamera(0.0f, camEaseOut, durationOut, delayOut);
}

void MapStateController::OnEnteredHolm(HolmReferenceObject* marker)
{
    if (!marker)
        return;
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::FOCUS);
    SelectableInteractiveObject::BlockInteraction();
    // The entry shot takes over cameraTask, so a snapshot focus fade stops where it is. A finale
    // fade is left running.
    StopRoutine(cameraTask);
    cameraTask = {};
    const bool snapshot = marker->IsSnapshot();
    CameraShotData* shot = snapshot ? enterSnapshotCamera.Get() : enterHolmCamera.Get();
    if (shot)
    {
        engine::RoutineHandle started =
            snapshot ? StartRoutine(Fade(engine::Ref<CameraShotData>(shot), 1.0f, enterSnapshotEase,
                                         enterSnapshotDuration, enterSnapshotDelay, false))
                     : StartRoutine(Fade(engine::Ref<CameraShotData>(shot), 1.0f, enterHolmEase,
                                         enterHolmDuration, enterHolmDelay, false));
        if (started.IsRunning())
            cameraTask = started;
    }
    // The level data is captured here instead of the marker, so the delayed call does not depend
    // on the marker still existing.
    engine::Ref<HolmData> level(marker->holm.Get());
    // Loading waits for the fade-to-black time alone. An entry camera fade that lasts longer does
    // not hold it back.
    TaskRunner::DoAfterDelay(this, snapshot ? snapshotFadeToBlackTime : holmFadeToBlackTime,
                             [level]
                             {
                                 const LevelSequenceList* catalogue = LevelSequenceList::instance();
                                 if (catalogue && level)
                                     catalogue->GotoHolm(level.Get());
                             });
}

}  // namespace holms
