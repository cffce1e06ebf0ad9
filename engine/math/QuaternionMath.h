#pragma once

// Rotations as unit quaternions. The product a * b applies b first, then a; `rotation * v` rotates a
// vector (glm's operators). Angles are in degrees.

#include "engine/math/MathTypes.h"

namespace engine
{
/// A turn of `degrees` about axis (normalised here); a zero axis gives identity.
Quaternion QuaternionAngleAxis(float degrees, const Vector3& axis);
/// The rotation that turns +Z onto forward and keeps +Y as close to up as it can. A zero forward gives
/// identity; a forward parallel to up turns +Z onto forward by the shortest arc.
Quaternion QuaternionLookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
/// The shortest rotation that turns direction `from` onto direction `to`; identity when either is zero.
Quaternion QuaternionFromToRotation(const Vector3& from, const Vector3& to);

/// The angle in degrees (0..360) and unit axis of a rotation; identity gives 0 about +X.
void ToAngleAxis(const Quaternion& rotation, float& degrees, Vector3& axis);

float Dot(const Quaternion& a, const Quaternion& b);
/// The inverse rotation (the conjugate over the squared length).
Quaternion Inverse(const Quaternion& rotation);
/// Length 1; a quaternion too short to normalise gives identity.
Quaternion Normalize(const Quaternion& rotation);
/// The angle in degrees between two rotations, 0..180.
float Angle(const Quaternion& a, const Quaternion& b);
/// The engine's rotation equality: the dot product is above 1 - 1e-6.
bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b);

/// Spherical interpolation along the shorter arc; t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// The same without the clamp: t outside 0..1 continues along the arc.
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
/// Component-wise interpolation along the shorter arc, normalised; t clamped to 0..1.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
/// Turns from towards to by at most maxDegreesDelta, arriving exactly.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

}  // namespace engine
