#pragma once

// AnimationCurveUtils: preset curves, tangent upkeep, time-span queries, threshold estimates and new
// curves built from old ones. Curves given as arguments never change, except through SmoothAllKeys,
// UpdateTangentsFromMode and UpdateAllLinearTangents, which work in place.
//
// A curve without keys has no span: the operations that need one (Range, the estimates,
// GetAsNormalizedCurve, RemapCurveToTime, GetInverseOfPositiveCurve) log "{operation}: the curve has no
// keys" and give 0, an empty range or an empty curve. Main thread only: GetInverseOfPositiveCurve reuses
// one scratch list.

#include <cstdint>
#include <functional>
#include <span>

#include "engine/curve/AnimationCurve.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
namespace AnimationCurveUtils
{
enum class Easing : std::int32_t
{
    Linear = 0,
    EaseIn = 1,
    EaseOut = 2,
    EaseInOut = 3,
};

// --- Presets: a new curve at every call ----------------------------------------------------------------

/// (0, 0) to (1, 1), straight.
engine::AnimationCurve Linear();
/// Keys (0, 0, 0, 0) and (1, 1, 2, 2).
engine::AnimationCurve EaseIn();
/// Keys (0, 0, -2, 2) and (1, 1, 0, 0).
engine::AnimationCurve EaseOut();
/// (0, 0) to (1, 1), flat at both ends.
engine::AnimationCurve EaseInOut();
/// Constant 1 over 0..1.
engine::AnimationCurve ONE();
/// Constant 0 over 0..1.
engine::AnimationCurve ZERO();
/// Reaches 1 at half time and holds: keys (0, 0, -3, 3), (0.5, 1, 0, 0), (1, 1, 0, 0).
engine::AnimationCurve QuickIn();
/// Keys (0, 1, 0, 0) and (1, 0, -2, -2).
engine::AnimationCurve EaseInDown();
/// Keys (0, 1, -2, -2) and (1, 0, 0, 0).
engine::AnimationCurve EaseOutDown();

/// The preset of the easing; `Linear` for any value that is not one.
engine::AnimationCurve GetCurve(Easing easing);

// --- Tangents ------------------------------------------------------------------------------------------

/// Smooths every key's tangents with weight 0, in key order; returns the same curve.
engine::AnimationCurve& SmoothAllKeys(engine::AnimationCurve& curve);
/// Re-derives key i's tangents from its tangent modes: a linear side takes the slope to its neighbour, a
/// smooth side smooths the key. Nothing happens for an index outside the keys.
void UpdateTangentsFromMode(engine::AnimationCurve& curve, int index);
void UpdateAllLinearTangents(engine::AnimationCurve& curve);
/// The slope of the straight line between two keys, computed in double precision.
float CalculateLinearTangent(const engine::AnimationCurve& curve, int index, int toIndex);

// --- Time span -----------------------------------------------------------------------------------------

/// From the first key's time to the last's.
FloatRange Range(const engine::AnimationCurve& curve);
/// The first key's time; 0 without keys.
float StartTime(const engine::AnimationCurve& curve);
/// The last key's time; 0 without keys.
float EndTime(const engine::AnimationCurve& curve);
/// Last key's time minus first key's time; 0 for fewer than two keys.
float Duration(const engine::AnimationCurve& curve);

// --- Threshold estimates -------------------------------------------------------------------------------

/// The test a sample must pass: (sampled value, p) -> bool.
using ValueTest = std::function<bool(float value, float p)>;

/// Samples the span at `steps` - 1 inner points from the start; at the first that passes the test, the
/// time between it and the previous sample, blended by how far the value lies from p. The span's end when
/// no sample passes or `steps` < 2.
float EstimateFirstTimeValue(const engine::AnimationCurve& curve, float p, int steps, const ValueTest& test);
/// The same from the end backwards.
float EstimateLastTimeValue(const engine::AnimationCurve& curve, float p, int steps, const ValueTest& test);
float EstimateFirstTimeBelowValue(const engine::AnimationCurve& curve, float p, int steps = 10);
float EstimateFirstTimeAboveValue(const engine::AnimationCurve& curve, float p, int steps = 10);
float EstimateLastTimeBelowValue(const engine::AnimationCurve& curve, float p, int steps = 10);
float EstimateLastTimeAboveValue(const engine::AnimationCurve& curve, float p, int steps = 10);

// --- New curves from old ones --------------------------------------------------------------------------

/// The keys within [fromTime, toTime], unchanged, with a flat key of the curve's value added at either end
/// that has no key (approximately) there.
engine::AnimationCurve GetSubCurve(const engine::AnimationCurve& curve, float fromTime, float toTime);
/// Key times and values mapped from the end keys' spans onto 0..1, then every key smoothed. Values beyond
/// the end keys' values map outside 0..1.
engine::AnimationCurve GetAsNormalizedCurve(const engine::AnimationCurve& curve);
/// The curves one after another: each later curve is shifted by the last key time so far. A joint of equal
/// values keeps one key (with the later curve's out-tangent); otherwise the later first key comes 0.00001
/// after. A curve without keys is skipped with an error.
engine::AnimationCurve StitchCurves(std::span<const engine::AnimationCurve> curves);
/// Key times moved from the curve's own span onto (from, to); values and tangents are copied unchanged.
engine::AnimationCurve RemapCurveToTime(const engine::AnimationCurve& curve, float from, float to);
engine::AnimationCurve RemapCurveToTime(const engine::AnimationCurve& curve, const FloatRange& timeRange);

// --- Integrals and inverses ----------------------------------------------------------------------------

/// The trapezoidal rule over `steps` steps of the curve from startTime to endTime.
float IntegrateCurve(const engine::AnimationCurve& curve, float startTime, float endTime, int steps);
/// The trapezoidal rule over n steps (f is evaluated n + 1 times). Fewer than one step is an error: 0.
float Integrate(const std::function<float(float)>& f, float low, float high, int n);
/// A curve mapping a rising curve's values back to its times, from `samples` samples over its span;
/// samples that do not rise above every earlier one are skipped. Fewer than two samples is an error and
/// gives an empty curve.
engine::AnimationCurve GetInverseOfPositiveCurve(const engine::AnimationCurve& curve, int samples = 10);

}  // namespace AnimationCurveUtils
}  // namespace holms
