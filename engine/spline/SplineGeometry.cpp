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
/// Samples under one run's ball of the closest-point search.
constexpr int kSamplesPerRun = 8;
/// Runs under one block's ball: about the square root of the runs, which for the most samples a table
/// holds (`kMaxTableSamples`) is some 360, and so no more blocks than this either but on a curve of more
/// segments than that.
constexpr int kMaxRunsPerBlock = 512;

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
constexpr int kQuadratureNodes = 5;
constexpr double kNodes[kQuadratureNodes] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                             0.5384693101056831, 0.9061798459386640};
constexpr double kWeights[kQuadratureNodes] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                               0.4786286704993665, 0.2369268850561891};

/// The u at which the quadrature over [from, to] takes the derivative, into `us`.
void QuadratureUs(double from, double to, float* us)
{
    const double half = 0.5 * (to - from);
    const double middle = 0.5 * (to + from);
    for (int i = 0; i < kQuadratureNodes; ++i)
        us[i] = static_cast<float>(middle + half * kNodes[i]);
}

/// The arc length over [from, to] from the derivatives at its `QuadratureUs`.
double QuadratureLength(double from, double to, const Vector3* derivatives)
{
    const double half = 0.5 * (to - from);
    double sum = 0.0;
    for (int i = 0; i < kQuadratureNodes; ++i)
        sum += kWeights[i] * static_cast<double>(glm::length(derivatives[i]));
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

    /// The same to within `tolerance` of x, by Newton steps held inside the bracket that bisection would
    /// narrow: three or four cubics instead of twenty-four, for callers that need no float-exact answer.
    float InverseWithin(float y, float tolerance) const
    {
        if (y <= 0.0f || y >= 1.0f)
            return y <= 0.0f ? 0.0f : 1.0f;
        float low = 0.0f;
        float high = 1.0f;
        float x = y;
        for (int i = 0; i < 24; ++i)
        {
            const float x2 = x * x;
            const float x3 = x2 * x;
            const float miss = (x3 - 2.0f * x2 + x) * a + (-2.0f * x3 + 3.0f * x2) + (x3 - x2) * b - y;
            if (miss == 0.0f)
                return x;
            (miss < 0.0f ? low : high) = x;
            const float slope =
                (3.0f * x2 - 4.0f * x + 1.0f) * a + 6.0f * (x - x2) + (3.0f * x2 - 2.0f * x) * b;
            float next = slope > 0.0f ? x - miss / slope : -1.0f;
            // Where the cubic is flat or Newton overshoots the bracket, bisect.
            if (!(next >= low && next <= high))
                next = 0.5f * (low + high);
            if (std::abs(next - x) <= tolerance)
                return next;
            x = next;
        }
        return x;
    }

private:
    float a = 1.0f;
    float b = 1.0f;
};

RisingCubic IntervalCubic(std::span<const float> cumulativeLength, std::span<const glm::vec2> intervalSpeeds,
                          int interval)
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

/// The param at a raw in 0..1 of a curve of some length, by the arc-length table, the interval's cubic
/// inverted by `inverse(cubic, x, span)` (span: the interval's arc length).
template <class Inverse>
float TableRawToParam(std::span<const float> lengths, std::span<const glm::vec2> speeds, float raw,
                      const Inverse& inverse)
{
    const int samples = static_cast<int>(speeds.size());
    const float scaled = raw * static_cast<float>(samples);
    const int k = std::min(static_cast<int>(scaled), samples - 1);
    const float from = lengths[static_cast<size_t>(k)];
    const float span = lengths[static_cast<size_t>(k) + 1] - from;
    if (span <= 0.0f)
        return from / lengths.back();
    const float x = std::clamp(scaled - static_cast<float>(k), 0.0f, 1.0f);
    const float offset = from + span * inverse(IntervalCubic(lengths, speeds, k), x, span);
    // Divided rather than multiplied by the inverse, so that the end is exactly 1.
    return std::min(offset / lengths.back(), 1.0f);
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
    samplePoints.clear();
    sampleDerivatives.clear();
    runBalls.clear();
    blockBalls.clear();
    runsPerBlock = 1;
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
    sampleDerivatives.resize(static_cast<size_t>(samples));
    cumulativeLength[0] = 0.0f;
    double total = 0.0;
    // Raw spreads evenly over the segments, and the segments' derivatives are by u, not raw.
    const float rawPerU = 1.0f / static_cast<float>(segments);
    // Per segment, every derivative it is asked for at once: the quadrature's of each sample, then those
    // at the sample ends. A sample's end derivatives give its speeds and the search's slopes alike.
    const size_t ends = static_cast<size_t>(perSegment) + 1;
    const size_t quadrature = static_cast<size_t>(perSegment) * kQuadratureNodes;
    std::vector<float> us(quadrature + ends);
    std::vector<Vector3> derivatives(us.size());
    auto fraction = [perSegment](int j) { return static_cast<double>(j) / perSegment; };
    for (int j = 0; j < perSegment; ++j)
        QuadratureUs(fraction(j), fraction(j + 1), &us[static_cast<size_t>(j) * kQuadratureNodes]);
    for (int j = 0; j <= perSegment; ++j)
        us[quadrature + static_cast<size_t>(j)] = static_cast<float>(fraction(j));
    for (int segment = 0; segment < segments; ++segment)
    {
        curve.GetSegmentDerivatives(segment, us, derivatives);
        const Vector3* atEnds = &derivatives[quadrature];
        for (int j = 0; j < perSegment; ++j)
        {
            const size_t k =
                static_cast<size_t>(segment) * static_cast<size_t>(perSegment) + static_cast<size_t>(j);
            total += QuadratureLength(fraction(j), fraction(j + 1),
                                      &derivatives[static_cast<size_t>(j) * kQuadratureNodes]) *
                     rawPerU;
            cumulativeLength[k + 1] = static_cast<float>(total);
            intervalSpeeds[k] = glm::vec2(glm::length(atEnds[j]), glm::length(atEnds[j + 1]));
            sampleDerivatives[k] = {atEnds[j], atEnds[j + 1]};
        }
    }
    length = cumulativeLength.back();
    inverseLength = length > 0.0f ? 1.0f / length : 0.0f;
    BakeSearchTables();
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
    // The exact inverse of ParamToRaw, so that the two round-trip.
    return TableRawToParam(cumulativeLength, intervalSpeeds, clamped,
                           [](const RisingCubic& cubic, float x, float) { return cubic.Inverse(x); });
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
    return GetTangentAtRaw(ParamToRaw(param));
}

Vector3 SplineGeometry::GetTangentAtRaw(float raw) const
{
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
    return OrientationOfTangent(GetTangentAtParam(param));
}

void SplineGeometry::GetPointAndOrientationAtParams(float param, float orientationParam, Vector3& point,
                                                    Quaternion& orientation) const
{
    const float raw = ParamToRaw(param);
    point = curve.GetPoint(raw);
    // The same float is the same raw; anything else (a NaN included) takes its own lookup.
    const float orientationRaw = SameBits(orientationParam, param) ? raw : ParamToRaw(orientationParam);
    orientation = OrientationOfTangent(GetTangentAtRaw(orientationRaw));
}

Quaternion SplineGeometry::OrientationOfTangent(const Vector3& tangent) const
{
    TangentOrientation& last = lastOrientation;
    if (last.valid && SameBits(last.tangent, tangent) && SameBits(last.normal, settings.normal))
        return last.orientation;
    last = TangentOrientation{true, tangent, settings.normal, LookRotation(tangent, settings.normal)};
    return last.orientation;
}

namespace
{
/// What a closest-param search brings to its least: the squared distance from the query to a point of
/// the curve. Its slope along the curve is half the derivative of that, the difference from the query
/// against the curve's derivative; `SlopeChange` is the derivative of the slope in turn.
struct PointNearness
{
    Vector3 point = Vector3(0.0f);

    float operator()(const Vector3& at) const
    {
        const Vector3 d = at - point;
        return glm::dot(d, d);
    }
    float Slope(const Vector3& at, const Vector3& derivative) const
    {
        return glm::dot(at - point, derivative);
    }
    float SlopeChange(const SplineCurvePoint& at) const
    {
        return glm::dot(at.derivative, at.derivative) + glm::dot(at.position - point, at.secondDerivative);
    }
};

/// The same for a half-line: the difference runs to the ray's nearest point, which is its origin for a
/// point behind it.
struct RayNearness
{
    Vector3 origin = Vector3(0.0f);
    /// Unit length.
    Vector3 direction = Vector3(0.0f, 0.0f, 1.0f);

    Vector3 Difference(const Vector3& at) const
    {
        const Vector3 v = at - origin;
        const float along = std::max(0.0f, glm::dot(v, direction));
        return v - along * direction;
    }
    float operator()(const Vector3& at) const
    {
        const Vector3 d = Difference(at);
        return glm::dot(d, d);
    }
    float Slope(const Vector3& at, const Vector3& derivative) const
    {
        return glm::dot(Difference(at), derivative);
    }
    float SlopeChange(const SplineCurvePoint& at) const
    {
        // In front of the origin only the derivative across the ray moves the difference.
        const Vector3 d = Difference(at.position);
        const bool ahead = glm::dot(at.position - origin, direction) > 0.0f;
        const Vector3 across =
            ahead ? at.derivative - glm::dot(at.derivative, direction) * direction : at.derivative;
        return glm::dot(across, across) + glm::dot(d, at.secondDerivative);
    }
};

/// What the closest-point searches read of a baked curve.
struct SearchTables
{
    std::span<const float> lengths;
    std::span<const glm::vec2> speeds;
    std::span<const Vector3> points;
    std::span<const std::pair<Vector3, Vector3>> derivatives;
    std::span<const SplineSampleBall> runBalls;
    std::span<const SplineSampleBall> blockBalls;
    int runsPerBlock = 1;
};

/// Raw at the end of sample `k`: the one expression for it, so that a cached point and a point asked of
/// the curve at the same raw are the same point.
float SampleRaw(int k, int samples)
{
    return static_cast<float>(k) / static_cast<float>(samples);
}

/// The segment whose derivative a search uses inside [a, b]: the one holding the middle.
int SegmentOf(float a, float b, int segments)
{
    return std::clamp(static_cast<int>(0.5f * (a + b) * static_cast<float>(segments)), 0, segments - 1);
}

/// The arc length of one sample or a little more: the table is a quadrature, held to be within 1e-4.
float SampleArcAbove(std::span<const float> lengths, int k)
{
    return (lengths[static_cast<size_t>(k) + 1] - lengths[static_cast<size_t>(k)]) * 1.0001f +
           1e-6f * lengths.back();
}

/// Where in 0..1 the cubic with the given values at 0 and 1 and half-slopes there (falling at 0, rising
/// at 1) is least: the first guess of a sample's least point from what its ends tell, far nearer than
/// where a straight line between the slopes crosses zero.
float LeastOfCubic(float value0, float value1, float halfSlope0, float halfSlope1)
{
    // The cubic's slope is the quadratic A t^2 + B t + C, below zero at 0 and above at 1: one root between.
    const float m0 = 2.0f * halfSlope0;
    const float m1 = 2.0f * halfSlope1;
    const float drop = 6.0f * (value0 - value1);
    const float qa = drop + 3.0f * (m0 + m1);
    const float qb = -drop - 4.0f * m0 - 2.0f * m1;
    const float qc = m0;
    const float discriminant = std::max(0.0f, qb * qb - 4.0f * qa * qc);
    // The root that does not cancel, and the other by the product of the roots.
    const float q = -0.5f * (qb + std::copysign(std::sqrt(discriminant), qb));
    const float first = q != 0.0f ? qc / q : -1.0f;
    const float second = qa != 0.0f ? q / qa : -1.0f;
    if (first > 0.0f && first < 1.0f)
        return first;
    if (second > 0.0f && second < 1.0f)
        return second;
    // Rounding put the root at an end: where the slopes' straight line crosses zero instead.
    return halfSlope0 / (halfSlope0 - halfSlope1);
}

/// Steps of the search inside one sample before it settles for the nearest point found.
constexpr int kMaxRefineSteps = 16;
/// A Newton step that would move the point less than this part of the curve's length ends the search in
/// a sample: the point is then about that near its least, a tenth of what callers may count on. Much
/// finer is no use: a float point of the curve is itself only good to some 1e-7 of its place.
constexpr float kSettledPart = 1e-6f;
/// How near a search's answer turned into a param comes to the exact inverse of the arc-length table, as a
/// part of the curve's length: far finer than the search settles, and so as good as exact.
constexpr float kParamTolerance = 1e-7f;

/// The nearest point of the curve to a query, by branch and bound over the samples of the arc-length
/// table. Two points at distances a and b from the query, joined by an arc of length l, bound every point
/// between them to at least (a + b - l) / 2 away (the triangle inequality, for any distance that grows by
/// no more than the way along the curve, as a point's or a ray's does), and a ball around a run of samples
/// bounds the run by the distance to its centre less its radius. The baked points at the sample ends
/// answer the distances there; runs and samples that cannot hold a nearer point than the best found are
/// passed over, the ball nearest the query first. Inside a sample that may hold it the curve is one
/// segment's cubic, smooth, and so is the squared distance: its slope along the curve (the difference
/// against the curve's derivative) rises through zero at an inner least point. Where it does not change
/// sign from below to above, the least point of the sample is one of its ends, already considered; else
/// Newton steps on the slope, by the segment's second derivative, kept inside the bracket the slopes'
/// signs close in, land on the zero; they start where the cubic through the ends' distances and slopes is
/// least, which is mostly near enough for the first step to settle it. The nearest point of the whole window
/// is found, not only the nearest near a sample.
template <class Distance>
float BoundedSearch(const SplineGeometry& geometry, const SearchTables& tables,
                    const Distance& squaredDistance, float start, float end)
{
    const SplineCurve& curve = geometry.GetCurve();
    const int samples = static_cast<int>(tables.lengths.size()) - 1;
    const int segments = curve.GetSegmentCount();
    const float settled = kSettledPart * tables.lengths.back();
    const float settledSquared = settled * settled;

    float bestRaw = 0.0f;
    float bestTurns = 0.0f;
    float bestSquared = std::numeric_limits<float>::max();
    float turns = 0.0f;
    // The distance of the best point, for the bounds; taken again only when it changes.
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](float raw, float squared)
    {
        // Strictly closer only: of equal points the first found wins.
        if (squared < bestSquared)
        {
            bestSquared = squared;
            bestDistance = std::sqrt(squared);
            bestRaw = raw;
            bestTurns = turns;
        }
    };
    auto pointOf = [&](float raw, int segment)
    {
        return curve.GetSegmentPointAndDerivatives(
            segment, raw * static_cast<float>(segments) - static_cast<float>(segment));
    };
    auto refine = [&](float a, float c, float squareA, float squareC, float slopeA, float slopeC, int segment)
    {
        if (!(slopeA < 0.0f && slopeC > 0.0f))
            return;
        float raw = a + (c - a) * LeastOfCubic(squareA, squareC, slopeA * (c - a), slopeC * (c - a));
        for (int step = 0; step < kMaxRefineSteps; ++step)
        {
            if (!(raw > a && raw < c))
                raw = 0.5f * (a + c);
            const SplineCurvePoint at = pointOf(raw, segment);
            consider(raw, squaredDistance(at.position));
            const float slope = squaredDistance.Slope(at.position, at.derivative);
            if (slope == 0.0f)
                return;
            (slope < 0.0f ? a : c) = raw;
            const float change = squaredDistance.SlopeChange(at);
            if (change > 0.0f)
            {
                const float move = slope / change;
                if (move * move * glm::dot(at.derivative, at.derivative) <= settledSquared)
                    return;
            }
            if (c - a <= 1e-7f)
                return;
            // Past the bracket, or where the slope falls (a bend tighter than the distance), bisect.
            float next = change > 0.0f ? raw - slope / change : 0.5f * (a + c);
            if (!(next > a && next < c))
                next = 0.5f * (a + c);
            raw = next;
        }
    };

    std::array<float, kSamplesPerRun + 1> squares;
    std::array<float, kMaxRunsPerBlock> runSquares;
    std::array<float, kMaxRunsPerBlock> blockSquares;
    // Visits the balls first..last whose insides may hold a nearer point than the best found, the one whose
    // centre is nearest the query first, so that the best found soon passes over the others: a ball the
    // query is farther from than its radius and the best distance together holds nothing nearer.
    auto visitBalls = [&](std::span<const SplineSampleBall> balls, int first, int last, float* ballSquares,
                          const auto& visit)
    {
        // More balls than the scratch holds (only a curve of millions of samples has them) are measured
        // twice instead.
        const bool kept = last - first < kMaxRunsPerBlock;
        int nearestBall = first;
        float nearestSquare = std::numeric_limits<float>::infinity();
        for (int ball = first; ball <= last; ++ball)
        {
            const float square = squaredDistance(balls[static_cast<size_t>(ball)].centre);
            if (kept)
                ballSquares[ball - first] = square;
            // Without branches: which ball is nearest is anybody's guess.
            nearestBall = square < nearestSquare ? ball : nearestBall;
            nearestSquare = std::min(square, nearestSquare);
        }
        visit(nearestBall);
        for (int ball = first; ball <= last; ++ball)
        {
            if (ball == nearestBall)
                continue;
            const SplineSampleBall& around = balls[static_cast<size_t>(ball)];
            const float square = kept ? ballSquares[ball - first] : squaredDistance(around.centre);
            const float reach = bestDistance + around.radius;
            if (square < reach * reach)
                visit(ball);
        }
    };
    auto searchPiece = [&](float ra, float rb)
    {
        const int kFirst =
            std::clamp(static_cast<int>(std::floor(ra * static_cast<float>(samples))), 0, samples - 1);
        const int kLast = std::clamp(static_cast<int>(std::ceil(rb * static_cast<float>(samples))) - 1,
                                     kFirst, samples - 1);
        // The piece's ends: baked points where they are sample ends, else points asked of the curve.
        auto pointAt = [&](float raw)
        {
            const int k = std::clamp(static_cast<int>(raw * static_cast<float>(samples) + 0.5f), 0, samples);
            return raw == SampleRaw(k, samples) ? tables.points[static_cast<size_t>(k)] : curve.GetPoint(raw);
        };
        const float startSquare = squaredDistance(pointAt(ra));
        consider(ra, startSquare);
        if (!(rb > ra))
            return;
        const float endSquare = squaredDistance(pointAt(rb));
        consider(rb, endSquare);
        // The raw of sample end k, cut to the piece.
        auto endRaw = [&](int k)
        {
            return k == kFirst
                       ? std::max(ra, SampleRaw(k, samples))
                       : (k == kLast + 1 ? std::min(rb, SampleRaw(k, samples)) : SampleRaw(k, samples));
        };
        auto searchRun = [&](int run)
        {
            const int k0 = std::max(run * kSamplesPerRun, kFirst);
            const int k1 = std::min((run + 1) * kSamplesPerRun - 1, kLast);
            if (k1 < k0)
                return;
            const int count = k1 - k0 + 1;
            for (int i = 0; i <= count; ++i)
                squares[static_cast<size_t>(i)] = squaredDistance(tables.points[static_cast<size_t>(k0 + i)]);
            if (k0 == kFirst)
                squares[0] = startSquare;
            if (k1 == kLast)
                squares[static_cast<size_t>(count)] = endSquare;
            int nearestEnd = 0;
            float nearestSquare = squares[0];
            for (int i = 1; i <= count; ++i)
            {
                const float square = squares[static_cast<size_t>(i)];
                nearestEnd = square < nearestSquare ? i : nearestEnd;
                nearestSquare = std::min(square, nearestSquare);
            }
            consider(endRaw(k0 + nearestEnd), nearestSquare);
            for (int i = 0; i < count; ++i)
            {
                const int k = k0 + i;
                const float squareA = squares[static_cast<size_t>(i)];
                const float squareB = squares[static_cast<size_t>(i) + 1];
                const float arc = SampleArcAbove(tables.lengths, k);
                // Every point of the sample lies within half its arc of an end: a first test without roots.
                const float reach = bestDistance + 0.5f * arc;
                if (std::min(squareA, squareB) >= reach * reach)
                    continue;
                const float bound = 0.5f * (std::sqrt(squareA) + std::sqrt(squareB) - arc);
                if (bound > 0.0f && bound * bound >= bestSquared)
                    continue;
                const float a = endRaw(k);
                const float b = endRaw(k + 1);
                if (!(b > a))
                    continue;
                const int segment = SegmentOf(a, b, segments);
                if (a == SampleRaw(k, samples) && b == SampleRaw(k + 1, samples))
                {
                    const auto& [derivativeA, derivativeB] = tables.derivatives[static_cast<size_t>(k)];
                    refine(a, b, squareA, squareB,
                           squaredDistance.Slope(tables.points[static_cast<size_t>(k)], derivativeA),
                           squaredDistance.Slope(tables.points[static_cast<size_t>(k) + 1], derivativeB),
                           segment);
                }
                else
                {
                    const SplineCurvePoint atA = pointOf(a, segment);
                    const SplineCurvePoint atB = pointOf(b, segment);
                    refine(a, b, squareA, squareB, squaredDistance.Slope(atA.position, atA.derivative),
                           squaredDistance.Slope(atB.position, atB.derivative), segment);
                }
            }
        };
        const int firstRun = kFirst / kSamplesPerRun;
        const int lastRun = kLast / kSamplesPerRun;
        auto searchBlock = [&](int block)
        {
            visitBalls(tables.runBalls, std::max(block * tables.runsPerBlock, firstRun),
                       std::min((block + 1) * tables.runsPerBlock - 1, lastRun), runSquares.data(),
                       searchRun);
        };
        visitBalls(tables.blockBalls, firstRun / tables.runsPerBlock, lastRun / tables.runsPerBlock,
                   blockSquares.data(), searchBlock);
    };

    // Turning the answer into a param needs no float-exact inverse of the table, only one far finer than
    // the search's own settling.
    auto toParam = [&](float raw)
    {
        return TableRawToParam(
            tables.lengths, tables.speeds, raw,
            [&](const RisingCubic& cubic, float x, float span)
            { return cubic.InverseWithin(x, kParamTolerance * tables.lengths.back() / span); });
    };
    if (!geometry.IsClosed())
    {
        // Param 0 and 1 are raw 0 and 1 exactly, without the table's search.
        auto toRaw = [&](float param)
        { return param <= 0.0f ? 0.0f : (param >= 1.0f ? 1.0f : geometry.ParamToRaw(param)); };
        searchPiece(toRaw(start), toRaw(end));
        return std::clamp(toParam(bestRaw), start, end);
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
    const float param = (raw >= 1.0f ? 1.0f : toParam(raw)) + bestTurns;
    return std::clamp(param, start, end);
}
}  // namespace

void SplineGeometry::BakeSearchTables()
{
    const int samples = static_cast<int>(intervalSpeeds.size());
    samplePoints.resize(static_cast<size_t>(samples) + 1);
    for (int k = 0; k <= samples; ++k)
        samplePoints[static_cast<size_t>(k)] = curve.GetPoint(SampleRaw(k, samples));
    // A ball around the samples from k0 up to k1 (their ends k0..k1 + 1): every point of a sample lies
    // within half its arc of one of its ends. The farthest end is found by its squared distance, one root
    // a ball.
    auto ballAround = [this](int k0, int k1)
    {
        Vector3 low = samplePoints[static_cast<size_t>(k0)];
        Vector3 high = low;
        float halfArc = 0.0f;
        for (int k = k0; k <= k1; ++k)
        {
            low = glm::min(low, samplePoints[static_cast<size_t>(k) + 1]);
            high = glm::max(high, samplePoints[static_cast<size_t>(k) + 1]);
            halfArc = std::max(halfArc, 0.5f * SampleArcAbove(cumulativeLength, k));
        }
        const Vector3 centre = 0.5f * (low + high);
        float farthest = 0.0f;
        for (int k = k0; k <= k1 + 1; ++k)
        {
            const Vector3 d = samplePoints[static_cast<size_t>(k)] - centre;
            farthest = std::max(farthest, glm::dot(d, d));
        }
        return SplineSampleBall{centre, (std::sqrt(farthest) + halfArc) * 1.0001f + 1e-6f * length};
    };
    const int runs = (samples + kSamplesPerRun - 1) / kSamplesPerRun;
    runBalls.resize(static_cast<size_t>(runs));
    for (int run = 0; run < runs; ++run)
        runBalls[static_cast<size_t>(run)] =
            ballAround(run * kSamplesPerRun, std::min((run + 1) * kSamplesPerRun, samples) - 1);
    // About the square root of the runs a block: a query then looks at about as many blocks as runs.
    runsPerBlock =
        std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(runs)))), 1, kMaxRunsPerBlock);
    const int blocks = (runs + runsPerBlock - 1) / runsPerBlock;
    blockBalls.resize(static_cast<size_t>(blocks));
    const int samplesPerBlock = runsPerBlock * kSamplesPerRun;
    for (int block = 0; block < blocks; ++block)
        blockBalls[static_cast<size_t>(block)] =
            ballAround(block * samplesPerBlock, std::min((block + 1) * samplesPerBlock, samples) - 1);
}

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
        return BoundedSearch(*this,
                             SearchTables{cumulativeLength, intervalSpeeds, samplePoints, sampleDerivatives,
                                          runBalls, blockBalls, runsPerBlock},
                             squaredDistance, start, end);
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
    return Search(PointNearness{point}, iterations, start, end, step);
}

float SplineGeometry::GetClosestParamToRay(const Vector3& origin, const Vector3& direction, int iterations,
                                           float start, float end, float step) const
{
    if (!IsFinite(direction) || glm::dot(direction, direction) < 1e-20f)
    {
        LogError("Spline closest-param ray has no direction; using the point at its origin");
        return GetClosestParam(origin, iterations, start, end, step);
    }
    return Search(RayNearness{origin, glm::normalize(direction)}, iterations, start, end, step);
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
