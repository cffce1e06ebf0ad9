#pragma once

#include <string>

#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"

// State-machine checks, arithmetic and waits.

namespace holms
{
/// Set-up check only: reports a scene-object variable that is missing or holds no object. Finishes.
class ErrorIfSceneObjectNull : public engine::FsmStateAction
{
public:
    void OnEnter() override { Finish(); }
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v)
    {
        v("sceneObject", sceneObject);
    }

    engine::FsmGameObject sceneObject = engine::FsmGameObject::None();
};

/// Set-up check only: reports an object variable that is missing or empty. Finishes.
class ErrorIfObjectNull : public engine::FsmStateAction
{
public:
    void OnEnter() override { Finish(); }
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v)
    {
        v("fsmObject", fsmObject);
    }

    engine::FsmObject fsmObject = engine::FsmObject::None();
};

/// `outVariable` = the curve at the input (mapped from `inRange` to 0..1, and the result from 0..1 to
/// `outRange`, when those are given). Once on entry, or every frame with `everyFrame`. Never finishes.
class QZFsmAnimationCurveMap : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("inputVariable", inputVariable);
        v("curveMapping", curveMapping);
        v("inRange", inRange);
        v("outRange", outRange);
        v("outVariable", outVariable);
        v("everyFrame", everyFrame);
    }

    engine::FsmFloat inputVariable;
    engine::FsmAnimationCurve curveMapping = engine::FsmAnimationCurve::None();
    engine::FsmVector2 inRange = engine::FsmVector2::None();
    engine::FsmVector2 outRange = engine::FsmVector2::None();
    engine::FsmFloat outVariable;
    bool everyFrame = false;

private:
    void Compute();
};

/// `storeResult` = lerp(`fromFloat`, `toFloat`, `amount` clamped to 0..1); every frame with
/// `everyFrame`.
class FloatLerp : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("fromFloat", fromFloat);
        v("toFloat", toFloat);
        v("amount", amount);
        v("storeResult", storeResult);
        v("everyFrame", everyFrame);
    }

    engine::FsmFloat fromFloat;
    engine::FsmFloat toFloat;
    engine::FsmFloat amount;
    engine::FsmFloat storeResult;
    bool everyFrame = true;

private:
    void Compute();
};

/// The input's offset above `minimum` wrapped into 0..(maximum - minimum), and how many ranges were
/// added (positive) or taken off (negative) to get there.
template <class T>
struct WrapResult
{
    T value{};
    int32_t wraps = 0;
    bool valid = true;
};
WrapResult<float> WrapValue(float input, float minimum, float maximum);
WrapResult<int32_t> WrapValue(int32_t input, int32_t minimum, int32_t maximum);

/// Wraps a value into a range (see `WrapValue`); every frame with `everyFrame`. A range whose maximum
/// is not above its minimum logs an error and writes nothing.
template <class T>
class WrapAction : public engine::FsmStateAction
{
public:
    void OnEnter() override
    {
        Compute();
        if (!everyFrame)
            Finish();
    }
    void OnUpdate() override { Compute(); }

    template <class V>
    void Fields(V& v)
    {
        v("input", input);
        v("minimum", minimum);
        v("maximum", maximum);
        v("outputResult", outputResult);
        v("outputWrapCount", outputWrapCount);
        v("everyFrame", everyFrame);
    }

    engine::FsmValue<T> input;
    engine::FsmValue<T> minimum;
    engine::FsmValue<T> maximum;
    engine::FsmValue<T> outputResult;
    engine::FsmInt outputWrapCount;
    bool everyFrame = false;

private:
    void Compute();

    bool reported = false;
};

class WrapFloat : public WrapAction<float>
{
};
class WrapInt : public WrapAction<int32_t>
{
};

/// Waits `time` seconds of frame time sped up by the editor's fast-time modifier, then finishes and
/// sends `finishEvent`.
class WaitWithBoost : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("time", time);
        v("finishEvent", finishEvent);
    }

    engine::FsmFloat time;
    engine::FsmEvent finishEvent;
    float timer = 0.0f;
};

/// Waits `time` seconds (frame or real time) writing its progress, then finishes and sends
/// `finishEvent`.
class WaitWithNormalisedOutput : public engine::FsmStateAction
{
public:
    enum class OutputMode : int32_t
    {
        OneToZero = 0,
        ZeroToOne = 1,
    };

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("time", time);
        v("finishEvent", finishEvent);
        v("realTime", realTime);
        v("normalisedTimerOutput", normalisedTimerOutput);
        v("timerOutputMode", timerOutputMode);
        v("clampNormalisedTimer", clampNormalisedTimer);
    }

    engine::FsmFloat time;
    engine::FsmEvent finishEvent;
    bool realTime = false;
    float startTime = 0.0f;
    float timer = 0.0f;
    engine::FsmFloat normalisedTimerOutput;
    OutputMode timerOutputMode = OutputMode::ZeroToOne;
    bool clampNormalisedTimer = true;

private:
    void WriteOutput();
};
ENUM_NAMES(WaitWithNormalisedOutput::OutputMode, OneToZero, ZeroToOne)

}  // namespace holms
