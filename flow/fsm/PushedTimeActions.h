#pragma once

#include <memory>
#include <string>

#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"
#include "stagetime/controllers/FocusCameraSettings.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"

// The state-machine actions through which a level takes stage time from the player for a while: a
// camera focus, an interaction cut-in, a lerp to a time and an automatic playback. Each pushes its
// controller on the stage time manager when its state is entered, tells the machine when the controller
// has handed back, and ends the controller early when the state is left first.

namespace holms
{
class StageTimeController_AutoPlay;
class StageTimeController_Focus;
class StageTimeController_Lerp;

/// Holds stage time while the focus camera of `focus` blends in and out; sends `onFinishedEvent` and
/// finishes when it hands back.
class FocusCameraTakeover : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v)
    {
        v("focus", focus);
        v("onFinishedEvent", onFinishedEvent);
    }

    FocusCameraSettings focus;
    engine::FsmEvent onFinishedEvent;

private:
    void OnFocusFinished();

    std::shared_ptr<StageTimeController_Focus> running;
};

/// Plays an interaction cut-in: stage time eases forwards by the settings' `animationDuration`, holds and
/// eases back; sends `onFinishedEvent` and finishes when it has handed back.
class InteractionCutIn : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("settings", settings);
        v("onFinishedEvent", onFinishedEvent);
    }

    StageTimeController_Interaction::StageTimeInteractionSettings settings;
    engine::FsmEvent onFinishedEvent;

private:
    void OnCutInFinished();

    std::shared_ptr<StageTimeController_Interaction> running;
};

/// Moves stage time to a target at `speed` stage seconds per second: `targetTime`, or, with both
/// `atMarker` and `controller` set, the moment the controller reaches the marker's place plus
/// `targetTime`. Sends `onArrivedEvent` on arrival, or `onCancelledEvent` when the player's input (or
/// another pushed controller) ends it first; finishes either way.
class LerpToTime : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v)
    {
        v("targetTime", targetTime);
        v("atMarker", atMarker);
        v("controller", controller);
        v("speed", speed);
        v("onArrivedEvent", onArrivedEvent);
        v("onCancelledEvent", onCancelledEvent);
    }

    engine::FsmFloat targetTime;
    /// A spline object (a marker) on the controller's path.
    engine::FsmGameObject atMarker;
    /// A stage-time object controller.
    engine::FsmGameObject controller;
    engine::FsmFloat speed;
    engine::FsmEvent onArrivedEvent;
    engine::FsmEvent onCancelledEvent;

private:
    float Target() const;
    void OnArrived();

    std::shared_ptr<StageTimeController_Lerp> running;
};

/// Plays stage time on at `speed` (an automatic playback) until it meets a hard limit or the player
/// scrubs; sends `onFinishedEvent` and finishes then.
class AutoPlayTime : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("speed", speed);
        v("onFinishedEvent", onFinishedEvent);
    }

    engine::FsmFloat speed;
    engine::FsmEvent onFinishedEvent;

private:
    std::shared_ptr<StageTimeController_AutoPlay> running;
};

}  // namespace holms
