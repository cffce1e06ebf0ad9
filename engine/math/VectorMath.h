#pragma once

// Operations on the glm vector types with the engine's semantics. They are free functions overloaded
// on the vector type (see MathTypes.h for the naming scheme). Component-wise arithmetic is glm's own
// operators.

#include "engine/math/MathTypes.h"

namespace engine
{
// Constants
inline Vector2 Vector2Zero()
{
    return Vector2(0.0f, 0.0f);
}
inline Vector2 Vector2One()
{
    return Vector2(1.0f, 1.0f);
}
inline Vector2 Vector2Up()
{
    return Vector2(0.0f, 1.0f);
}
inline Vector2 Vector2Down()
{
    return Vector2(0.0f, -1.0f);
}
inline Vector2 Vector2Left()
{
    return Vector2(-1.0f, 0.0f);
}
inline Vector2 Vector2Right()
{
    return Vector2(1.0f, 0.0f);
}
inline Vector3 Vector3Zero()
{
    return Vector3(0.0f, 0.0f, 0.0f);
}
inline Vector3 Vector3One()
{
    return Vector3(1.0f, 1.0f, 1.0f);
}
inline Vector3 Vector3Up()
{
    return Vector3(0.0f, 1.0f, 0.0f);
}
inline Vector3 Vector3Down()
{
    return Vector3(0.0f, -1.0f, 0.0f);
}
inline Vector3 Vector3Left()
{
    return Vector3(-1.0f, 0.0f, 0.0f);
}
inline Vector3 Vector3Right()
{
    return Vector3(1.0f, 0.0f, 0.0f);
}
inline Vector3 Vector3Forward()
{
    return Vector3(0.0f, 0.0f, 1.0f);
}
inline Vector3 Vector3Back()
{
    return Vector3(0.0f, 0.0f, -1.0f);
}
inline Vector4 Vector4Zero()
{
    return Vector4(0.0f, 0.0f, 0.0f, 0.0f);
}
inline Vector4 Vector4One()
{
    return Vector4(1.0f, 1.0f, 1.0f, 1.0f);
}

// Products and lengths
float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
float Dot(const Vector4& a, const Vector4& b);
/// Left-handed frame: Cross(right, up) = forward.
Vector3 Cross(const Vector3& a, const Vector3& b);
float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float Magnitude(const Vector4& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
float SqrMagnitude(const Vector4& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
float Distance(const Vector4& a, const Vector4& b);

/// The vector scaled to length 1; a vector of length 1e-5 or less (zero included) gives zero.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);
Vector4 Normalized(const Vector4& v);

/// Component-wise product.
Vector2 Scale(const Vector2& a, const Vector2& b);
Vector3 Scale(const Vector3& a, const Vector3& b);
Vector4 Scale(const Vector4& a, const Vector4& b);
/// Component-wise smallest / largest.
Vector2 Min(const Vector2& a, const Vector2& b);
Vector3 Min(const Vector3& a, const Vector3& b);
Vector4 Min(const Vector4& a, const Vector4& b);
Vector2 Max(const Vector2& a, const Vector2& b);
Vector3 Max(const Vector3& a, const Vector3& b);
Vector4 Max(const Vector4& a, const Vector4& b);

/// The vector shortened to maxLength when it is longer; otherwise unchanged.
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

/// The engine's vector equality: the squared distance is below 1e-10 (a distance below 1e-5).
bool ApproximatelyEqual(const Vector2& a, const Vector2& b);
bool ApproximatelyEqual(const Vector3& a, const Vector3& b);
bool ApproximatelyEqual(const Vector4& a, const Vector4& b);

// Interpolation and movement
/// t clamped to 0..1.
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
/// Spherical interpolation of directions, with the length interpolated linearly; t clamped to 0..1.
/// Opposite directions turn about an axis perpendicular to them; a zero vector falls back to Lerp.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
/// Moves by at most maxDistanceDelta towards target, arriving exactly.
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
/// Damped smoothing of each axis on its own (`Mathf::SmoothDamp` per component, with the velocity's
/// matching component); maxSpeed limits each axis separately.
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);

// Geometry
/// v projected onto the line along onNormal; zero when onNormal is (almost) zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
/// v with its part along planeNormal removed; v itself when planeNormal is (almost) zero.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
/// v mirrored in the plane with the given (unit) normal.
Vector2 Reflect(const Vector2& v, const Vector2& normal);
Vector3 Reflect(const Vector3& v, const Vector3& normal);
/// Unsigned angle in degrees, 0..180; 0 when either vector is (almost) zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
/// Angle in degrees, positive when turning from `from` to `to` is counter-clockwise (+X towards +Y).
float SignedAngle(const Vector2& from, const Vector2& to);
/// Angle in degrees, positive when the turn from `from` to `to` is a positive turn about axis.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

}  // namespace engine
