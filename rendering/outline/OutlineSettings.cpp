/*
 * Maps a phase and the seconds spent in it to strength, colour and fill. The on phase is two
 * curves end to end: turn-on first, then the loop, sampled from its own zero. The functions keep
 * no state, so the caller's timer alone sets the position.
 */
#include "rendering/outline/OutlineSettings.h"

#include <cmath>

#include "foundation/math/AnimationCurveUtils.h"

namespace holms
{
namespace
{
/// t ÷ duration, 0 for a curve without length (a single colour for the whole phase).
float Fraction(float t, float duration)
{
    return duration > 0.0f ? t / duration : 0.0f;
}
}  // namespace

// By default strength rises over 0.4 s, holds at 1 and falls over 0.4 s; fill stays at 0, and a
// pop holds full strength.
OutlineSettings::OutlineSettings()
    : turnOn(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, 1.0f)),
      on(engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f)),
      turnOff(engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.4f, 0.0f)),
      fillON(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f)),
      fillLoop(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f)),
      fillOff(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f)),
      activate(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)),
      fillActivate(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f))
{
}

float OutlineSettings::GetValue(bool isOn, float t) const
{
    if (!isOn)
        return turnOff.Evaluate(t);
    const float dOn = AnimationCurveUtils::Duration(turnOn);
    // With a 0.4 s turn-on, t = 0.5 samples the loop at 0.1. A turn-on without length goes
    // straight to the loop.
    return t < dOn ? turnOn.Evaluate(t) : on.Evaluate(t - dOn);
}

engine::Color OutlineSettings::GetColor(bool isOn, float t) const
{
    if (!isOn)
        return offColour.Evaluate(Fraction(t, AnimationCurveUtils::Duration(turnOff)));
    const float dOn = AnimationCurveUtils::Duration(turnOn);
    if (t < dOn)
        return onColour.Evaluate(Fraction(t, dOn));
    const float loop = Fraction(t - dOn, AnimationCurveUtils::Duration(on));
    // Keeps the fractional part so the colours repeat: 2.5 s into a 1 s loop reads the gradient at
    // 0.5.
    return loopColour.Evaluate(loop - std::floor(loop));
}

float OutlineSettings::GetFillValue(bool isOn, float t) const
{
    if (!isOn)
        return fillOff.Evaluate(t);
    const float dFill = AnimationCurveUtils::Duration(fillON);
    return t < dFill ? fillON.Evaluate(t) : fillLoop.Evaluate(t - dFill);
}

}  // namespace holms
