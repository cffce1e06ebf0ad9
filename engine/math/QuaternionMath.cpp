/*
 * Builds, compares and interpolates rotations held as quaternions. A quaternion and its negation
 * are the same rotation, so the interpolations first flip the second input onto the first one's
 * side, and Angle ignores the sign of the dot product. Normalize is the shared last step of the
 * interpolations and turns unusable values into identity. RotateTowards joins Angle and
 * SlerpUnclamped.
 */
#include "engine/math/QuaternionMath.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine
{
namespace
{
constexpr float kDotEqualityThreshold = 1e-6f;
// Above this dot product two rotations are close enough that normalised lerp equals slerp.
constexpr float kSlerpLinearThreshold = 0.9995f;
constexpr float kDirectionThreshold = 1e-5f;

// The sign of b that puts it on a's side of the double cover, so interpolation takes the short arc.
Quaternion OnSameHemisphere(const Quaternion& a, const Quaternion& b)
{
    return glm::dot(a, b) < 0.0f ? -b : b;
}
}  // namespace

Quaternion QuaternionAngleAxis(float degrees, const Vector3& axis)
{
    const float length = glm::length(axis);
    if (length <= kDirectionThreshold)
        return QuaternionIdentity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion QuaternionLookRotation(const Vector3& forward, const Vector3& up)
{
    const float forwardLength = glm::length(forward);
    if (forwardLength <= kDirectionThreshold)
        return QuaternionIdentity();
    const Vector3 z = forward / forwardLength;
    Vector3 x = glm::cross(up, z);
    const float xLength = glm::length(x);
    // With up parallel to forward, or zero, the cross product gives no sideways axis, so only the
    // direction of forward can be honoured.
    if (xLength <= kDirectionThreshold)
        return QuaternionFromToRotation(Vector3(0.0f, 0.0f, 1.0f), z);
    x /= xLength;
    const Vector3 y = glm::cross(z, x);
    // x, y and z are perpendicular unit columns with cross(x, y) = z, which quat_cast needs for a
    // pure rotation. Forward (1, 0, 0) with up (0, 1, 0) gives x = (0, 0, -1) and y = (0, 1, 0).
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion QuaternionFromToRotation(const Vector3& from, const Vector3& to)
{
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength <= kDirectionThreshold || toLength <= kDirectionThreshold)
        return QuaternionIdentity();
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float cosine = glm::dot(a, b);
    if (cosine >= 1.0f - kDotEqualityThreshold)
        return QuaternionIdentity();
    if (cosine <= -1.0f + kDotEqualityThreshold)
    {
        // Opposite directions: half a turn about any axis perpendicular to them.
        Vector3 axis = glm::cross(Vector3(1.0f, 0.0f, 0.0f), a);
        // The first cross product vanishes when a lies along X; Y is then certain to be
        // perpendicular enough.
        if (glm::dot(axis, axis) < 1e-6f)
            axis = glm::cross(Vector3(0.0f, 1.0f, 0.0f), a);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(a, b);
    // (1 + cos, cross) points the same way as (cos(half), axis * sin(half)), so normalising it
    // halves the angle without trigonometry. At 90 degrees it is (1, axis), and w becomes 0.7071.
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

void ToAngleAxis(const Quaternion& rotation, float& degrees, Vector3& axis)
{
    const Quaternion q = Normalize(rotation);
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // A negative w gives more than 180 degrees: w = -0.5 yields 240.
    degrees = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float sine = std::sqrt(1.0f - w * w);
    // Near w = 1 or -1 the vector part is too short to give an axis, so +X stands in.
    if (sine < 1e-6f)
        axis = Vector3(1.0f, 0.0f, 0.0f);
    else
        axis = glm::normalize(Vector3(q.x, q.y, q.z) / sine);
}

float Dot(const Quaternion& a, const Quaternion& b)
{
    return glm::dot(a, b);
}

Quaternion Inverse(const Quaternion& rotation)
{
    const float sqrLength = glm::dot(rotation, rotation);
    if (sqrLength == 0.0f)
        return QuaternionIdentity();
    return glm::conjugate(rotation) / sqrLength;
}

Quaternion Normalize(const Quaternion& rotation)
{
    const float length = std::sqrt(glm::dot(rotation, rotation));
    // A NaN length passes the first comparison, so the finite check is needed to catch it.
    if (length < Mathf::Epsilon * 8.0f || !std::isfinite(length))
        return QuaternionIdentity();
    return rotation / length;
}

float Angle(const Quaternion& a, const Quaternion& b)
{
    const float dot = Mathf::Min(std::abs(glm::dot(a, b)), 1.0f);
    // The threshold corresponds to about 0.16 degrees; closer rotations count as exactly 0 apart.
    if (dot > 1.0f - kDotEqualityThreshold)
        return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b)
{
    // The sign matters here, unlike in Angle: q and -q do not compare equal.
    return glm::dot(a, b) > 1.0f - kDotEqualityThreshold;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    const Quaternion from = Normalize(a);
    const Quaternion to = OnSameHemisphere(from, Normalize(b));
    const float cosine = Mathf::Min(glm::dot(from, to), 1.0f);
    // For a tiny angle the sine below nears zero and the division would lose precision.
    if (cosine > kSlerpLinearThreshold)
        return Normalize(from + (to - from) * t);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    // The angle is between the quaternions, half the turn between the rotations. For rotations 120
    // degrees apart it is 60, and t = 0.5 gives both weights sin(30) / sin(60) = 0.577.
    const float weightFrom = std::sin((1.0f - t) * angle) / sine;
    const float weightTo = std::sin(t * angle) / sine;
    return Normalize(from * weightFrom + to * weightTo);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    const Quaternion to = OnSameHemisphere(a, b);
    return Normalize(a + (to - a) * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    // Returning on a zero angle also keeps the division below defined. With 90 degrees to go and a
    // step of 30, t is 1/3; a negative step turns away from the target.
    if (angle == 0.0f || maxDegreesDelta >= angle)
        return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace engine
