#include "engine/spline/SplineGeometry.h"

#include <fmt/format.h>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "engine/log/Log.h"

namespace engine
{
namespace
{
constexpr int kMinAccuracy = 1;
constexpr int kMaxAccuracy = 1024;
/// Keeps a spline of very many nodes from asking for an arc-length table of unbounded size.
constexpr int kMaxTableSamples = 1 << 20;
/// Keeps a tiny sampling step from turning one search into millions of evaluations.
constexpr float kMaxSearchSamples = 100000.0f;
/// Beyond this the refinement would be finer than a float can tell params apart.
constexpr int kMaxIterations = 7;
constexpr float kDefaultStep = 0.01f;

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Quaternion& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// Five-point Gauss-Legendre over part of one segment: exact for the speed of a line and very close
/// for a cubic's.
double SegmentLength(const SplineCurve& curve, int segment, double from, double to)
{
    static constexpr double kNodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                         0.9061798459386640};
    static constexpr double kWeights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                           0.4786286704993665, 0.2369268850561891};
    const double half = 0.5 * (to - from);
    const double middle = 0.5 * (to + from);
    double sum = 0.0;
    for (int i = 0; i < 5; ++i)
    {
        const float u = static_cast<float>(middle + half * kNodes[i]);
        sum += kWeights[i] * static_cast<double>(glm::length(curve.GetSegmentDerivative(segment, u)));
    }
    return sum * half;
}

/// Rising cubic from 0 to 1 over 0..1 with the given end slopes. Slopes are held to 0..3, which keeps it
/// rising (Fritsch and Carlson), so the table stays monotonic; the answer is clamped to 0..1 all the same.
class RisingCubic
{
public:
    RisingCubic(float slopeStart, float slopeEnd)
        : a(std::clamp(slopeStart, 0.0f, 3.0f)), b(std::clamp(slopeEnd, 0.0f, 3.0f))
    {
    }

    float operator()(float x) const
    {
        const float x2 = x * x;
        const float x3 = x2 * x;
        return std::clamp((x3 - 2.0f * x2 + x) * a + (-2.0f * x3 + 3.0f * x2) + (x3 - x2) * b, 0.0f, 1.0f);
    }

    /// The x at which the cubic reaches y, by bisection: exact to a float, and the cubic may be flat.
    float Inverse(float y) const
    {
        if (y <= 0.0f || y >= 1.0f)
            return y <= 0.0f ? 0.0f : 1.0f;
        float low = 0.0f;
        float high = 1.0f;
        for (int i = 0; i < 24; ++i)
        {
            const float middle = 0.5f * (low + high);
            if ((*this)(middle) < y)
                low = middle;
            else
                high = middle;
        }
        return 0.5f * (low + high);
    }

private:
    float a = 1.0f;
    float b = 1.0f;
};

RisingCubic IntervalCubic(const std::vector<float>& cumulativeLength,
                          const std::vector<glm::vec2>& intervalSpeeds, int interval)
{
    // Raw by arc length rises with slope 1 / speed; in the interval's own units that is the mean speed
    // (its span per sample) over the speed at each end. A standstill at an end makes it steep: capped.
    const float span =
        cumulativeLength[static_cast<size_t>(interval) + 1] - cumulativeLength[static_cast<size_t>(interval)];
    const glm::vec2 speed =
        intervalSpeeds[static_cast<size_t>(interval)] / static_cast<float>(intervalSpeeds.size());
    auto slope = [span](float endSpeed) { return endSpeed > span / 3.0f ? span / endSpeed : 3.0f; };
    return RisingCubic(slope(speed.x), slope(speed.y));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up)
{
    Vector3 right = glm::cross(up, forward);
    if (glm::dot(right, right) < 1e-6f)
    {
        // Facing along the up direction: take the up a forward +Z gets when pitched onto it, so
        // climbing straight up looks backwards with its top and falling looks ahead.
        const Quaternion upFrame = glm::rotation(Vector3(0.0f, 1.0f, 0.0f), up);
        const Vector3 hint = upFrame * Vector3(0.0f, 0.0f, glm::dot(forward, up) > 0.0f ? -1.0f : 1.0f);
        right = glm::cross(hint, forward);
    }
    right = glm::normalize(right);
    const Vector3 trueUp = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

SplineSettings Sanitised(const SplineSettings& given)
{
    SplineSettings settings = given;
    const SplineSettings defaults;
    switch (settings.interpolationMode)
    {
        case SplineInterpolationMode::Hermite:
        case SplineInterpolationMode::Bezier:
        case SplineInterpolationMode::BSpline:
        case SplineInterpolationMode::Linear:
            break;
        default:
            LogError(fmt::format("Spline interpolation mode {} is unknown; using Hermite",
                                 static_cast<int>(settings.interpolationMode)));
            settings.interpolationMode = defaults.interpolationMode;
    }
    if (!std::isfinite(settings.tension))
    {
        LogError("Spline tension is not a number; using 0.5");
        settings.tension = defaults.tension;
    }
    if (!IsFinite(settings.normal) || glm::dot(settings.normal, settings.normal) < 1e-12f)
    {
        LogError("Spline normal has no direction; using world up");
        settings.normal = defaults.normal;
    }
    settings.normal = glm::normalize(settings.normal);
    if (settings.interpolationAccuracy < kMinAccuracy || settings.interpolationAccuracy > kMaxAccuracy)
    {
        const int fixed =
            settings.interpolationAccuracy < kMinAccuracy ? defaults.interpolationAccuracy : kMaxAccuracy;
        LogError(fmt::format("Spline interpolation accuracy {} is outside {}..{}; using {}",
                             settings.interpolationAccuracy, kMinAccuracy, kMaxAccuracy, fixed));
        settings.interpolationAccuracy = fixed;
    }
    return settings;
}

// Far beyond any level, and far below where squared segment lengths overflow to infinity (about 1.8e19)
// and the arc-length table turns to NaN.
constexpr float kMaxNodeCoordinate = 1.0e6f;

bool WithinNodeRange(const Vector3& position)
{
    return std::abs(position.x) <= kMaxNodeCoordinate && std::abs(position.y) <= kMaxNodeCoordinate &&
           std::abs(position.z) <= kMaxNodeCoordinate;
}

std::vector<SplineControlPoint> Sanitised(std::span<const SplineControlPoint> given)
{
    std::vector<SplineControlPoint> points(given.begin(), given.end());
    for (size_t i = 0; i < points.size(); ++i)
    {
        SplineControlPoint& point = points[i];
        if (!IsFinite(point.position))
        {
            LogError(fmt::format("Spline node {} has no valid position; it takes its predecessor's", i));
            point.position = i > 0 ? points[i - 1].position : Vector3(0.0f);
        }
        else if (!WithinNodeRange(point.position))
        {
            LogError(
                fmt::format("Spline node {} at ({}, {}, {}) is beyond {} units from the origin; it takes "
                            "its predecessor's position",
                            i, point.position.x, point.position.y, point.position.z, kMaxNodeCoordinate));
            point.position = i > 0 ? points[i - 1].position : Vector3(0.0f);
        }
        if (!IsFinite(point.rotation))
        {
            LogError(fmt::format("Spline node {} has no valid rotation; using none", i));
            point.rotation = QuaternionIdentity();
        }
        if (!std::isfinite(point.tension))
        {
            LogError(fmt::format("Spline node {} has no valid tension; using 0.5", i));
            point.tension = SplineControlPoint{}.tension;
        }
    }
    return points;
}
}  // namespace

void SplineGeometry::Bake(std::span<const SplineControlPoint> points, const SplineSettings& given)
{
    settings = Sanitised(given);
    const std::vector<SplineControlPoint> checked = Sanitised(points);
    curve.Build(checked, settings);

    cumulativeLength.clear();
    intervalSpeeds.clear();
    length = 0.0f;
    inverseLength = 0.0f;
    const int segments = curve.GetSegmentCount();
    if (segments == 0)
        return;

    int perSegment = settings.interpolationAccuracy;
    if (static_cast<long long>(segments) * perSegment > kMaxTableSamples)
    {
        perSegment = std::max(1, kMaxTableSamples / segments);
        LogWarning(fmt::format("Spline of {} segments samples {} times per segment instead of {}", segments,
                               perSegment, settings.interpolationAccuracy));
    }
    const int samples = segments * perSegment;
    cumulativeLength.resize(static_cast<size_t>(samples) + 1);
    intervalSpeeds.resize(static_cast<size_t>(samples));
    cumulativeLength[0] = 0.0f;
    double total = 0.0;
    // Raw spreads evenly over the segments, and the segments' derivatives are by u, not raw.
    const float rawPerU = 1.0f / static_cast<float>(segments);
    for (int k = 0; k < samples; ++k)
    {
        const int segment = k / perSegment;
        const double from = static_cast<double>(k % perSegment) / perSegment;
        const double to = static_cast<double>(k % perSegment + 1) / perSegment;
        total += SegmentLength(curve, segment, from, to) * rawPerU;
        cumulativeLength[static_cast<size_t>(k) + 1] = static_cast<float>(total);
        intervalSpeeds[static_cast<size_t>(k)] =
            glm::vec2(glm::length(curve.GetSegmentDerivative(segment, static_cast<float>(from))),
                      glm::length(curve.GetSegmentDerivative(segment, static_cast<float>(to))));
    }
    length = cumulativeLength.back();
    inverseLength = length > 0.0f ? 1.0f / length : 0.0f;
    assert(Validate());
}

float SplineGeometry::NormaliseParam(float param) const
{
    if (!std::isfinite(param))
    {
        LogError("Spline param is not a number; using 0");
        return 0.0f;
    }
    if (!curve.IsClosed())
        return std::clamp(param, 0.0f, 1.0f);
    const float wrapped = param - std::floor(param);
    // A tiny negative param wraps to 1 - epsilon, which rounds to 1: that is the start again.
    return wrapped >= 1.0f ? 0.0f : wrapped;
}

float SplineGeometry::ParamToRaw(float param) const
{
    const float normalised = NormaliseParam(param);
    if (length <= 0.0f)
        return normalised;
    const float target = normalised * length;
    const int samples = static_cast<int>(intervalSpeeds.size());
    const auto after = std::upper_bound(cumulativeLength.begin(), cumulativeLength.end(), target);
    const int k = std::clamp(static_cast<int>(after - cumulativeLength.begin()) - 1, 0, samples - 1);
    const float from = cumulativeLength[static_cast<size_t>(k)];
    const float span = cumulativeLength[static_cast<size_t>(k) + 1] - from;
    if (span <= 0.0f)
        return static_cast<float>(k) / static_cast<float>(samples);
    const float x = std::clamp((target - from) / span, 0.0f, 1.0f);
    return (static_cast<float>(k) + IntervalCubic(cumulativeLength, intervalSpeeds, k)(x)) /
           static_cast<float>(samples);
}

float SplineGeometry::RawToParam(float raw) const
{
    const float clamped = std::isfinite(raw) ? std::clamp(raw, 0.0f, 1.0f) : 0.0f;
    if (length <= 0.0f)
        return clamped;
    const int samples = static_cast<int>(intervalSpeeds.size());
    const float scaled = clamped * static_cast<float>(samples);
    const int k = std::min(static_cast<int>(scaled), samples - 1);
    const float from = cumulativeLength[static_cast<size_t>(k)];
    const float span = cumulativeLength[static_cast<size_t>(k) + 1] - from;
    if (span <= 0.0f)
        return from / length;
    // The exact inverse of ParamToRaw, so that the two round-trip.
    const float x = std::clamp(scaled - static_cast<float>(k), 0.0f, 1.0f);
    const float offset = from + span * IntervalCubic(cumulativeLength, intervalSpeeds, k).Inverse(x);
    // Divided rather than multiplied by the inverse, so that the end is exactly 1.
    return std::min(offset / length, 1.0f);
}

float SplineGeometry::OffsetToParam(float offset) const
{
    if (!curve.IsClosed() || length <= 0.0f || !std::isfinite(offset))
        return offset * inverseLength;
    const float wrapped = offset - std::floor(offset * inverseLength) * length;
    return wrapped >= length || wrapped < 0.0f ? 0.0f : wrapped * inverseLength;
}

float SplineGeometry::GetNodeParam(int index) const
{
    return RawToParam(curve.GetNodeRaw(index));
}

Vector3 SplineGeometry::GetPointAtParam(float param) const
{
    return curve.GetPoint(ParamToRaw(param));
}

Vector3 SplineGeometry::GetTangentAtParam(float param) const
{
    const float raw = ParamToRaw(param);
    const Vector3 derivative = curve.GetDerivative(raw);
    if (glm::dot(derivative, derivative) > 1e-12f)
        return glm::normalize(derivative);
    const Vector3 chord = curve.GetSegmentChord(raw);
    if (glm::dot(chord, chord) > 1e-12f)
        return glm::normalize(chord);
    return curve.GetNodeRotation(raw) * Vector3(0.0f, 0.0f, 1.0f);
}

Quaternion SplineGeometry::GetOrientationAtParam(float param) const
{
    return LookRotation(GetTangentAtParam(param), settings.normal);
}

namespace
{
/// What a closest-param search brings to its least: the squared length of `difference(point)`, the
/// vector from the query to the point (for a ray, to the ray's nearest point). Its slope along the curve
/// is the difference against the curve's derivative.
template <class Difference>
struct Nearness
{
    explicit Nearness(Difference function) : difference(std::move(function)) {}
    float operator()(const Vector3& at) const
    {
        const Vector3 d = difference(at);
        return glm::dot(d, d);
    }
    float Slope(const Vector3& at, const Vector3& derivative) const
    {
        return glm::dot(difference(at), derivative);
    }
    Difference difference;
};

/// The nearest point of the curve to a query, by branch and bound over the raw parameter: the points at
/// the ends of an interval of arc length l, at distances a and b from the query, bound every point
/// between them to at least (a + b - l) / 2 away (the triangle inequality, for any distance that grows
/// by no more than the way along the curve, as a point's or a ray's does). Intervals that cannot hold a
/// nearer point than the best found are dropped, the others halved down to one sample of the arc-length
/// table, where a few parabola steps on the squared distance finish. The nearest point of the whole
/// window is found, not only the nearest near a sample, in a few dozen evaluations of the curve by raw
/// (cheaper than by param). `table` is the arc length at every sample of raw.
template <class Distance>
float BoundedSearch(const SplineGeometry& geometry, std::span<const float> table,
                    const Distance& squaredDistance, float start, float end)
{
    const SplineCurve& curve = geometry.GetCurve();
    const int samples = static_cast<int>(table.size()) - 1;
    const float length = table.back();
    auto squaredAt = [&](float raw) { return squaredDistance(curve.GetPoint(raw)); };
    // The arc length of [a, b] or a little more: the whole table samples that cover it.
    auto arcAbove = [&](float a, float b)
    {
        const int from =
            std::clamp(static_cast<int>(std::floor(a * static_cast<float>(samples))), 0, samples);
        const int to = std::clamp(static_cast<int>(std::ceil(b * static_cast<float>(samples))), 0, samples);
        return (table[static_cast<size_t>(to)] - table[static_cast<size_t>(from)]) * 1.0001f + 1e-6f * length;
    };
    // With some slack: a sample's own ends, scaled back, may fall a rounding error either side.
    auto withinOneSample = [&](float a, float b)
    {
        const float scaledA = a * static_cast<float>(samples);
        return std::floor(scaledA + 1e-3f) + 1.0f >= b * static_cast<float>(samples) - 1e-3f;
    };

    float bestRaw = 0.0f;
    float bestTurns = 0.0f;
    float bestSquared = std::numeric_limits<float>::max();
    float turns = 0.0f;
    auto consider = [&](float raw, float squared)
    {
        // Strictly closer only: of equal points the first found wins.
        if (squared < bestSquared)
        {
            bestSquared = squared;
            bestRaw = raw;
            bestTurns = turns;
        }
    };

    struct Interval
    {
        float a, b;
        float squaredA, squaredB;
    };
    // Deep enough for a halving from the whole curve down to one sample of the largest table, twice over.
    std::array<Interval, 96> stack;
    size_t depth = 0;
    auto lowerBound = [&](const Interval& interval)
    {
        return 0.5f * (std::sqrt(interval.squaredA) + std::sqrt(interval.squaredB) -
                       arcAbove(interval.a, interval.b));
    };
    // Pushes both halves, the more promising last so that it is taken first.
    auto push = [&](const Interval& first, const Interval& second)
    {
        const bool firstBetter = lowerBound(first) < lowerBound(second);
        const Interval& later = firstBetter ? first : second;
        const Interval& earlier = firstBetter ? second : first;
        if (depth < stack.size())
            stack[depth++] = earlier;
        if (depth < stack.size())
            stack[depth++] = later;
    };
    // Inside one sample the curve is smooth, and so is the squared distance: its slope along the curve
    // (the difference against the curve's derivative) rises through zero at an inner least point. Where
    // it does not change sign from below to above, the least point of the sample is one of its ends,
    // already considered; else regula falsi with the Illinois halving closes in on the zero in a few
    // evaluations. The derivative is the sample's own segment's, also at a corner between segments.
    const int segments = curve.GetSegmentCount();
    auto slopeAt = [&](float raw, int segment)
    {
        const float u = raw * static_cast<float>(segments) - static_cast<float>(segment);
        return squaredDistance.Slope(curve.GetPoint(raw), curve.GetSegmentDerivative(segment, u));
    };
    auto refine = [&](const Interval& interval)
    {
        const int segment =
            std::clamp(static_cast<int>(0.5f * (interval.a + interval.b) * static_cast<float>(segments)), 0,
                       segments - 1);
        float a = interval.a;
        float c = interval.b;
        float slopeA = slopeAt(a, segment);
        float slopeC = slopeAt(c, segment);
        if (!(slopeA < 0.0f && slopeC > 0.0f))
            return;
        int lastMoved = 0;
        for (int iteration = 0; iteration < 16 && c - a > 1e-6f; ++iteration)
        {
            float raw = a - slopeA * (c - a) / (slopeC - slopeA);
            if (!(raw > a && raw < c))
                raw = 0.5f * (a + c);
            consider(raw, squaredAt(raw));
            const float slope = slopeAt(raw, segment);
            if (slope == 0.0f)
                return;
            if (slope < 0.0f)
            {
                if (raw - a <= 1e-7f)
                    return;
                a = raw;
                slopeA = slope;
                if (lastMoved < 0)
                    slopeC *= 0.5f;
                lastMoved = -1;
            }
            else
            {
                if (c - raw <= 1e-7f)
                    return;
                c = raw;
                slopeC = slope;
                if (lastMoved > 0)
                    slopeA *= 0.5f;
                lastMoved = 1;
            }
        }
    };
    auto searchPiece = [&](float a, float b)
    {
        // First cut into up to eight parts of whole samples, which the halving then narrows.
        const int parts = std::clamp(static_cast<int>((b - a) * static_cast<float>(samples)), 1, 8);
        float previous = a;
        float previousSquared = squaredAt(a);
        consider(a, previousSquared);
        depth = 0;
        std::array<Interval, 8> first;
        for (int i = 1; i <= parts; ++i)
        {
            const float at = i == parts ? b : a + (b - a) * static_cast<float>(i) / static_cast<float>(parts);
            const float squared = squaredAt(at);
            consider(at, squared);
            first[static_cast<size_t>(i - 1)] = Interval{previous, at, previousSquared, squared};
            previous = at;
            previousSquared = squared;
        }
        // The most promising part is taken first.
        std::sort(first.begin(), first.begin() + parts,
                  [&](const Interval& x, const Interval& y) { return lowerBound(x) > lowerBound(y); });
        for (int i = 0; i < parts; ++i)
            stack[depth++] = first[static_cast<size_t>(i)];
        while (depth > 0)
        {
            const Interval interval = stack[--depth];
            const float bound = lowerBound(interval);
            if (bound > 0.0f && bound * bound >= bestSquared)
                continue;
            if (withinOneSample(interval.a, interval.b) || !(interval.b - interval.a > 1e-7f))
            {
                refine(interval);
                continue;
            }
            // Halved on a sample's end where one lies inside, so that the parts soon fit single samples.
            float middle = 0.5f * (interval.a + interval.b);
            const float snapped =
                std::round(middle * static_cast<float>(samples)) / static_cast<float>(samples);
            if (snapped > interval.a && snapped < interval.b)
                middle = snapped;
            const float squared = squaredAt(middle);
            consider(middle, squared);
            push(Interval{interval.a, middle, interval.squaredA, squared},
                 Interval{middle, interval.b, squared, interval.squaredB});
        }
    };

    if (!geometry.IsClosed())
    {
        searchPiece(geometry.ParamToRaw(start), geometry.ParamToRaw(end));
        return std::clamp(geometry.RawToParam(bestRaw), start, end);
    }
    // A closed curve's window may run round it: one piece per turn it touches, each within 0..1.
    for (float turn = std::floor(start); turn < end; turn += 1.0f)
    {
        turns = turn;
        const float from = std::max(start, turn) - turn;
        const float to = std::min(end, turn + 1.0f) - turn;
        searchPiece(from <= 0.0f ? 0.0f : geometry.ParamToRaw(from),
                    to >= 1.0f ? 1.0f : geometry.ParamToRaw(to));
        if (start == end)
            break;
    }
    const float raw = bestRaw >= 1.0f ? 1.0f : bestRaw;
    const float param = (raw >= 1.0f ? 1.0f : geometry.RawToParam(raw)) + bestTurns;
    return std::clamp(param, start, end);
}
}  // namespace

template <class Distance>
float SplineGeometry::Search(const Distance& squaredDistance, int iterations, float start, float end,
                             float step) const
{
    if (!std::isfinite(start) || !std::isfinite(end))
    {
        LogError("Spline closest-param window is not a number; searching 0..1");
        start = 0.0f;
        end = 1.0f;
    }
    if (start > end)
        std::swap(start, end);
    if (!curve.IsClosed())
    {
        start = std::clamp(start, 0.0f, 1.0f);
        end = std::clamp(end, 0.0f, 1.0f);
    }
    if (!(step > 0.0f) || !std::isfinite(step))
    {
        LogError(fmt::format("Spline closest-param step {} is not positive; using {}", step, kDefaultStep));
        step = kDefaultStep;
    }
    const float span = end - start;
    if (span / step > kMaxSearchSamples)
    {
        LogWarning(fmt::format("Spline closest-param step {} is too fine for a window of {}", step, span));
        step = span / kMaxSearchSamples;
    }
    iterations = std::clamp(iterations, 0, kMaxIterations);
    if (iterations > 0 && length > 0.0f)
        return BoundedSearch(*this, cumulativeLength, squaredDistance, start, end);
    // Without refinement, or on a curve of no length (one place), the best sample answers.

    float best = start;
    float bestDistance = squaredDistance(GetPointAtParam(start));
    auto consider = [&](float param)
    {
        const float distance = squaredDistance(GetPointAtParam(param));
        // Strictly closer only, so that of equal samples the earliest wins.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = param;
        }
    };

    for (int i = 1;; ++i)
    {
        const float param = std::min(start + static_cast<float>(i) * step, end);
        consider(param);
        if (param >= end)
            break;
    }

    return best;
}

float SplineGeometry::GetClosestParam(const Vector3& point, int iterations, float start, float end,
                                      float step) const
{
    return Search(Nearness([&point](const Vector3& at) { return at - point; }), iterations, start, end, step);
}

float SplineGeometry::GetClosestParamToRay(const Vector3& origin, const Vector3& direction, int iterations,
                                           float start, float end, float step) const
{
    if (!IsFinite(direction) || glm::dot(direction, direction) < 1e-20f)
    {
        LogError("Spline closest-param ray has no direction; using the point at its origin");
        return GetClosestParam(origin, iterations, start, end, step);
    }
    const Vector3 unit = glm::normalize(direction);
    auto difference = [&origin, &unit](const Vector3& at)
    {
        const Vector3 v = at - origin;
        // A ray starts at its origin: points behind it are measured to the origin.
        const float along = std::max(0.0f, glm::dot(v, unit));
        return v - along * unit;
    };
    return Search(Nearness(difference), iterations, start, end, step);
}

bool SplineGeometry::Validate() const
{
    const int segments = curve.GetSegmentCount();
    if (segments == 0)
        return cumulativeLength.empty() && intervalSpeeds.empty() && length == 0.0f && inverseLength == 0.0f;
    if (cumulativeLength.size() < static_cast<size_t>(segments) + 1 ||
        intervalSpeeds.size() + 1 != cumulativeLength.size())
        return false;
    if ((cumulativeLength.size() - 1) % static_cast<size_t>(segments) != 0)
        return false;
    if (cumulativeLength.front() != 0.0f || cumulativeLength.back() != length)
        return false;
    for (size_t k = 1; k < cumulativeLength.size(); ++k)
    {
        if (!std::isfinite(cumulativeLength[k]) || cumulativeLength[k] < cumulativeLength[k - 1])
            return false;
        const glm::vec2 speed = intervalSpeeds[k - 1];
        if (!(speed.x >= 0.0f) || !(speed.y >= 0.0f) || !std::isfinite(speed.x) || !std::isfinite(speed.y))
            return false;
    }
    return inverseLength == (length > 0.0f ? 1.0f / length : 0.0f);
}

}  // namespace engine
