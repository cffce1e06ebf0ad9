/*
 * Implements the vector operations, mostly as thin overloads over glm. Where 2, 3 and 4 component
 * versions need real logic, such as normalising, moving or measuring angles, one template in the
 * unnamed namespace holds it and the overloads forward to it, so a change there reaches each size
 * at once. Angles are worked out in radians and returned in degrees, and small thresholds guard
 * the divisions by a length.
 */
#include "engine/math/VectorMath.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine
{
namespace
{
constexpr float kNormalizeThreshold = 1e-5f;
constexpr float kSqrEqualityThreshold = 9.99999944e-11f;  // 1e-5 squared, as a float
// Below this the product of two squared lengths is treated as zero when measuring an angle.
constexpr float kAngleDenominatorThreshold = 1e-15f;

template <class V>
V NormalizedImpl(const V& v)
{
    const float length = glm::length(v);
    // The comparison is also false for a NaN length, so such a vector gives zero too.
    return length > kNormalizeThreshold ? v / length : V(0.0f);
}

template <class V>
V ClampMagnitudeImpl(const V& v, float maxLength)
{
    const float sqrLength = glm::dot(v, v);
    // Comparing squares leaves the square root to vectors that really need shortening, and a zero
    // vector never reaches the division. (3, 4) with maxLength 2 has 25 > 4 and becomes (1.2,
    // 1.6).
    if (sqrLength > maxLength * maxLength)
        return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

template <class V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta)
{
    const V toTarget = target - current;
    const float sqrDistance = glm::dot(toTarget, toTarget);
    // The zero test comes first because the step below divides by the distance. Squaring would
    // hide the sign of a negative delta, so that is checked separately and moves away from the
    // target: from (0, 0) towards (3, 4), a delta of 2 gives (1.2, 1.6) and -2 gives (-1.2, -1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
float AngleImpl(const V& from, const V& to)
{
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kAngleDenominatorThreshold)
        return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN. For (1, 0) and (1,
    // 1) it is 0.7071, which gives 45 degrees.
    const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
V SmoothDampImpl(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed,
                 float deltaTime)
{
    V result;
    // Because each axis has its own limit, a maxSpeed of 10 lets a 2D diagonal reach about 14.1.
    for (int axis = 0; axis < V::length(); ++axis)
        result[axis] =
            Mathf::SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, maxSpeed, deltaTime);
    return result;
}

// Any unit vector perpendicular to a unit vector.
Vector3 AnyPerpendicular(const Vector3& unit)
{
    Vector3 axis = glm::cross(unit, Vector3(1.0f, 0.0f, 0.0f));
    // A vector along X has no cross product with X, so Y is used: (1, 0, 0) gives (0, 0, 1).
    if (glm::dot(axis, axis) < 1e-6f)
        axis = glm::cross(unit, Vector3(0.0f, 1.0f, 0.0f));
    return glm::normalize(axis);
}
}  // namespace

float Dot(const Vector2& a, const Vector2& b)
{
    return glm::dot(a, b);
}
float Dot(const Vector3& a, const Vector3& b)
{
    return glm::dot(a, b);
}
float Dot(const Vector4& a, const Vector4& b)
{
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return glm::cross(a, b);
}
float Magnitude(const Vector2& v)
{
    return glm::length(v);
}
float Magnitude(const Vector3& v)
{
    return glm::length(v);
}
float Magnitude(const Vector4& v)
{
    return glm::length(v);
}
// Saves the square root, which is enough when lengths are only compared; the limit must then be
// squared as well.
float SqrMagnitude(const Vector2& v)
{
    return glm::dot(v, v);
}
float SqrMagnitude(const Vector3& v)
{
    return glm::dot(v, v);
}
float SqrMagnitude(const Vector4& v)
{
    return glm::dot(v, v);
}
float Distance(const Vector2& a, const Vector2& b)
{
    return glm::length(a - b);
}
float Distance(const Vector3& a, const Vector3& b)
{
    return glm::length(a - b);
}
float Distance(const Vector4& a, const Vector4& b)
{
    return glm::length(a - b);
}

Vector2 Normalized(const Vector2& v)
{
    return NormalizedImpl(v);
}
Vector3 Normalized(const Vector3& v)
{
    return NormalizedImpl(v);
}
Vector4 Normalized(const Vector4& v)
{
    return NormalizedImpl(v);
}

Vector2 Scale(const Vector2& a, const Vector2& b)
{
    return a * b;
}
Vector3 Scale(const Vector3& a, const Vector3& b)
{
    return a * b;
}
Vector4 Scale(const Vector4& a, const Vector4& b)
{
    return a * b;
}
Vector2 Min(const Vector2& a, const Vector2& b)
{
    return glm::min(a, b);
}
Vector3 Min(const Vector3& a, const Vector3& b)
{
    return glm::min(a, b);
}
Vector4 Min(const Vector4& a, const Vector4& b)
{
    return glm::min(a, b);
}
Vector2 Max(const Vector2& a, const Vector2& b)
{
    return glm::max(a, b);
}
Vector3 Max(const Vector3& a, const Vector3& b)
{
    return glm::max(a, b);
}
Vector4 Max(const Vector4& a, const Vector4& b)
{
    return glm::max(a, b);
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength)
{
    return ClampMagnitudeImpl(v, maxLength);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength)
{
    return ClampMagnitudeImpl(v, maxLength);
}

// This equality does not chain: points 0.000008 apart match their neighbours, yet the first and
// third, 0.000016 apart, do not match.
bool ApproximatelyEqual(const Vector2& a, const Vector2& b)
{
    return SqrMagnitude(a - b) < kSqrEqualityThreshold;
}
bool ApproximatelyEqual(const Vector3& a, const Vector3& b)
{
    return SqrMagnitude(a - b) < kSqrEqualityThreshold;
}
bool ApproximatelyEqual(const Vector4& a, const Vector4& b)
{
    return SqrMagnitude(a - b) < kSqrEqualityThreshold;
}

// With t = 1 the result is a + (b - a), which rounding can leave slightly off b. Use MoveTowards
// where exact arrival matters.
Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector4 Lerp(const Vector4& a, const Vector4& b, float t)
{
    return a + (b - a) * Mathf::Clamp01(t);
}
// t = 1.5 goes past b by half the distance from a to b.
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t)
{
    return a + (b - a) * t;
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * t;
}
Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t)
{
    return a + (b - a) * t;
}

Vector3 Slerp(const Vector3& a, const Vector3& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Splits each vector into length and direction, blends the lengths linearly and turns a's
// direction towards b's. For (2, 0, 0) and (0, 4, 0) at t = 0.5 the length is 3 and the turn 45
// degrees about +Z, giving about (2.12, 2.12, 0).
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector this short has no usable direction to turn, and dividing by its length could blow
    // up.
    if (lengthA <= kNormalizeThreshold || lengthB <= kNormalizeThreshold)
        return LerpUnclamped(a, b, t);
    const Vector3 unitA = a / lengthA;
    const Vector3 unitB = b / lengthB;
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    const float cosine = Mathf::Clamp(glm::dot(unitA, unitB), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    Vector3 axis = glm::cross(unitA, unitB);
    const float axisLength = glm::length(axis);
    // The cross product of two unit vectors is as long as the sine of their angle, so it vanishes
    // at both 0 and 180 degrees; the sign of the cosine tells the two apart.
    if (axisLength < 1e-6f)
    {
        // Parallel: no turn. Opposite: any perpendicular axis is as good as another.
        if (cosine > 0.0f)
            return unitA * length;
        axis = AnyPerpendicular(unitA);
    }
    else
    {
        axis /= axisLength;
    }
    // glm expects radians and a unit axis, which is why the axis was divided by its length above.
    const Quaternion turn = glm::angleAxis(angle * t, axis);
    return (turn * unitA) * length;
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}
Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
{
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime)
{
    return SmoothDampImpl(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime)
{
    return SmoothDampImpl(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Project(const Vector3& v, const Vector3& onNormal)
{
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon)
        return Vector3(0.0f);
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) is 6
    // / 4 times (2, 0, 0), or (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal)
{
    const float sqrLength = glm::dot(planeNormal, planeNormal);
    if (sqrLength < Mathf::Epsilon)
        return v;
    // Subtracts what Project would return, so (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0).
    return v - planeNormal * (glm::dot(v, planeNormal) / sqrLength);
}

Vector2 Reflect(const Vector2& v, const Vector2& normal)
{
    // Unlike the projections, this does not divide by the normal's length, so the caller must pass
    // a unit normal. (1, -1) against (0, 1) has a dot product of -1 and becomes (1, 1).
    return v - 2.0f * glm::dot(normal, v) * normal;
}
Vector3 Reflect(const Vector3& v, const Vector3& normal)
{
    return v - 2.0f * glm::dot(normal, v) * normal;
}

float Angle(const Vector2& from, const Vector2& to)
{
    return AngleImpl(from, to);
}
float Angle(const Vector3& from, const Vector3& to)
{
    return AngleImpl(from, to);
}

float SignedAngle(const Vector2& from, const Vector2& to)
{
    // The sign comes from the z component of the 3D cross product: from (0, 1) to (1, 0) it is -1,
    // giving -90 degrees.
    return AngleImpl(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    // The axis only picks the sign; the size is the full angle between the vectors, not the angle
    // seen along the axis. From +X to +Y is 90 about +Z and -90 about -Z.
    return AngleImpl(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

}  // namespace engine
