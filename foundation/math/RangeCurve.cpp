/*
 * Maps a parameter through a curve onto the range min..max, and a value's place in that range
 * through the same curve.
 */
#include "foundation/math/RangeCurve.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace holms
{
RangeCurve::RangeCurve(float min, float max) : min(min), max(max) {}

RangeCurve::RangeCurve(float min, float max, engine::AnimationCurve curve)
    : min(min), max(max), curve(std::move(curve))
{
}

RangeCurve RangeCurve::Linear(float min, float max)
{
    return RangeCurve(min, max, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
}

RangeCurve RangeCurve::EaseInOut(float min, float max)
{
    return RangeCurve(min, max, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
}

float RangeCurve::GetValue(float t) const
{
    // t is passed on unclamped; a curve value of 0 gives min, 1 gives max.
    return min + (max - min) * curve.Evaluate(t);
}

float RangeCurve::GetValueInverse(float v) const
{
    const float width = max - min;
    // Zero width would divide by zero, so the position becomes a step at min.
    if (width == 0.0f)
        return curve.Evaluate(v <= min ? 0.0f : 1.0f);
    return curve.Evaluate(engine::Mathf::Clamp01((v - min) / width));
}

}  // namespace holms
