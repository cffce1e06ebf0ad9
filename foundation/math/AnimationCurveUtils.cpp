/*
 * Builds and reshapes animation curves by working on their key lists: most operations copy the
 * keys, change the copy and construct a new curve from it. The threshold estimates and integrals
 * instead sample the curve through Evaluate at even steps. Operations that read the first or last
 * key test for an empty list beforehand. The only state that outlives a call is the scratch list
 * of GetInverseOfPositiveCurve, which is cleared at each use.
 */
#include "foundation/math/AnimationCurveUtils.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "foundation/D.h"

namespace holms
{
namespace AnimationCurveUtils
{
using engine::AnimationCurve;
using engine::Keyframe;
using engine::Mathf;

namespace
{
/// Scratch keys of GetInverseOfPositiveCurve, kept for the life of the program so that a call does not
/// allocate a list of its own.
std::vector<Keyframe> s_getInverseOfPositiveCurve_KeyFrames;

/// False, with the error logged, for a curve without keys.
bool HasKeys(const AnimationCurve& curve, std::string_view operation)
{
    if (curve.GetLength() > 0)
        return true;
    engine::LogErrorFormat("{0}: the curve has no keys", operation);
    return false;
}

// Needs at least one key, as LastTime does: front() and back() of an empty vector are undefined,
// so callers test the length or HasKeys first.
float FirstTime(const AnimationCurve& curve)
{
    return curve.GetKeys().front().time;
}

float LastTime(const AnimationCurve& curve)
{
    return curve.GetKeys().back().time;
}

// The order of the keys does not matter, since swapping them negates both differences: (1, 2) and
// (3, 6) give 2 either way. The two times must differ. Widening the first operand makes each
// subtraction run in double.
double Slope(const Keyframe& a, const Keyframe& b)
{
    return (static_cast<double>(a.value) - b.value) / (static_cast<double>(a.time) - b.time);
}

/// The blend of a passing sample with the previous sample time.
float Blend(float previous, float t, float v, float p, float step)
{
    // The nearer the sample lies to p, the nearer the result to t; a distance of one step or more
    // gives `previous`. With previous 0.4, t 0.5, v 0.5, p 0.45 and step 0.1, f is 0.5 and the
    // result 0.45.
    const float f = Mathf::Clamp01(std::fabs((p - v) / step));
    return previous * f + t * (1.0f - f);
}
}  // namespace

// --- Presets ---------------------------------------------------------------------------------------------

AnimationCurve Linear()
{
    return AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

AnimationCurve EaseIn()
{
    // Read as a cubic Hermite segment, slopes 0 and 2 give exactly t², so 0.25 at half time.
    return AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(1.0f, 1.0f, 2.0f, 2.0f)});
}

AnimationCurve EaseOut()
{
    // Leaving with slope 2 and arriving flat gives 2t - t² as a cubic Hermite segment, 0.75 at
    // half time. The -2 faces away from the span and does not shape it.
    return AnimationCurve({Keyframe(0.0f, 0.0f, -2.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

AnimationCurve EaseInOut()
{
    return AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

AnimationCurve ONE()
{
    return AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
}

AnimationCurve ZERO()
{
    return AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
}

AnimationCurve QuickIn()
{
    // The last two keys are flat and equal, which is what holds the value at 1 from half time on.
    return AnimationCurve({Keyframe(0.0f, 0.0f, -3.0f, 3.0f), Keyframe(0.5f, 1.0f, 0.0f, 0.0f),
                           Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

AnimationCurve EaseInDown()
{
    // EaseIn turned upside down, 1 - t²: 0.75 at half time.
    return AnimationCurve({Keyframe(0.0f, 1.0f, 0.0f, 0.0f), Keyframe(1.0f, 0.0f, -2.0f, -2.0f)});
}

AnimationCurve EaseOutDown()
{
    // EaseOut turned upside down, (1 - t)²: 0.25 at half time.
    return AnimationCurve({Keyframe(0.0f, 1.0f, -2.0f, -2.0f), Keyframe(1.0f, 0.0f, 0.0f, 0.0f)});
}

AnimationCurve GetCurve(Easing easing)
{
    switch (easing)
    {
        case Easing::EaseIn:
            return EaseIn();
        case Easing::EaseOut:
            return EaseOut();
        case Easing::EaseInOut:
            return EaseInOut();
        // Shares the return below with numbers cast to Easing that are none of its values.
        case Easing::Linear:
            break;
    }
    return Linear();
}

// --- Tangents --------------------------------------------------------------------------------------------

AnimationCurve& SmoothAllKeys(AnimationCurve& curve)
{
    for (int i = 0; i < curve.GetLength(); ++i)
        curve.SmoothTangents(i, 0.0f);
    return curve;
}

void UpdateTangentsFromMode(AnimationCurve& curve, int index)
{
    const int count = curve.GetLength();
    if (index < 0 || index >= count)
        return;
    // A copy: changes reach the curve only through MoveKey. Both linear sides edit this one copy,
    // so the second MoveKey also carries the in-tangent set by the first.
    Keyframe key = curve.GetKey(index);
    // Replacing a key keeps its time, so the index stays valid.
    if (index > 0 && key.leftTangentMode == engine::TangentMode::Linear)
    {
        key.inTangent = CalculateLinearTangent(curve, index, index - 1);
        curve.MoveKey(index, key);
    }
    // The last key has no right neighbour, so its out-tangent stays as it is, like the first key's
    // in-tangent above.
    if (key.rightTangentMode == engine::TangentMode::Linear && index + 1 < count)
    {
        key.outTangent = CalculateLinearTangent(curve, index, index + 1);
        curve.MoveKey(index, key);
    }
    // Works on the curve and not on the copy, so it has to come last: a later MoveKey would write
    // the copy's older tangents back.
    if (key.leftTangentMode == engine::TangentMode::Smooth ||
        key.rightTangentMode == engine::TangentMode::Smooth)
        curve.SmoothTangents(index, 0.0f);
}

void UpdateAllLinearTangents(AnimationCurve& curve)
{
    // Keys with smooth sides are smoothed here too, not only linear sides updated, because each
    // key goes through UpdateTangentsFromMode.
    for (int i = 0; i < curve.GetLength(); ++i)
        UpdateTangentsFromMode(curve, i);
}

float CalculateLinearTangent(const AnimationCurve& curve, int index, int toIndex)
{
    return static_cast<float>(Slope(curve.GetKey(index), curve.GetKey(toIndex)));
}

// --- Time span -------------------------------------------------------------------------------------------

FloatRange Range(const AnimationCurve& curve)
{
    if (!HasKeys(curve, "Range"))
        return FloatRange();
    return FloatRange(FirstTime(curve), LastTime(curve));
}

float StartTime(const AnimationCurve& curve)
{
    // Unlike Range, this, EndTime and Duration take a curve without keys as an ordinary case and
    // log nothing.
    return curve.GetLength() > 0 ? FirstTime(curve) : 0.0f;
}

float EndTime(const AnimationCurve& curve)
{
    return curve.GetLength() > 0 ? LastTime(curve) : 0.0f;
}

float Duration(const AnimationCurve& curve)
{
    return curve.GetLength() < 2 ? 0.0f : LastTime(curve) - FirstTime(curve);
}

// --- Threshold estimates ---------------------------------------------------------------------------------

namespace
{
// Samples the curve's span from one end towards the other and blends onto the first sample that passes
// the test; the span's end when none does.
float EstimateTimeValue(const AnimationCurve& curve, float p, int steps, const ValueTest& test,
                        const char* operation, bool fromLast)
{
    if (!HasKeys(curve, operation))
        return 0.0f;
    const float from = FirstTime(curve);
    const float to = LastTime(curve);
    // With `steps` at 0 this quotient is meaningless, but the test below looks at `steps` first
    // and returns before the quotient is read.
    const float step = (to - from) / static_cast<float>(steps);
    // A span of no length has every sample at its end.
    if (steps < 2 || step == 0.0f)
        return to;
    const float origin = fromLast ? to : from;
    const float direction = fromLast ? -1.0f : 1.0f;
    float previous = origin;
    // Only inner points are tested, never the two ends: over 0..1 with 10 steps these are 0.1 to
    // 0.9, or 0.9 down to 0.1 from the last key. Each time is computed from the origin, so
    // rounding errors do not add up from step to step.
    for (int i = 1; i < steps; ++i)
    {
        const float t = origin + direction * step * static_cast<float>(i);
        const float v = curve.Evaluate(t);
        if (test(v, p))
            return Blend(previous, t, v, p, step);
        previous = t;
    }
    // The last key's time in both directions, so a backward search without a hit also ends here
    // and not at the first key.
    return to;
}
}  // namespace

float EstimateFirstTimeValue(const AnimationCurve& curve, float p, int steps, const ValueTest& test)
{
    return EstimateTimeValue(curve, p, steps, test, "EstimateFirstTimeValue", false);
}

float EstimateLastTimeValue(const AnimationCurve& curve, float p, int steps, const ValueTest& test)
{
    return EstimateTimeValue(curve, p, steps, test, "EstimateLastTimeValue", true);
}

float EstimateFirstTimeBelowValue(const AnimationCurve& curve, float p, int steps)
{
    // The comparison is strict, here and in the three functions below: a sample equal to the
    // threshold does not pass. A curve without keys is logged under the name of the general
    // function, not of this one.
    return EstimateFirstTimeValue(curve, p, steps, [](float v, float threshold) { return v < threshold; });
}

float EstimateFirstTimeAboveValue(const AnimationCurve& curve, float p, int steps)
{
    return EstimateFirstTimeValue(curve, p, steps, [](float v, float threshold) { return v > threshold; });
}

float EstimateLastTimeBelowValue(const AnimationCurve& curve, float p, int steps)
{
    return EstimateLastTimeValue(curve, p, steps, [](float v, float threshold) { return v < threshold; });
}

float EstimateLastTimeAboveValue(const AnimationCurve& curve, float p, int steps)
{
    return EstimateLastTimeValue(curve, p, steps, [](float v, float threshold) { return v > threshold; });
}

// --- New curves from old ones ----------------------------------------------------------------------------

AnimationCurve GetSubCurve(const AnimationCurve& curve, float fromTime, float toTime)
{
    std::vector<Keyframe> keys;
    for (const Keyframe& key : curve.GetKeys())
    {
        if (fromTime <= key.time && key.time <= toTime)
            keys.push_back(key);
    }
    // Runs before the end is tested because it also fills an empty list, which keys.back() below
    // relies on. Added keys are flat, so the shape next to a cut can differ from the source: a
    // straight line from (0, 0) to (1, 1) cut to 0.25..0.75 has no key inside and becomes two flat
    // keys, at values 0.25 and 0.75.
    if (keys.empty() || !Mathf::Approximately(keys.front().time, fromTime))
        keys.insert(keys.begin(), Keyframe(fromTime, curve.Evaluate(fromTime)));
    if (!Mathf::Approximately(keys.back().time, toTime))
        keys.push_back(Keyframe(toTime, curve.Evaluate(toTime)));
    return AnimationCurve(std::move(keys));
}

AnimationCurve GetAsNormalizedCurve(const AnimationCurve& curve)
{
    if (!HasKeys(curve, "GetAsNormalizedCurve"))
        return AnimationCurve();
    const std::vector<Keyframe>& source = curve.GetKeys();
    const FloatRange times(source.front().time, source.back().time);
    // Spanned by the end keys, not by the lowest and highest value: key values 0, 3, 2 become 0,
    // 1.5, 1.
    const FloatRange values(source.front().value, source.back().value);
    std::vector<Keyframe> keys;
    keys.reserve(source.size());
    // Only time and value are carried over. The old tangents would be wrong on the new scale, so
    // smoothing derives new ones at the end.
    for (const Keyframe& key : source)
        keys.emplace_back(times.GetParam(key.time), values.GetParam(key.value));
    AnimationCurve normalized(std::move(keys));
    // SmoothAllKeys returns a reference to the local curve; returning by value copies it out
    // before the local ends.
    return SmoothAllKeys(normalized);
}

AnimationCurve StitchCurves(std::span<const AnimationCurve> curves)
{
    std::vector<Keyframe> keys;
    float offset = 0.0f;
    for (std::size_t c = 0; c < curves.size(); ++c)
    {
        const std::vector<Keyframe>& source = curves[c].GetKeys();
        if (source.empty())
        {
            engine::LogErrorFormat("StitchCurves: curve {0} has no keys", c);
            continue;
        }
        // The offset is 0 until a curve has been added, so the first one with keys goes in
        // unshifted, even after skipped ones. Above 0 it implies that `keys` is not empty, which
        // the other branch needs for keys.back().
        if (offset <= 0.0f)
        {
            keys.insert(keys.end(), source.begin(), source.end());
        }
        else
        {
            const Keyframe& joining = source.front();
            if (Mathf::Approximately(joining.value, keys.back().value))
            {
                // The joint keeps the earlier curve's in-tangent and takes the later one's
                // out-tangent, so each side keeps its own slope and the joint may have a corner.
                keys.back().outTangent = joining.outTangent;
            }
            else
            {
                Keyframe shifted = joining;
                // The tiny gap keeps the two keys apart in time, so that the jump in value becomes
                // a very steep segment.
                shifted.time += offset + 0.00001f;
                keys.push_back(shifted);
            }
            for (std::size_t i = 1; i < source.size(); ++i)
            {
                Keyframe shifted = source[i];
                shifted.time += offset;
                keys.push_back(shifted);
            }
        }
        // Already includes the earlier shifts: curves over 0..1, 0..2 and 0..1 are moved by 0, 1
        // and 3, and the result ends at 4.
        offset = keys.back().time;
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve RemapCurveToTime(const AnimationCurve& curve, float from, float to)
{
    return RemapCurveToTime(curve, FloatRange(from, to));
}

AnimationCurve RemapCurveToTime(const AnimationCurve& curve, const FloatRange& timeRange)
{
    if (!HasKeys(curve, "RemapCurveToTime"))
        return AnimationCurve();
    const FloatRange span(FirstTime(curve), LastTime(curve));
    std::vector<Keyframe> keys = curve.GetKeys();
    // Tangents are not rescaled with the time. A line of slope 1 over 0..1 moved onto 0..2 keeps
    // tangents of 1 where the straight slope is now 0.5, so a caller who wants straight segments
    // has to update them afterwards.
    for (Keyframe& key : keys)
        key.time = timeRange.GetValue(span.GetParam(key.time));
    return AnimationCurve(std::move(keys));
}

// --- Integrals and inverses ------------------------------------------------------------------------------

float IntegrateCurve(const AnimationCurve& curve, float startTime, float endTime, int steps)
{
    return Integrate([&curve](float t) { return curve.Evaluate(t); }, startTime, endTime, steps);
}

float Integrate(const std::function<float(float)>& f, float low, float high, int n)
{
    if (n < 1)
    {
        engine::LogErrorFormat("Integrate: {0} steps, at least 1 is needed", n);
        return 0.0f;
    }
    const float h = (high - low) / static_cast<float>(n);
    // The two ends count half and each inner point once. For f(t) = t over 0..1 with n = 2, h is
    // 0.5 and the sum 0.5 + 0.5, which gives 0.5. With `high` below `low`, h is negative and the
    // sign of the result flips.
    float sum = (f(low) + f(high)) * 0.5f;
    for (int i = 1; i < n; ++i)
        sum += f(low + h * static_cast<float>(i));
    return h * sum;
}

AnimationCurve GetInverseOfPositiveCurve(const AnimationCurve& curve, int samples)
{
    if (!HasKeys(curve, "GetInverseOfPositiveCurve"))
        return AnimationCurve();
    if (samples < 2)
    {
        engine::LogErrorFormat("GetInverseOfPositiveCurve: {0} samples, at least 2 are needed", samples);
        return AnimationCurve();
    }
    const D::Profiler profile("GetInverseOfPositiveCurve");
    std::vector<Keyframe>& keys = s_getInverseOfPositiveCurve_KeyFrames;
    // Clearing keeps the capacity, so later calls with no more samples need no new memory for the
    // list.
    keys.clear();
    const float from = FirstTime(curve);
    const float to = LastTime(curve);
    // The last sample has index samples - 1, which puts it on the last key's time; one sample
    // alone would divide by zero.
    const float fraction = 1.0f / static_cast<float>(samples - 1);
    float highest = std::numeric_limits<float>::lowest();
    for (int i = 0; i < samples; ++i)
    {
        const float t = from + (to - from) * (fraction * static_cast<float>(i));
        const float v = curve.Evaluate(t);
        // Values become key times, so they must rise strictly; this also keeps the slopes below
        // from dividing by zero. Values 0, 0.5, 0.5, 1 at times 0, 1, 2, 3 give the keys (0, 0),
        // (0.5, 1), (1, 3): a flat stretch maps to its earliest time.
        if (v > highest)
        {
            keys.emplace_back(v, t);
            highest = v;
        }
    }
    // A second pass, because an out-tangent needs the key that follows. Each side takes the
    // straight slope to its neighbour, in the example above 2 and then 4, and the outer sides of
    // the end keys are 0.
    for (std::size_t j = 0; j < keys.size(); ++j)
    {
        keys[j].inTangent = j == 0 ? 0.0f : static_cast<float>(Slope(keys[j - 1], keys[j]));
        keys[j].outTangent = j + 1 == keys.size() ? 0.0f : static_cast<float>(Slope(keys[j + 1], keys[j]));
    }
    // The keys are copied into a new curve, so the scratch list can be reused while the result
    // lives on.
    AnimationCurve inverse;
    for (const Keyframe& key : keys)
        inverse.AddKey(key);
    return inverse;
}

}  // namespace AnimationCurveUtils
}  // namespace holms
