/*
 * Maps linear progress to eased progress through one switch over the easing type. `Ease` first
 * brings `t` into 0..1, which the formulas and helpers below rely on, then computes short curves
 * in place and passes the power, elastic and bounce ones to helpers. The range overload blends two
 * values with that result. The only state is the flag that limits the unknown-type error to one
 * log line.
 */
#include "engine/tween/Easing.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <atomic>
#include <cmath>

namespace engine
{
namespace
{
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.3f * 1.5f;
constexpr float kTwoPi = 2.0f * Mathf::PI;
constexpr float kHalfPi = 0.5f * Mathf::PI;

// Four parabolas of equal steepness, each shifted to its own low point. As 7.5625 is 2.75 squared,
// neighbouring arcs meet at exactly 1 in theory: at t = 1/2.75 the first gives 1, and the second
// gives 0.25 + 0.75.
float OutBounce(float t)
{
    if (t < 1.0f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.0f / 2.75f)
    {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f)
    {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t)
{
    // The formula misses 0 at the start: it gives about -0.0005 there, so the end points are
    // returned directly.
    if (t == 0.0f || t == 1.0f)
        return t;
    // A quarter period of shift puts the sine at -1 when the shifted `t` is 0, so the negated
    // curve ends at 1.
    const float s = kElasticPeriod / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / kElasticPeriod));
}

float OutElastic(float t)
{
    if (t == 0.0f || t == 1.0f)
        return t;
    const float s = kElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / kElasticPeriod) + 1.0f;
}

float InOutElastic(float t)
{
    if (t == 0.0f || t == 1.0f)
        return t;
    const float s = kElasticInOutPeriod / 4.0f;
    // Progress now runs from -1 to 1, and both halves meet at 0.5 where it is 0.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f)
        return -0.5f * (std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / kElasticInOutPeriod));
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / kElasticInOutPeriod) * 0.5f + 1.0f;
}

// The second half is the first turned about the midpoint: with power 2, t = 0.25 gives 0.125 and t
// = 0.75 gives 0.875.
float InOutPower(float t, float power)
{
    if (t < 0.5f)
        return 0.5f * std::pow(2.0f * t, power);
    return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
}

void ReportUnknown(EasingType type)
{
    static std::atomic<bool> reported = false;
    // The exchange lets one caller through even when threads race. The flag is shared by all
    // types, so a second unknown type is not logged.
    if (!reported.exchange(true))
        LogError(fmt::format("Ease: unknown easing type {}; easing linearly", static_cast<int32_t>(type)));
}
}  // namespace

float Ease(EasingType type, float t)
{
    // Keeping `t` in 0..1 also keeps the square roots of the circular curves from getting a
    // negative operand, which would yield NaN.
    t = std::isnan(t) ? 0.0f : Mathf::Clamp01(t);
    switch (type)
    {
        case EasingType::linear:
            return t;
        case EasingType::easeInQuad:
            return t * t;
        case EasingType::easeOutQuad:
            return -t * (t - 2.0f);
        case EasingType::easeInOutQuad:
            return InOutPower(t, 2.0f);
        case EasingType::easeInCubic:
            return t * t * t;
        case EasingType::easeOutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case EasingType::easeInOutCubic:
            return InOutPower(t, 3.0f);
        case EasingType::easeInQuart:
            return std::pow(t, 4.0f);
        case EasingType::easeOutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case EasingType::easeInOutQuart:
            return InOutPower(t, 4.0f);
        case EasingType::easeInQuint:
            return std::pow(t, 5.0f);
        case EasingType::easeOutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case EasingType::easeInOutQuint:
            return InOutPower(t, 5.0f);
        case EasingType::easeInSine:
            return 1.0f - std::cos(t * kHalfPi);
        case EasingType::easeOutSine:
            return std::sin(t * kHalfPi);
        case EasingType::easeInOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case EasingType::easeInExpo:
            // The power alone would start at 2^-10, about 0.001, instead of 0.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case EasingType::easeOutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case EasingType::easeInOutExpo:
            if (t == 0.0f || t == 1.0f)
                return t;
            if (t < 0.5f)
                return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case EasingType::easeInCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case EasingType::easeOutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case EasingType::easeInOutCirc:
            if (t < 0.5f)
                return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case EasingType::easeInBack:
            // Dips below 0 before rising: t = 0.5 gives about -0.088, so callers must accept
            // results outside 0..1.
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case EasingType::easeOutBack:
        {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case EasingType::easeInOutBack:
        {
            const float s = kBackInOutOvershoot;
            float u = t * 2.0f;
            if (u < 1.0f)
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case EasingType::easeInElastic:
            return InElastic(t);
        case EasingType::easeOutElastic:
            return OutElastic(t);
        case EasingType::easeInOutElastic:
            return InOutElastic(t);
        case EasingType::easeInBounce:
            // Time and value are both reversed, so the small bounces come first.
            return 1.0f - OutBounce(1.0f - t);
        case EasingType::easeOutBounce:
            return OutBounce(t);
        case EasingType::easeInOutBounce:
            // Each half runs a whole bounce curve at double speed and half height: t = 0.25 gives
            // (1 - OutBounce(0.5)) * 0.5, about 0.117.
            if (t < 0.5f)
                return (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f;
            return OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only by a type with no case above; the result is the clamped `t`.
    ReportUnknown(type);
    return t;
}

float Ease(EasingType type, float start, float end, float t)
{
    // From 10 to 20 with `easeOutQuad`, t = 0.5 eases to 0.75 and gives 17.5. The back and elastic
    // curves can leave the range between `start` and `end`.
    return start + (end - start) * Ease(type, t);
}

}  // namespace engine
