#pragma once

// The engine's vector and quaternion types are glm's. The coordinate frame is left-handed, Y up,
// Z forward, X right; quaternions act as plain rotation operators, so a positive angle about +Z
// turns +X towards +Y and a positive angle about +Y turns +Z towards +X.
//
// How the maths is named, once for the whole engine:
// - Scalars: static functions of `Mathf` (Mathf.h): `Mathf::Lerp`, `Mathf::SmoothDamp`, constants.
// - Building a value of a glm type: a free function named after the type, `Vector3Up()`,
//   `QuaternionIdentity()`, `QuaternionFromEuler(...)`, `QuaternionLookRotation(...)`,
//   `Matrix4x4TRS(...)`.
// - Working on values: free functions overloaded on the type, in namespace engine: `Dot`, `Lerp`,
//   `Slerp`, `Angle`, `Inverse`, `MultiplyPoint` (VectorMath.h, QuaternionMath.h, MatrixMath.h).
//   Component-wise arithmetic and the products q * q, q * v and m * m are glm's operators.
// - Types of our own (`Color`, `Color32`, `Rect`, `Bounds`, `Plane`, `Ray`) carry their queries as
//   methods and their constants as static functions (`Color::White()`).
// Angles are in degrees unless a name or comment says radians.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <type_traits>

namespace engine
{
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

inline Quaternion QuaternionIdentity()
{
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

/// Rotation from Euler angles in degrees, applied Z, then X, then Y (q = Ry * Rx * Rz).
Quaternion QuaternionFromEuler(const Vector3& degrees);

/// Euler angles in degrees of a rotation, in the order above, each in [0, 360).
Vector3 EulerFromQuaternion(const Quaternion& rotation);

/// Whether two values are the same bits: what a memo of a calculation compares its inputs by, since
/// `==` takes -0 for 0 (which a calculation may tell apart) and never matches a NaN. For floats and
/// the engine's float vectors and quaternions, which have no padding.
template <class T>
bool SameBits(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
