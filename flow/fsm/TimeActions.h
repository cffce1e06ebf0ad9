#pragma once

#include <memory>
#include <string>

#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"
#include "foundation/time/TimeType.h"

// The state-machine actions that block and drive stage time and block input.

namespace holms
{
class StageTimeController_Cinematic;

/// Creates or removes a time block of the open scenes under an id; finishes.
class BlockTime : public engine::FsmStateAction
{
public:
    enum class Type : int32_t
    {
        BlockTime = 0,
        UnblockTime = 1,
    };

    void Reset() override;
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("timeOfBock", timeOfBock);
        v("blockForwards", blockForwards);
        v("blockID", blockID);
        v("timeType", timeType);
        v("type", type);
        v("softBlockTime", softBlockTime);
    }

    engine::FsmFloat timeOfBock;
    engine::FsmBool blockForwards{false};
    engine::FsmString blockID{std::string("BlockTime")};
    TimeType timeType = TimeType::StageTime;
    Type type = Type::BlockTime;
    float softBlockTime = 0.5f;
};

/// Pushes a cinematic stage-time controller that plays to `endTime`; sends `onFinishedEvent` and
/// finishes when it ends. Leaving the state first stops the cinematic, and no event is sent.
class CinematicToTime : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnExit() override;
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v)
    {
        v("doLetterbox", doLetterbox);
        v("delay", delay);
        v("speed", speed);
        v("endTime", endTime);
        v("smoothing", smoothing);
        v("onFinishedEvent", onFinishedEvent);
    }

    engine::FsmBool doLetterbox;
    engine::FsmFloat delay;
    engine::FsmFloat speed;
    engine::FsmFloat endTime;
    engine::FsmAnimationCurve smoothing;
    engine::FsmEvent onFinishedEvent;

private:
    /// Called by the cinematic when it ends.
    void OnCinematicFinished();

    std::shared_ptr<StageTimeController_Cinematic> cinematic;
};

/// Writes a clock's time, last delta and normalised delta; repeats every frame while `everyFrame`.
class QZAction_StageTime : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("timeScale", timeScale);
        v("stageTime", stageTime);
        v("deltaTime", deltaTime);
        v("normalisedDeltaTime", normalisedDeltaTime);
        v("everyFrame", everyFrame);
    }

    TimeType timeScale = TimeType::StageTime;
    engine::FsmFloat stageTime;
    engine::FsmFloat deltaTime;
    engine::FsmFloat normalisedDeltaTime;
    bool everyFrame = true;

private:
    void Write();
};

/// Moves a stage-time object controller onto a spline object's position; finishes.
class TeleportToNewSpline : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller);
        v("moveToPosition", moveToPosition);
        v("preserveHistory", preserveHistory);
    }

    engine::FsmOwnerDefault controller;
    engine::FsmGameObject moveToPosition;
    bool preserveHistory = true;
};

/// Sets or clears the state-machine input block; `resetOnExit` does the opposite on exit. Finishes.
class InputBlocking : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("blocks", blocks);
        v("resetOnExit", resetOnExit);
    }

    engine::FsmBool blocks{true};
    bool resetOnExit = false;

private:
    void Apply(bool block) const;
};

ENUM_NAMES(BlockTime::Type, BlockTime, UnblockTime)

}  // namespace holms
