#pragma once

#include "engine/curve/AnimationCurve.h"

namespace holms
{
/// A value range shaped by a curve over 0..1.
class RangeCurve
{
public:
    /// The straight line from (0, 0) to (1, 1) over 0..1.
    RangeCurve() = default;
    RangeCurve(float min, float max);
    RangeCurve(float min, float max, engine::AnimationCurve curve);

    static RangeCurve Linear(float min, float max);
    /// Shaped by the ease-in-out curve from (0, 0) to (1, 1), flat at both ends.
    static RangeCurve EaseInOut(float min, float max);

    float Min() const { return min; }
    float Max() const { return max; }
    const engine::AnimationCurve& Curve() const { return curve; }
    float Range() const { return max - min; }

    /// `min` + (`max` - `min`) * curve(t).
    float GetValue(float t) const;
    /// The curve at the value's place in the range, clamped to 0..1: curve(clamp01((v - min) / (max - min))).
    /// It does not invert the curve. An empty range places every value at or below `min` at 0, any other
    /// at 1.
    float GetValueInverse(float v) const;

    template <class V>
    void Fields(V& v)
    {
        v("min", min);
        v("max", max);
        v("curve", curve);
    }

    float min = 0.0f;
    float max = 0.0f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace holms
