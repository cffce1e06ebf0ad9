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
/// Bounds on the samples under one ball of the closest-point search.
constexpr int kMinSamplesPerBlock = 8;
constexpr int kMaxSamplesPerBlock = 1024;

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
    BakeSearchTables();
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

/// What the closest-point searches read of a baked curve.
struct SearchTables
{
    std::span<const float> lengths;
    std::span<const Vector3> points;
    std::span<const std::pair<Vector3, Vector3>> derivatives;
    std::span<const SplineSampleBall> balls;
    int perBlock = 1;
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

/// The nearest point of the curve to a query, by branch and bound over the samples of the arc-length
/// table. Two points at distances a and b from the query, joined by an arc of length l, bound every point
/// between them to at least (a + b - l) / 2 away (the triangle inequality, for any distance that grows by
/// no more than the way along the curve, as a point's or a ray's does), and a ball around a run of samples
/// bounds the run by the distance to its centre less its radius. The baked points at the sample ends
/// answer the distances there; runs and samples that cannot hold a nearer point than the best found are
/// passed over, the ball nearest the query first. Inside a sample that may hold it the curve is smooth,
/// and so is the squared distance: its slope along the curve (the difference against the curve's
/// derivative) rises through zero at an inner least point. Where it does not change sign from below to
/// above, the least point of the sample is one of its ends, already considered; else regula falsi with
/// the Illinois halving closes in on the zero in a few evaluations. The nearest point of the whole window
/// is found, not only the nearest near a sample.
template <class Distance>
float BoundedSearch(const SplineGeometry& geometry, const SearchTables& tables,
                    const Distance& squaredDistance, float start, float end)
{
    const SplineCurve& curve = geometry.GetCurve();
    const int samples = static_cast<int>(tables.lengths.size()) - 1;
    const int segments = curve.GetSegmentCount();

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
    auto slopeAt = [&](const Vector3& at, float raw, int segment)
    {
        const float u = raw * static_cast<float>(segments) - static_cast<float>(segment);
        return squaredDistance.Slope(at, curve.GetSegmentDerivative(segment, u));
    };
    auto refine = [&](float a, float c, float slopeA, float slopeC, int segment)
    {
        if (!(slopeA < 0.0f && slopeC > 0.0f))
            return;
        int lastMoved = 0;
        for (int iteration = 0; iteration < 16 && c - a > 1e-6f; ++iteration)
        {
            float raw = a - slopeA * (c - a) / (slopeC - slopeA);
            if (!(raw > a && raw < c))
                raw = 0.5f * (a + c);
            const Vector3 at = curve.GetPoint(raw);
            consider(raw, squaredDistance(at));
            const float slope = slopeAt(at, raw, segment);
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

    // One run of samples is at most `kMaxSamplesPerBlock` long (see BakeSearchTables), and so there are at
    // most that many runs.
    std::array<float, kMaxSamplesPerBlock + 1> raws;
    std::array<float, kMaxSamplesPerBlock + 1> squares;
    std::array<float, kMaxSamplesPerBlock> ballSquares;
    // The distance of the best point so far, taken again only when it changes.
    float bestDistance = 0.0f;
    float bestDistanceOf = -1.0f;
    auto nearest = [&]
    {
        if (bestDistanceOf != bestSquared)
        {
            bestDistanceOf = bestSquared;
            bestDistance = std::sqrt(bestSquared);
        }
        return bestDistance;
    };
    auto searchPiece = [&](float ra, float rb)
    {
        // The ends of the samples, cut to the piece: baked points, but where the piece cuts one.
        auto pointAt = [&](int k, float raw) {
            return raw == SampleRaw(k, samples) ? tables.points[static_cast<size_t>(k)] : curve.GetPoint(raw);
        };
        auto pointAtRaw = [&](float raw)
        {
            return pointAt(
                std::clamp(static_cast<int>(std::round(raw * static_cast<float>(samples))), 0, samples), raw);
        };
        consider(ra, squaredDistance(pointAtRaw(ra)));
        if (!(rb > ra))
            return;
        consider(rb, squaredDistance(pointAtRaw(rb)));
        const int kFirst =
            std::clamp(static_cast<int>(std::floor(ra * static_cast<float>(samples))), 0, samples - 1);
        const int kLast = std::clamp(static_cast<int>(std::ceil(rb * static_cast<float>(samples))) - 1,
                                     kFirst, samples - 1);
        auto searchBlock = [&](int block)
        {
            const int k0 = std::max(block * tables.perBlock, kFirst);
            const int k1 = std::min((block + 1) * tables.perBlock - 1, kLast);
            if (k1 < k0)
                return;
            const int count = k1 - k0 + 1;
            for (int i = 0; i <= count; ++i)
            {
                const int k = k0 + i;
                const float raw = i == 0       ? std::max(ra, SampleRaw(k, samples))
                                  : i == count ? std::min(rb, SampleRaw(k, samples))
                                               : SampleRaw(k, samples);
                raws[static_cast<size_t>(i)] = raw;
                squares[static_cast<size_t>(i)] = squaredDistance(pointAt(k, raw));
                consider(raw, squares[static_cast<size_t>(i)]);
            }
            for (int i = 0; i < count; ++i)
            {
                const int k = k0 + i;
                const float a = raws[static_cast<size_t>(i)];
                const float b = raws[static_cast<size_t>(i) + 1];
                if (!(b > a))
                    continue;
                const float squareA = squares[static_cast<size_t>(i)];
                const float squareB = squares[static_cast<size_t>(i) + 1];
                const float arc = SampleArcAbove(tables.lengths, k);
                // Every point of the sample lies within half its arc of an end: a first test without roots.
                const float reach = nearest() + 0.5f * arc;
                if (std::min(squareA, squareB) >= reach * reach)
                    continue;
                const float bound = 0.5f * (std::sqrt(squareA) + std::sqrt(squareB) - arc);
                if (bound > 0.0f && bound * bound >= bestSquared)
                    continue;
                const int segment = SegmentOf(a, b, segments);
                if (a == SampleRaw(k, samples) && b == SampleRaw(k + 1, samples))
                {
                    const auto& [derivativeA, derivativeB] = tables.derivatives[static_cast<size_t>(k)];
                    refine(a, b, squaredDistance.Slope(tables.points[static_cast<size_t>(k)], derivativeA),
                           squaredDistance.Slope(tables.points[static_cast<size_t>(k) + 1], derivativeB),
                           segment);
                }
                else
                {
                    refine(a, b, slopeAt(pointAt(k, a), a, segment), slopeAt(pointAt(k + 1, b), b, segment),
                           segment);
                }
            }
        };
        const int firstBlock = kFirst / tables.perBlock;
        const int lastBlock = kLast / tables.perBlock;
        // The ball whose centre is nearest the query first, so that the best found soon passes over the
        // others: a ball the query is farther from than its radius and the best distance together holds
        // nothing nearer.
        int first = firstBlock;
        for (int block = firstBlock; block <= lastBlock; ++block)
        {
            const float square = squaredDistance(tables.balls[static_cast<size_t>(block)].centre);
            ballSquares[static_cast<size_t>(block - firstBlock)] = square;
            if (square < ballSquares[static_cast<size_t>(first - firstBlock)])
                first = block;
        }
        searchBlock(first);
        for (int block = firstBlock; block <= lastBlock; ++block)
        {
            if (block == first)
                continue;
            const float reach = nearest() + tables.balls[static_cast<size_t>(block)].radius;
            if (ballSquares[static_cast<size_t>(block - firstBlock)] >= reach * reach)
                continue;
            searchBlock(block);
        }
    };

    if (!geometry.IsClosed())
    {
        // Param 0 and 1 are raw 0 and 1 exactly, without the table's search.
        auto toRaw = [&](float param)
        { return param <= 0.0f ? 0.0f : (param >= 1.0f ? 1.0f : geometry.ParamToRaw(param)); };
        searchPiece(toRaw(start), toRaw(end));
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

void SplineGeometry::BakeSearchTables()
{
    samplePoints.clear();
    sampleDerivatives.clear();
    sampleBalls.clear();
    samplesPerBlock = 1;
    const int samples = static_cast<int>(intervalSpeeds.size());
    if (samples == 0)
        return;
    const int segments = curve.GetSegmentCount();
    samplePoints.resize(static_cast<size_t>(samples) + 1);
    for (int k = 0; k <= samples; ++k)
        samplePoints[static_cast<size_t>(k)] = curve.GetPoint(SampleRaw(k, samples));
    sampleDerivatives.resize(static_cast<size_t>(samples));
    for (int k = 0; k < samples; ++k)
    {
        const float a = SampleRaw(k, samples);
        const float b = SampleRaw(k + 1, samples);
        const int segment = SegmentOf(a, b, segments);
        const float scale = static_cast<float>(segments);
        const float at = static_cast<float>(segment);
        sampleDerivatives[static_cast<size_t>(k)] = {curve.GetSegmentDerivative(segment, a * scale - at),
                                                     curve.GetSegmentDerivative(segment, b * scale - at)};
    }
    // About the square root of the samples a run: a query then looks at as many balls as samples.
    samplesPerBlock = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(samples)))),
                                 kMinSamplesPerBlock, kMaxSamplesPerBlock);
    const int blocks = (samples + samplesPerBlock - 1) / samplesPerBlock;
    sampleBalls.resize(static_cast<size_t>(blocks));
    for (int block = 0; block < blocks; ++block)
    {
        const int k0 = block * samplesPerBlock;
        const int k1 = std::min(k0 + samplesPerBlock, samples);
        Vector3 low = samplePoints[static_cast<size_t>(k0)];
        Vector3 high = low;
        float halfArc = 0.0f;
        for (int k = k0; k < k1; ++k)
        {
            low = glm::min(low, samplePoints[static_cast<size_t>(k) + 1]);
            high = glm::max(high, samplePoints[static_cast<size_t>(k) + 1]);
            halfArc = std::max(halfArc, 0.5f * SampleArcAbove(cumulativeLength, k));
        }
        // Every point of a sample lies within half its arc of one of its ends.
        const Vector3 centre = 0.5f * (low + high);
        float reach = 0.0f;
        for (int k = k0; k <= k1; ++k)
            reach = std::max(reach, glm::distance(samplePoints[static_cast<size_t>(k)], centre));
        sampleBalls[static_cast<size_t>(block)] =
            SplineSampleBall{centre, (reach + halfArc) * 1.0001f + 1e-6f * length};
    }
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
        return BoundedSearch(
            *this,
            SearchTables{cumulativeLength, samplePoints, sampleDerivatives, sampleBalls, samplesPerBlock},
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
