/*
 * Answers distance, nearest-point and containment queries on segments, lines, triangles, colliders
 * and ellipses, keeping no state between calls. Point-to-segment queries project through one
 * template shared by the 2D and 3D overloads, and the squared distances build on the point it
 * returns. The two segment-to-segment queries share one solver and differ in what they make of its
 * parameters. Ellipse queries pass from the vector form to the array form, which folds the point
 * into the first quadrant, and on to the special case that does the solving.
 */
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/norm.hpp>
#include <limits>

#include "engine/physics/Collider.h"
#include "foundation/math/MathUtils.h"

namespace holms::MathUtils
{
namespace
{
template <class V>
V ClosestOnSegment(const V& a, const V& b, const V& pos)
{
    const V ab = b - a;
    const float lengthSq = glm::dot(ab, ab);
    // A zero-length segment has no parameter; its one point is the answer.
    if (!(lengthSq > 0.0f))
        return a;
    // The projection of pos - a onto ab, as a fraction of ab. For a = (0, 0), b = (4, 0), pos =
    // (1, 3) it is 4 / 16 = 0.25, giving (1, 0). Fractions beyond 0..1 end at a or b.
    const float t = glm::dot(pos - a, ab) / lengthSq;
    if (t < 0.0f)
        return a;
    if (t > 1.0f)
        return b;
    return a + t * ab;
}

constexpr float kSmall = 0.000001f;

// sc and tc run from 0 at a segment's first point to 1 at its second. The edges u, v and the
// offset w = a0 - b0 come along so that callers can build the points from them.
struct SegmentParameters
{
    float sc = 0.0f;
    float tc = 0.0f;
    engine::Vector3 u{0.0f}, v{0.0f}, w{0.0f};
};

// Minimises |w + s * u - t * v| with s and t kept as numerator and denominator until the end, so
// clamping needs no division. A from (0, 0, 0) to (2, 0, 0) and B from (3, 1, 0) to (3, 3, 0) give
// s = 24 / 16, clamped to 1; t becomes -2 / 4, clamped to 0; s stays 1, and the nearest points are
// (2, 0, 0) and (3, 1, 0).
SegmentParameters SegmentClosestParameters(const engine::Vector3& a0, const engine::Vector3& a1,
                                           const engine::Vector3& b0, const engine::Vector3& b1)
{
    SegmentParameters p;
    p.u = a1 - a0;
    p.v = b1 - b0;
    p.w = a0 - b0;
    const float a = glm::dot(p.u, p.u), b = glm::dot(p.u, p.v), c = glm::dot(p.v, p.v);
    const float d = glm::dot(p.u, p.w), e = glm::dot(p.v, p.w);
    const float D = a * c - b * b;
    float sN = 0.0f, sD = D, tN = 0.0f, tD = D;
    // D is near 0 for parallel directions, where no single s is best; s is then fixed at the start
    // of A and t follows as e / c.
    if (D < kSmall)
    {
        sN = 0.0f;
        sD = 1.0f;
        tN = e;
        tD = c;
    }
    else
    {
        sN = b * e - c * d;
        tN = a * e - b * d;
        // An s outside 0..1 moves to the nearer end, and t must be solved again for that fixed s:
        // e / c at s = 0, (e + b) / c at s = 1.
        if (sN < 0.0f)
        {
            sN = 0.0f;
            tN = e;
            tD = c;
        }
        else if (sN > sD)
        {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    // Clamping t shifts the best s once more: -d / a for t = 0, (b - d) / a for t = 1, again held
    // to 0..1. Setting sN = sD stands for s = 1.
    if (tN < 0.0f)
    {
        tN = 0.0f;
        if (-d < 0.0f)
            sN = 0.0f;
        else if (-d > a)
            sN = sD;
        else
        {
            sN = -d;
            sD = a;
        }
    }
    else if (tN > tD)
    {
        tN = tD;
        const float g = b - d;
        if (g < 0.0f)
            sN = 0.0f;
        else if (g > a)
            sN = sD;
        else
        {
            sN = g;
            sD = a;
        }
    }
    // Zero-length segments give 0/0 here; their parameters are taken as 0.
    p.sc = std::fabs(sN) < kSmall || sD == 0.0f ? 0.0f : sN / sD;
    p.tc = std::fabs(tN) < kSmall || tD == 0.0f ? 0.0f : tN / tD;
    return p;
}

}  // namespace

float DistanceSq(const engine::Vector3& a, const engine::Vector3& b)
{
    return glm::length2(a - b);
}

engine::Vector3 ClosestPointOnLine(const engine::Vector3& a, const engine::Vector3& b,
                                   const engine::Vector3& pos)
{
    return ClosestOnSegment(a, b, pos);
}

engine::Vector2 ClosestPointOnLine(const engine::Vector2& a, const engine::Vector2& b,
                                   const engine::Vector2& pos)
{
    return ClosestOnSegment(a, b, pos);
}

float LineDistanceToPointSq(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& pos)
{
    return glm::length2(pos - ClosestPointOnLine(a, b, pos));
}

float LineDistanceToPointSq(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& pos)
{
    return glm::length2(pos - ClosestPointOnLine(a, b, pos));
}

float RayDistanceToPointSq(const engine::Ray& ray, const engine::Vector3& pos, float rayDistance)
{
    return LineDistanceToPointSq(ray.origin, ray.GetPoint(rayDistance), pos);
}

float DistanceBetweenLineSegments(const engine::Vector3& a0, const engine::Vector3& a1,
                                  const engine::Vector3& b0, const engine::Vector3& b1)
{
    const SegmentParameters p = SegmentClosestParameters(a0, a1, b0, b1);
    // The vector from B's nearest point to A's.
    return glm::length(p.w + p.sc * p.u - p.tc * p.v);
}

engine::Vector3 ClosestPointOnLineToOtherLine(const engine::Vector3& a0, const engine::Vector3& a1,
                                              const engine::Vector3& b0, const engine::Vector3& b1)
{
    const SegmentParameters p = SegmentClosestParameters(a0, a1, b0, b1);
    return a0 + p.sc * p.u;
}

bool ClosestPointOnRayAToRayB(engine::Vector3& result, const engine::Vector3& originA,
                              const engine::Vector3& directionA, const engine::Vector3& originB,
                              const engine::Vector3& directionB)
{
    const float a = glm::dot(directionA, directionA);
    const float b = glm::dot(directionA, directionB);
    const float c = glm::dot(directionB, directionB);
    const float d = a * c - b * b;
    if (d == 0.0f)
    {
        result = engine::Vector3(0.0f);
        return false;
    }
    // The directions need not be unit length, since a and c carry their squared lengths. s is not
    // clamped, so a negative s puts the result behind originA.
    const engine::Vector3 r = originA - originB;
    const float e = glm::dot(directionA, r);
    const float f = glm::dot(directionB, r);
    const float s = (b * f - c * e) / d;
    result = originA + directionA * s;
    return true;
}

bool ArePointsOnSameSideOfLine(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& a,
                               const engine::Vector3& b)
{
    // Each cross product is normal to the plane through the line and one point; normals at most a
    // quarter turn apart count as the same side.
    const engine::Vector3 cp1 = glm::cross(b - a, p1 - a);
    const engine::Vector3 cp2 = glm::cross(b - a, p2 - a);
    return glm::dot(cp1, cp2) >= 0.0f;
}

bool IsPointInsideTriangle(const engine::Vector3& point, const engine::Vector3& a, const engine::Vector3& b,
                           const engine::Vector3& c)
{
    // u weighs C and v weighs B. An offset of the point along the triangle's normal drops out of
    // the dot products, so a point off the plane is judged by its projection.
    const engine::Vector3 p = c - a, q = b - a, r = point - a;
    const float pp = glm::dot(p, p), pq = glm::dot(p, q), pr = glm::dot(p, r), qq = glm::dot(q, q),
                qr = glm::dot(q, r);
    const float denominator = pp * qq - pq * pq;
    if (denominator == 0.0f)
        return false;  // no area: nothing is inside
    const float k = 1.0f / denominator;
    const float u = (qq * pr - pq * qr) * k;
    const float v = (pp * qr - pq * pr) * k;
    return u >= 0.0f && v >= 0.0f && u + v < 1.0f;
}

bool IsPointInsideCollider(const engine::Vector3& pos, const engine::Collider& collider)
{
    const engine::Bounds bounds = collider.GetBounds();
    if (!bounds.Contains(pos))
        return false;
    // Twice the extents lies beyond the maximum corner: centre 0 and extents 1 start the ray at
    // (2, 2, 2). With zero extents the start can coincide with pos, hence the length test before
    // the division.
    const engine::Vector3 start = bounds.center + bounds.extents * 2.0f;
    const engine::Vector3 toPoint = pos - start;
    const float length = glm::length(toPoint);
    if (!(length > 0.0f))
        return false;
    engine::RaycastHit hit;
    return collider.Raycast(engine::Ray(start, toPoint / length), hit, length);
}

bool NormalisedPointInsideEllipse(const engine::Vector2& radii, const engine::Vector2& point)
{
    // Scaling by the radii turns the ellipse into the unit circle. A zero radius gives infinity or
    // NaN, and both make the comparison false.
    const float x = point.x / radii.x;
    const float y = point.y / radii.y;
    return x * x + y * y < 1.0f;
}

float DistancePointEllipse(const engine::Vector2& radii, const engine::Vector2& point,
                           engine::Vector2& closest)
{
    const float e[2] = {radii.x, radii.y};
    const float y[2] = {point.x, point.y};
    float x[2] = {0.0f, 0.0f};
    const float distance = DistancePointEllipse(e, y, x);
    closest = engine::Vector2(x[0], x[1]);
    return distance;
}

// Symmetry lets any point be solved in the first quadrant, with the signs and axis order restored
// afterwards. Radii (1, 3) and point (-2, 0.5) become (3, 1) and (0.5, 2); the second local
// result, negated, is then x[0]. The flags are indexed by input axis, so both loops look them up
// through j.
float DistancePointEllipse(const float e[2], const float y[2], float x[2], int accuracy)
{
    const bool reflect[2] = {y[0] < 0.0f, y[1] < 0.0f};
    // Local axis i takes input axis permute[i]: the larger radius goes first.
    const int permute[2] = {e[0] < e[1] ? 1 : 0, e[0] < e[1] ? 0 : 1};
    float localE[2], localY[2], localX[2] = {0.0f, 0.0f};
    for (int i = 0; i < 2; ++i)
    {
        const int j = permute[i];
        localE[i] = e[j];
        localY[i] = reflect[j] ? -y[j] : y[j];
    }
    const float distance = DistancePointEllipseSpecial(localE, localY, localX, accuracy);
    for (int i = 0; i < 2; ++i)
    {
        const int j = permute[i];
        x[j] = reflect[j] ? -localX[i] : localX[i];
    }
    return distance;
}

float DistancePointEllipseSpecial(const float e[2], const float y[2], float x[2], int /*accuracy*/)
{
    constexpr float threshold = 0.0001f;
    if (y[1] > threshold)
    {
        if (y[0] > threshold)
        {
            const float esqr[2] = {e[0] * e[0], e[1] * e[1]};
            const float ey[2] = {e[0] * y[0], e[1] * y[1]};
            // The nearest point is e² * y / (t + e²) on each axis, for the t that puts it on the
            // curve. f falls as t grows; it is at least 0 at t0, where r1 is 1, and at most 0 at
            // t1, so the root lies between. For radii (1, 1) and point (3, 4) the bounds are 3 and
            // 4, and t closes in on 4.
            float t0 = -esqr[1] + ey[1];
            float t1 = -esqr[1] + std::sqrt(ey[0] * ey[0] + ey[1] * ey[1]);
            float t = t0;
            for (int i = 0; i < 2 * MAX_EXPONENT; ++i)
            {
                t = (t0 + t1) * 0.5f;
                // The midpoint has rounded onto a bound, so floats can narrow the interval no
                // further.
                if (t == t0 || t == t1)
                    break;
                const float r0 = ey[0] / (t + esqr[0]);
                const float r1 = ey[1] / (t + esqr[1]);
                const float f = r0 * r0 + r1 * r1 - 1.0f;
                if (f > 0.0f)
                    t0 = t;
                else if (f < 0.0f)
                    t1 = t;
                else
                    break;
            }
            x[0] = esqr[0] * y[0] / (t + esqr[0]);
            x[1] = esqr[1] * y[1] / (t + esqr[1]);
            const float d0 = x[0] - y[0], d1 = x[1] - y[1];
            return std::sqrt(d0 * d0 + d1 * d1);
        }
        // A point this close to the minor axis is treated as on it, where the nearest curve point
        // is that axis's end.
        x[0] = 0.0f;
        x[1] = e[1];
        return std::fabs(y[1] - e[1]);
    }
    const float denom = e[0] * e[0] - e[1] * e[1];
    const float ey0 = e[0] * y[0];
    // On the major axis, points near the centre are closer to the flank than to the tip: radii (2,
    // 1) and point (1, 0) give q = 2 / 3 and a distance of about 0.82, against 1 to the tip. For a
    // circle denom is 0 and ey0 is not below it, so the division is never reached.
    if (ey0 < denom)
    {
        const float q = ey0 / denom;
        x[0] = e[0] * q;
        x[1] = e[1] * std::sqrt(std::fabs(1.0f - q * q));
        const float d0 = x[0] - y[0];
        return std::sqrt(d0 * d0 + x[1] * x[1]);
    }
    x[0] = e[0];
    x[1] = 0.0f;
    return std::fabs(y[0] - e[0]);
}

}  // namespace holms::MathUtils
