#pragma once

#include <cstdint>

namespace engine
{
/// Robert Penner's easing equations, in the order content stores them by number: linear, then in, out
/// and in-out of each family.
enum class EasingType : int32_t
{
    linear = 0,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
};

/// The number of easing types; valid values are 0 .. kEasingTypeCount - 1.
inline constexpr int32_t kEasingTypeCount = 31;

/// The eased fraction for a ratio t: 0 at t = 0 and 1 at t = 1 for every type (Back and Elastic leave
/// 0..1 on the way). t is clamped to 0..1 (NaN counts as 0). A value outside the enumeration eases
/// linearly and logs one error per process.
float Ease(EasingType type, float t);
/// start + (end - start) * Ease(type, t): the equation's value between start and end.
float Ease(EasingType type, float start, float end, float t);

}  // namespace engine
