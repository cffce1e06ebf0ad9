#include "engine/spline/SplineCurve.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
Vector3 EvaluateHermite(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float u)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * p0 + (u3 - 2.0f * u2 + u) * m0 + (-2.0f * u3 + 3.0f * u2) * p1 +
           (u3 - u2) * m1;
}

Vector3 DeriveHermite(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1, float u)
{
    const float u2 = u * u;
    return (6.0f * u2 - 6.0f * u) * p0 + (3.0f * u2 - 4.0f * u + 1.0f) * m0 + (-6.0f * u2 + 6.0f * u) * p1 +
           (3.0f * u2 - 2.0f * u) * m1;
}

Vector3 EvaluateBezier(const Vector3& b0, const Vector3& b1, const Vector3& b2, const Vector3& b3, float u)
{
    const float v = 1.0f - u;
    return (v * v * v) * b0 + (3.0f * u * v * v) * b1 + (3.0f * u * u * v) * b2 + (u * u * u) * b3;
}

Vector3 DeriveBezier(const Vector3& b0, const Vector3& b1, const Vector3& b2, const Vector3& b3, float u)
{
    const float v = 1.0f - u;
    return (3.0f * v * v) * (b1 - b0) + (6.0f * u * v) * (b2 - b1) + (3.0f * u * u) * (b3 - b2);
}

Vector3 EvaluateBSpline(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float v = 1.0f - u;
    return ((v * v * v) * p0 + (3.0f * u3 - 6.0f * u2 + 4.0f) * p1 +
            (-3.0f * u3 + 3.0f * u2 + 3.0f * u + 1.0f) * p2 + u3 * p3) /
           6.0f;
}

Vector3 DeriveBSpline(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u)
{
    const float u2 = u * u;
    const float v = 1.0f - u;
    return ((-3.0f * v * v) * p0 + (9.0f * u2 - 12.0f * u) * p1 + (-9.0f * u2 + 6.0f * u + 3.0f) * p2 +
            (3.0f * u2) * p3) /
           6.0f;
}
}  // namespace

void SplineCurve::Build(std::span<const SplineControlPoint> newPoints, const SplineSettings& settings)
{
    points.assign(newPoints.begin(), newPoints.end());
    mode = settings.interpolationMode;
    closed = settings.autoClose;
    perNodeTension = settings.perNodeTension;
    tension = settings.tension;

    const int count = GetPointCount();
    if (count < 2)
    {
        segmentCount = 0;
        return;
    }
    // A closed curve has one more step: from the last node back to the first.
    const int steps = closed ? count : count - 1;
    segmentCount = mode == SplineInterpolationMode::Bezier ? (steps + 2) / 3 : steps;
}

SplineCurve::Segment SplineCurve::Locate(float raw) const
{
    const float scaled = std::clamp(raw, 0.0f, 1.0f) * static_cast<float>(segmentCount);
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
    return std::min(3 * segment + corner, last) % count;
}

float SplineCurve::TensionAt(int index) const
{
    return perNodeTension ? points[NodeIndex(index)].tension : tension;
}

Vector3 SplineCurve::GetPoint(float raw) const
{
    if (segmentCount == 0)
        return points.empty() ? Vector3(0.0f) : points.front().position;

    const auto [i, u] = Locate(raw);
    auto at = [this](int index) -> const Vector3& { return points[NodeIndex(index)].position; };
    switch (mode)
    {
        case SplineInterpolationMode::Hermite:
        {
            const Vector3 m0 = TensionAt(i) * (at(i + 1) - at(i - 1));
            const Vector3 m1 = TensionAt(i + 1) * (at(i + 2) - at(i));
            return EvaluateHermite(at(i), m0, at(i + 1), m1, u);
        }
        case SplineInterpolationMode::Bezier:
            return EvaluateBezier(points[BezierNode(i, 0)].position, points[BezierNode(i, 1)].position,
                                  points[BezierNode(i, 2)].position, points[BezierNode(i, 3)].position, u);
        case SplineInterpolationMode::BSpline:
            return EvaluateBSpline(at(i - 1), at(i), at(i + 1), at(i + 2), u);
        case SplineInterpolationMode::Linear:
            break;
    }
    return glm::mix(at(i), at(i + 1), u);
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
    const int i = std::clamp(segment, 0, segmentCount - 1);
    u = std::clamp(u, 0.0f, 1.0f);
    auto at = [this](int index) -> const Vector3& { return points[NodeIndex(index)].position; };
    Vector3 local(0.0f);
    switch (mode)
    {
        case SplineInterpolationMode::Hermite:
        {
            const Vector3 m0 = TensionAt(i) * (at(i + 1) - at(i - 1));
            const Vector3 m1 = TensionAt(i + 1) * (at(i + 2) - at(i));
            local = DeriveHermite(at(i), m0, at(i + 1), m1, u);
            break;
        }
        case SplineInterpolationMode::Bezier:
            local = DeriveBezier(points[BezierNode(i, 0)].position, points[BezierNode(i, 1)].position,
                                 points[BezierNode(i, 2)].position, points[BezierNode(i, 3)].position, u);
            break;
        case SplineInterpolationMode::BSpline:
            local = DeriveBSpline(at(i - 1), at(i), at(i + 1), at(i + 2), u);
            break;
        case SplineInterpolationMode::Linear:
            local = at(i + 1) - at(i);
            break;
    }
    // By the chain rule: a segment spans 1 / segmentCount of raw.
    return local * static_cast<float>(segmentCount);
}

Vector3 SplineCurve::GetSegmentChord(float raw) const
{
    if (segmentCount == 0)
        return Vector3(0.0f);
    const int i = Locate(raw).index;
    const float start = static_cast<float>(i) / static_cast<float>(segmentCount);
    const float end = static_cast<float>(i + 1) / static_cast<float>(segmentCount);
    return GetPoint(end) - GetPoint(start);
}

Quaternion SplineCurve::GetNodeRotation(float raw) const
{
    if (segmentCount == 0)
        return points.empty() ? QuaternionIdentity() : points.front().rotation;

    const auto [i, u] = Locate(raw);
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
    if (mode != SplineInterpolationMode::Bezier)
        return static_cast<float>(index) / segments;

    const int last = closed ? count : count - 1;
    const int segment = std::min(index / 3, segmentCount - 1);
    const int corner = index - 3 * segment;
    // The last segment may hold fewer than three steps when the node count does not fit.
    const int stepsInSegment = std::min(3, last - 3 * segment);
    const float u = static_cast<float>(corner) / static_cast<float>(stepsInSegment);
    return (static_cast<float>(segment) + u) / segments;
}

}  // namespace engine
