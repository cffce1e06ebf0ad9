/*
 * Evaluates a curve through or near a list of control points as one cubic per segment, in four
 * interpolation modes. `Build` copies the points and settings and precomputes the cubics, so it
 * must run again after any change to them. Queries take a raw parameter from 0 to 1 in which each
 * segment has an equal share, whatever its length; `Locate` turns it into a segment and a local u.
 * The local evaluators work in u, and the public derivatives are scaled back to raw. With fewer
 * than two points there are no segments, and each query answers without touching the cubics.
 */
#include "engine/spline/SplineCurve.h"

#include <algorithm>
#include <cmath>

namespace engine
{
void SplineCurve::Build(std::span<const SplineControlPoint> newPoints, const SplineSettings& settings)
{
    // The members are filled before the loop below, because `MakeCubic` reads points, mode,
    // closure and tensions from them.
    points.assign(newPoints.begin(), newPoints.end());
    mode = settings.interpolationMode;
    closed = settings.autoClose;
    perNodeTension = settings.perNodeTension;
    tension = settings.tension;
    cubics.clear();

    const int count = GetPointCount();
    if (count < 2)
    {
        segmentCount = 0;
        return;
    }
    // A closed curve has one more step: from the last node back to the first.
    const int steps = closed ? count : count - 1;
    // A Bezier segment covers three steps, rounded up so that leftover nodes still get a segment:
    // 7 open nodes make 6 steps and 2 segments, 5 open nodes make 4 steps and also 2 segments.
    segmentCount = mode == SplineInterpolationMode::Bezier ? (steps + 2) / 3 : steps;
    cubics.reserve(static_cast<size_t>(segmentCount));
    for (int segment = 0; segment < segmentCount; ++segment)
        cubics.push_back(MakeCubic(segment));
}

// The meaning of the four vectors depends on the mode, so this must match `LocalPoint` and both
// local derivatives. Hermite stores point, tangent, point, tangent; Bezier and BSpline store four
// points; Linear uses only the first two.
SplineCurve::Cubic SplineCurve::MakeCubic(int segment) const
{
    auto at = [this](int index) -> const Vector3& { return points[NodeIndex(index)].position; };
    const int i = segment;
    switch (mode)
    {
        case SplineInterpolationMode::Hermite:
        {
            // Each tangent is the tension times the span between the node's neighbours. For
            // positions 0, 2, 6 on an open line and tension 0.5, segment 0 gets m0 = 0.5 * (2 - 0)
            // = 1, as the missing neighbour clamps to the node itself, and m1 = 0.5 * (6 - 0) = 3.
            const Vector3 m0 = TensionAt(i) * (at(i + 1) - at(i - 1));
            const Vector3 m1 = TensionAt(i + 1) * (at(i + 2) - at(i));
            return Cubic{{at(i), m0, at(i + 1), m1}};
        }
        case SplineInterpolationMode::Bezier:
            return Cubic{{points[BezierNode(i, 0)].position, points[BezierNode(i, 1)].position,
                          points[BezierNode(i, 2)].position, points[BezierNode(i, 3)].position}};
        case SplineInterpolationMode::BSpline:
            // On an open curve the end nodes repeat, which draws the ends inwards without reaching
            // the node: nodes 0 and 6 start the curve at (0 + 4 * 0 + 6) / 6 = 1.
            return Cubic{{at(i - 1), at(i), at(i + 1), at(i + 2)}};
        case SplineInterpolationMode::Linear:
            break;
    }
    return Cubic{{at(i), at(i + 1), Vector3(0.0f), Vector3(0.0f)}};
}

// Needs at least one segment; callers test for that first.
SplineCurve::Segment SplineCurve::Locate(float raw) const
{
    // Clamping lets NaN through, and a NaN index reads outside the cubics.
    const float bounded = std::isnan(raw) ? 0.0f : std::clamp(raw, 0.0f, 1.0f);
    const float scaled = bounded * static_cast<float>(segmentCount);
    // The cap matters at raw = 1: with 3 segments, scaled is 3, the index stays 2 and u becomes 1,
    // the end of the last segment. Raw 0.5 gives index 1 and u 0.5.
    const int index = std::min(static_cast<int>(scaled), segmentCount - 1);
    return Segment{index, scaled - static_cast<float>(index)};
}

int SplineCurve::NodeIndex(int index) const
{
    const int count = GetPointCount();
    if (closed)
        return ((index % count) + count) % count;
    return std::clamp(index, 0, count - 1);
}

int SplineCurve::BezierNode(int segment, int corner) const
{
    const int count = GetPointCount();
    const int last = closed ? count : count - 1;
    // Corners past the end collapse onto the last node. With 6 open nodes, segment 1 uses 3, 4, 5,
    // 5. On a closed curve `last` equals the count and the remainder turns it into node 0, so 5
    // closed nodes give 3, 4, 0, 0.
    return std::min(3 * segment + corner, last) % count;
}

float SplineCurve::TensionAt(int index) const
{
    return perNodeTension ? points[NodeIndex(index)].tension : tension;
}

// Inline: every point asked of the curve comes through here.
inline Vector3 SplineCurve::LocalPoint(const Cubic& cubic, float u) const
{
    const Vector3* v = cubic.v;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float w = 1.0f - u;
    switch (mode)
    {
        case SplineInterpolationMode::Hermite:
            return (2.0f * u3 - 3.0f * u2 + 1.0f) * v[0] + (u3 - 2.0f * u2 + u) * v[1] +
                   (3.0f * u2 - 2.0f * u3) * v[2] + (u3 - u2) * v[3];
        case SplineInterpolationMode::Bezier:
            return (w * w * w) * v[0] + (3.0f * u * w * w) * v[1] + (3.0f * u2 * w) * v[2] + u3 * v[3];
        case SplineInterpolationMode::BSpline:
            return ((w * w * w) * v[0] + (3.0f * u3 - 6.0f * u2 + 4.0f) * v[1] +
                    (3.0f * (u + u2 - u3) + 1.0f) * v[2] + u3 * v[3]) /
                   6.0f;
        case SplineInterpolationMode::Linear:
            break;
    }
    return w * v[0] + u * v[1];
}

Vector3 SplineCurve::GetPoint(float raw) const
{
    // A single node makes a curve that stays at its position for every raw.
    if (segmentCount == 0)
        return points.empty() ? Vector3(0.0f) : points.front().position;
    const auto [i, u] = Locate(raw);
    return LocalPoint(cubics[static_cast<size_t>(i)], u);
}

Vector3 SplineCurve::GetDerivative(float raw) const
{
    if (segmentCount == 0)
        return Vector3(0.0f);
    const auto [i, u] = Locate(raw);
    return GetSegmentDerivative(i, u);
}

Vector3 SplineCurve::GetSegmentDerivative(int segment, float u) const
{
    if (segmentCount == 0)
        return Vector3(0.0f);
    const Cubic& cubic = cubics[static_cast<size_t>(std::clamp(segment, 0, segmentCount - 1))];
    // By the chain rule: a segment spans 1 / segmentCount of raw.
    return LocalDerivative(cubic, u) * static_cast<float>(segmentCount);
}

void SplineCurve::GetSegmentDerivatives(int segment, std::span<const float> us,
                                        std::span<Vector3> derivatives) const
{
    // Fills only as many results as both spans hold; any further derivatives are left untouched.
    const size_t count = std::min(us.size(), derivatives.size());
    if (segmentCount == 0)
    {
        std::fill_n(derivatives.begin(), count, Vector3(0.0f));
        return;
    }
    const Cubic& cubic = cubics[static_cast<size_t>(std::clamp(segment, 0, segmentCount - 1))];
    const float scale = static_cast<float>(segmentCount);
    for (size_t i = 0; i < count; ++i)
        derivatives[i] = LocalDerivative(cubic, us[i]) * scale;
}

Vector3 SplineCurve::LocalDerivative(const Cubic& cubic, float u) const
{
    const Vector3* v = cubic.v;
    // Clamped here because the segment queries pass u on unchecked.
    u = std::clamp(u, 0.0f, 1.0f);
    const float u2 = u * u;
    const float w = 1.0f - u;
    switch (mode)
    {
        case SplineInterpolationMode::Hermite:
            return (6.0f * (u2 - u)) * (v[0] - v[2]) + (3.0f * u2 - 4.0f * u + 1.0f) * v[1] +
                   (3.0f * u2 - 2.0f * u) * v[3];
        case SplineInterpolationMode::Bezier:
            return (3.0f * w * w) * (v[1] - v[0]) + (6.0f * u * w) * (v[2] - v[1]) +
                   (3.0f * u2) * (v[3] - v[2]);
        case SplineInterpolationMode::BSpline:
            // The division by 6 from `LocalPoint` is already folded into these weights: the first
            // is -3w² / 6 = -0.5w².
            return (-0.5f * w * w) * v[0] + (1.5f * u2 - 2.0f * u) * v[1] + (0.5f + u - 1.5f * u2) * v[2] +
                   (0.5f * u2) * v[3];
        case SplineInterpolationMode::Linear:
            break;
    }
    return v[1] - v[0];
}

Vector3 SplineCurve::LocalSecondDerivative(const Cubic& cubic, float u) const
{
    const Vector3* v = cubic.v;
    const float w = 1.0f - u;
    switch (mode)
    {
        case SplineInterpolationMode::Hermite:
            return (12.0f * u - 6.0f) * (v[0] - v[2]) + (6.0f * u - 4.0f) * v[1] + (6.0f * u - 2.0f) * v[3];
        case SplineInterpolationMode::Bezier:
            return (6.0f * w) * (v[2] - 2.0f * v[1] + v[0]) + (6.0f * u) * (v[3] - 2.0f * v[2] + v[1]);
        case SplineInterpolationMode::BSpline:
            return w * v[0] + (3.0f * u - 2.0f) * v[1] + (1.0f - 3.0f * u) * v[2] + u * v[3];
        case SplineInterpolationMode::Linear:
            break;
    }
    // A linear segment has constant velocity, so it has no second derivative inside the segment.
    return Vector3(0.0f);
}

SplineCurvePoint SplineCurve::GetSegmentPointAndDerivatives(int segment, float u) const
{
    if (segmentCount == 0)
        return SplineCurvePoint{GetPoint(0.0f)};
    const Cubic& cubic = cubics[static_cast<size_t>(std::clamp(segment, 0, segmentCount - 1))];
    // `LocalPoint` and `LocalSecondDerivative` do not clamp, so it is done here for all three.
    u = std::clamp(u, 0.0f, 1.0f);
    const float scale = static_cast<float>(segmentCount);
    // Each derivative brings in one factor of the segment count: with 4 segments the first is
    // scaled by 4 and the second by 16.
    return SplineCurvePoint{LocalPoint(cubic, u), LocalDerivative(cubic, u) * scale,
                            LocalSecondDerivative(cubic, u) * (scale * scale)};
}

Vector3 SplineCurve::GetSegmentChord(float raw) const
{
    if (segmentCount == 0)
        return Vector3(0.0f);
    // With 4 segments, raw 0.3 lies in segment 1, so the chord runs from raw 0.25 to 0.5. Raw 1
    // still gives the last segment.
    const int i = Locate(raw).index;
    const float segments = static_cast<float>(segmentCount);
    return GetPoint(static_cast<float>(i + 1) / segments) - GetPoint(static_cast<float>(i) / segments);
}

Quaternion SplineCurve::GetNodeRotation(float raw) const
{
    if (segmentCount == 0)
        return points.empty() ? QuaternionIdentity() : points.front().rotation;

    const auto [i, u] = Locate(raw);
    // Only the segment's outer nodes turn the result; the rotations of the two inner control nodes
    // are not used.
    if (mode == SplineInterpolationMode::Bezier)
        return glm::slerp(points[BezierNode(i, 0)].rotation, points[BezierNode(i, 3)].rotation, u);
    return glm::slerp(points[NodeIndex(i)].rotation, points[NodeIndex(i + 1)].rotation, u);
}

float SplineCurve::GetNodeRaw(int index) const
{
    const int count = GetPointCount();
    if (segmentCount == 0 || index <= 0)
        return 0.0f;
    if (index >= count)
        index = count - 1;
    const float segments = static_cast<float>(segmentCount);
    // On a closed curve the last node stays below 1, as the closing step follows it: 5 nodes make
    // 5 segments, so node 4 lies at 0.8. Open, it lies at 4 / 4 = 1.
    if (mode != SplineInterpolationMode::Bezier)
        return static_cast<float>(index) / segments;

    const int last = closed ? count : count - 1;
    // The cap keeps an end node in the last segment: of 7 open nodes, node 6 would fall in segment
    // 2 of 2, but becomes corner 3 of segment 1.
    const int segment = std::min(index / 3, segmentCount - 1);
    const int corner = index - 3 * segment;
    // The last segment may hold fewer than three steps when the node count does not fit.
    const int stepsInSegment = std::min(3, last - 3 * segment);
    // With 5 open nodes the second segment holds one step, so node 4 has u = 1 / 1 and raw (1 + 1)
    // / 2 = 1, while node 1 has u = 1 / 3 and raw 1 / 6.
    const float u = static_cast<float>(corner) / static_cast<float>(stepsInSegment);
    return (static_cast<float>(segment) + u) / segments;
}

}  // namespace engine
