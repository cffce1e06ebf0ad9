#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"
#include "foundation/time/TimeType.h"

// State-machine sensors of stage time, spline markers, sweet spots and time accumulators.

namespace holms
{
class InteractionZone;
class SplineMarker;
class SplineObject;
class StageTimeObjectController;
class StageTimeSyncMarker;
class TimeAccumulator;

/// Compares a time with a clock every frame: `equal` within `tolerance`, else `lessThan` when the time
/// is below the clock, `greaterThan` when above. Never finishes.
class StageTimeTrigger : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v)
    {
        v("stageTime", stageTime);
        v("timeType", timeType);
        v("tolerance", tolerance);
        v("equal", equal);
        v("lessThan", lessThan);
        v("greaterThan", greaterThan);
    }

    engine::FsmFloat stageTime;
    TimeType timeType = TimeType::StageTime;
    engine::FsmFloat tolerance;
    engine::FsmEvent equal;
    engine::FsmEvent lessThan;
    engine::FsmEvent greaterThan;

private:
    void Check();
};

/// Reports the level input's elastic push-back at time blocks every frame. Never finishes.
class QZAction_TimeBlockElasticity : public engine::FsmStateAction
{
public:
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("currentElasticity", currentElasticity);
        v("isActive", isActive);
        v("isOff", isOff);
        v("isPushingBack", isPushingBack);
        v("isPushingForwards", isPushingForwards);
    }

    engine::FsmFloat currentElasticity;
    engine::FsmEvent isActive;
    engine::FsmEvent isOff;
    engine::FsmEvent isPushingBack;
    engine::FsmEvent isPushingForwards;
};

/// Reports the start, progress and end of stage-time interactions. Never finishes.
class QZAction_CharacterStageTimeInteractionAction : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("timeValue", timeValue);
        v("target", target);
        v("onInteractionStarted", onInteractionStarted);
        v("onInteractionFinished", onInteractionFinished);
        v("onInteractionIsAboveTarget", onInteractionIsAboveTarget);
    }

    engine::FsmFloat timeValue;
    float target = 0.99f;
    engine::FsmEvent onInteractionStarted;
    engine::FsmEvent onInteractionFinished;
    engine::FsmEvent onInteractionIsAboveTarget;

private:
    engine::Subscription started;
    engine::Subscription updated;
    engine::Subscription finished;
};

/// Reports whether a controller is before or after a marker, and each crossing. The reading has no
/// value while they are on different splines, and a crossing is only seen between two readings that
/// both have one. Never finishes once both are found.
class OnPassedSplineMarker : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("splineMarker", splineMarker);
        v("stageTimeController", stageTimeController);
        v("onBeforeMarker", onBeforeMarker);
        v("onPassedMarker", onPassedMarker);
        v("onAfterMarker", onAfterMarker);
    }

    engine::FsmOwnerDefault splineMarker;
    engine::FsmGameObject stageTimeController;
    engine::FsmEvent onBeforeMarker;
    engine::FsmEvent onPassedMarker;
    engine::FsmEvent onAfterMarker;

protected:
    virtual bool FindTargets();
    virtual std::optional<bool> Reading();
    void Check();

    engine::Ref<SplineObject> marker;
    engine::Ref<StageTimeObjectController> controller;
    std::optional<bool> wasControllerBeforeMarker;
};

/// As `OnPassedSplineMarker`, by time: whether the controller's time is below the sync marker's.
class OnPassedTimeSyncMarker : public OnPassedSplineMarker
{
protected:
    bool FindTargets() override;
    std::optional<bool> Reading() override;
};

/// Reports a controller's strength in a marker's sweet spot: the zone above 0, the hot area above
/// 0.9999; events on entry and on each change. Never finishes once either is found.
class OnControllerEnteredSweetspot : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("interactionZone", interactionZone);
        v("controller", controller);
        v("sweetspotStrength", sweetspotStrength);
        v("OnEnteredZone", OnEnteredZone);
        v("OnEnteredHotArea", OnEnteredHotArea);
        v("OnLeftHotArea", OnLeftHotArea);
        v("OnLeftZone", OnLeftZone);
    }

    engine::FsmOwnerDefault interactionZone;
    engine::FsmOwnerDefault controller;
    engine::FsmFloat sweetspotStrength;
    engine::FsmEvent OnEnteredZone;
    engine::FsmEvent OnEnteredHotArea;
    engine::FsmEvent OnLeftHotArea;
    engine::FsmEvent OnLeftZone;

    static constexpr float kZone = 0.0f;
    static constexpr float kHotArea = 0.9999f;

protected:
    /// False when nothing was found (the action then finishes).
    virtual bool FindTargets();
    virtual void UpdateStrength();
    void Report(bool always);

    engine::Ref<SplineMarker> marker;
    engine::Ref<StageTimeObjectController> found;
    bool inZone = false;
    bool inHotArea = false;
};

/// As `OnControllerEnteredSweetspot`, with the strength of an interaction zone's active controller.
class OnEnteredSweetspot : public OnControllerEnteredSweetspot
{
protected:
    bool FindTargets() override;
    void UpdateStrength() override;

    engine::Ref<InteractionZone> zone;
};

/// Writes a controller's strength in a marker's sweet spot (0 when either is missing); every frame
/// while `everyFrame`.
class GetControllerSweetspotStrength : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("interactionZone", interactionZone);
        v("controller", controller);
        v("sweetspotStrength", sweetspotStrength);
        v("everyFrame", everyFrame);
    }

    engine::FsmOwnerDefault interactionZone;
    engine::FsmOwnerDefault controller;
    engine::FsmFloat sweetspotStrength;
    bool everyFrame = true;

private:
    void Write();

    engine::Ref<SplineMarker> marker;
    engine::Ref<StageTimeObjectController> found;
};

/// Sends `onMovedPositive` / `onMovedNegative` once the accumulator has moved `triggerAmount` one
/// way since it last moved the other way (and on every further change that way). Never finishes once
/// found.
class OnAccumulatorChanged : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("accumulator", accumulator);
        v("triggerAmount", triggerAmount);
        v("minAccumulation", minAccumulation);
        v("onMovedPositive", onMovedPositive);
        v("onMovedNegative", onMovedNegative);
    }

    engine::FsmOwnerDefault accumulator;
    float triggerAmount = 0.1f;
    float minAccumulation = 0.0f;
    engine::FsmEvent onMovedPositive;
    engine::FsmEvent onMovedNegative;

    float lastPosVariable = 0.0f;
    float lastNegVariable = 0.0f;

private:
    void OnChanged(float amount, float delta);

    engine::Ref<TimeAccumulator> _accum;
    engine::Subscription listening;
};

}  // namespace holms
