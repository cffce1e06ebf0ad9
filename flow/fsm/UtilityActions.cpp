/*
 * Carries out small state-machine actions that check set-up, map, interpolate and wrap numbers, or
 * wait. The arithmetic actions keep their work in one Compute, called from entry or from the
 * update depending on `everyFrame`. Inputs are read through `Fsm()` at the moment of use, so a
 * variable changed between frames counts from the next update. The waits keep a timer between
 * updates, then finish and send their event.
 */
#include "flow/fsm/UtilityActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "input/InputManager.h"

namespace holms
{
namespace
{
std::string OwnerName(const engine::FsmStateAction& action)
{
    engine::GameObject* owner = action.Owner();
    return owner ? owner->GetName() : std::string("(no object)");
}

// An input holds nothing when it is none, when it is bound to a variable the machine does not
// have, or when the value it yields tests false. The binding is checked before the value is read,
// so a missing variable is reported whatever the read would return.
template <class T>
bool HoldsNothing(const engine::FsmValue<T>& input, const engine::StateMachine* machine)
{
    if (input.IsNone())
        return true;
    if (input.IsBound() && !engine::FindFsmVariable(machine, input.variable))
        return true;
    return !input.Get(machine);
}
}  // namespace

std::string ErrorIfSceneObjectNull::ErrorCheck()
{
    return HoldsNothing(sceneObject, Fsm()) ? engine::Format("{0} has a null scene object", OwnerName(*this))
                                            : std::string();
}

std::string ErrorIfObjectNull::ErrorCheck()
{
    return HoldsNothing(fsmObject, Fsm())
               ? engine::Format("{0} has a null Object which should not be allowed!", OwnerName(*this))
               : std::string();
}

void QZFsmAnimationCurveMap::OnEnter()
{
    // With `everyFrame` nothing is written on entry, so `outVariable` keeps its old value until
    // the first update.
    if (!everyFrame)
        Compute();
}

void QZFsmAnimationCurveMap::OnUpdate()
{
    if (everyFrame)
        Compute();
}

void QZFsmAnimationCurveMap::Compute()
{
    if (curveMapping.IsNone())
        return;
    float t = inputVariable.Get(Fsm());
    if (!inRange.IsNone())
    {
        const engine::Vector2 range = inRange.Get(Fsm());
        // With a range of 10 to 20, an input of 15 becomes 0.5 and 25 is held at 1.
        t = std::clamp((t - range.x) / (range.y - range.x), 0.0f, 1.0f);
    }
    float v = curveMapping.Get(Fsm()).Evaluate(t);
    if (!outRange.IsNone())
    {
        const engine::Vector2 range = outRange.Get(Fsm());
        // The result is not clamped: a curve value of 1.5 with an output range of 0 to 10 gives
        // 15.
        v = range.x + v * (range.y - range.x);
    }
    outVariable.Set(Fsm(), v);
}

void FloatLerp::Reset()
{
    everyFrame = true;
}

void FloatLerp::OnEnter()
{
    Compute();
    if (!everyFrame)
        Finish();
}

void FloatLerp::OnUpdate()
{
    Compute();
}

void FloatLerp::Compute()
{
    const float from = fromFloat.Get(Fsm());
    const float to = toFloat.Get(Fsm());
    const float t = std::clamp(amount.Get(Fsm()), 0.0f, 1.0f);
    storeResult.Set(Fsm(), from + (to - from) * t);
}

// The wrap counts whole ranges at once rather than stepping one range at a time, so a value far
// outside the range costs no more than one inside it.
WrapResult<float> WrapValue(float input, float minimum, float maximum)
{
    const float r = maximum - minimum;
    // Written as a negated comparison so that a NaN range is rejected too, along with ranges so
    // wide that the subtraction overflows to infinity.
    if (!(r > 0.0f) || !std::isfinite(input) || !std::isfinite(r))
        return {0.0f, 0, false};
    float v = input - minimum;
    const float ranges = std::floor(v / r);
    // The count has the opposite sign to the ranges passed: over 0 to 360, 370 gives value 10 and
    // count -1, while -30 gives 330 and 1. It is clamped first because converting a float beyond
    // the int32_t range is undefined; the value itself uses the unclamped figure.
    int32_t n = -static_cast<int32_t>(std::clamp(ranges, -2.0e9f, 2.0e9f));
    v -= ranges * r;
    // Rounding can leave the result a hair outside 0..r.
    if (v < 0.0f)
    {
        v += r;
        ++n;
    }
    // Keeps the top end exclusive. A tiny negative offset plus a whole range can round to exactly
    // the range, which becomes 0 here with the count put back.
    if (v >= r)
    {
        v -= r;
        --n;
    }
    return {v, n, true};
}

WrapResult<int32_t> WrapValue(int32_t input, int32_t minimum, int32_t maximum)
{
    // Widened to 64 bits because the difference of two int32_t values may not fit in 32.
    const int64_t r = static_cast<int64_t>(maximum) - minimum;
    if (r <= 0)
        return {0, 0, false};
    const int64_t v = static_cast<int64_t>(input) - minimum;
    int64_t ranges = v / r;
    // Integer division truncates towards zero, so a negative remainder needs one more range: -30
    // over 360 divides to 0, drops to -1, and yields 330 with a count of 1.
    if (v % r < 0)
        --ranges;
    return {static_cast<int32_t>(v - ranges * r), static_cast<int32_t>(-ranges), true};
}

template <class T>
void WrapAction<T>::Compute()
{
    const WrapResult<T> result = WrapValue(input.Get(Fsm()), minimum.Get(Fsm()), maximum.Get(Fsm()));
    if (!result.valid)
    {
        // The flag is not cleared again, so a bad range checked every frame logs once per action.
        if (!reported)
            engine::LogError("The wrap range's maximum must be above its minimum", Owner());
        reported = true;
        return;
    }
    outputResult.Set(Fsm(), result.value);
    outputWrapCount.Set(Fsm(), result.wraps);
}

// The header calls Compute but its body is here, so a wrap of another element type needs its own
// instantiation to link.
template class WrapAction<float>;
template class WrapAction<int32_t>;

void WaitWithBoost::Reset()
{
    time = engine::FsmFloat(1.0f);
}

void WaitWithBoost::OnEnter()
{
    // A zero or negative time ends the wait on entry, without waiting for an update.
    if (time.Get(Fsm()) <= 0.0f)
    {
        Finish();
        SendEvent(finishEvent);
        return;
    }
    timer = 0.0f;
}

void WaitWithBoost::OnUpdate()
{
    timer += engine::Time::GetDeltaTime() * InputManager::EditorHackTimeSpeed();
    // The time is read afresh each frame, so changing the variable moves the end of a wait in
    // progress.
    if (timer >= time.Get(Fsm()))
    {
        Finish();
        SendEvent(finishEvent);
    }
}

void WaitWithNormalisedOutput::Reset()
{
    time = engine::FsmFloat(1.0f);
    realTime = false;
}

void WaitWithNormalisedOutput::OnEnter()
{
    if (time.Get(Fsm()) <= 0.0f)
    {
        WriteOutput();
        Finish();
        SendEvent(finishEvent);
        return;
    }
    startTime = engine::StateMachine::GetRealTime();
    timer = 0.0f;
    WriteOutput();
}

void WaitWithNormalisedOutput::OnUpdate()
{
    // Real time is measured from the entry stamp, while frame time is summed update by update.
    timer = realTime ? engine::StateMachine::GetRealTime() - startTime : timer + engine::Time::GetDeltaTime();
    WriteOutput();
    if (timer >= time.Get(Fsm()))
    {
        Finish();
        SendEvent(finishEvent);
    }
}

void WaitWithNormalisedOutput::WriteOutput()
{
    const float seconds = time.Get(Fsm());
    // A time of zero or less counts as complete, which also avoids dividing by it.
    float n = 1.0f;
    if (seconds > 0.0f)
    {
        if (!clampNormalisedTimer)
            n = timer / seconds;
        else if (timer <= 0.0f)
            n = 0.0f;
        else if (timer >= seconds)
            n = 1.0f;
        else
            n = timer / seconds;
    }
    // With a time of 4 and a timer of 5, the clamped output is 1, or 0 when counting down;
    // unclamped it is 1.25 or -0.25.
    normalisedTimerOutput.Set(Fsm(), timerOutputMode == OutputMode::ZeroToOne ? n : 1.0f - n);
}

}  // namespace holms
