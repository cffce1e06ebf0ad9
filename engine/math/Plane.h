#pragma once

#include <span>

#include "engine/math/MathTypes.h"

namespace engine
{
class Ray;
struct Bounds;

/// The points p with dot(normal, p) + distance = 0. The normal is normalised by the constructors (a
/// zero normal stays zero and makes a plane that every query treats as degenerate); the positive side
/// is the one the normal points to.
struct Plane
{
    Plane() = default;
    /// The plane through `point` facing `normal`.
    Plane(const Vector3& normal, const Vector3& point);
    Plane(const Vector3& normal, float distance);
    /// The plane through three points, facing cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    /// Signed: positive on the normal's side.
    float GetDistanceToPoint(const Vector3& point) const;
    /// True on the normal's side (strictly).
    bool GetSide(const Vector3& point) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    /// Where the ray meets the plane. Returns true when it does ahead of the origin, with `enter` the
    /// distance along the ray. A ray parallel to the plane returns false with `enter` 0; a plane
    /// behind the ray returns false with the (negative) distance in `enter`.
    bool Raycast(const Ray& ray, float& enter) const;

    Vector3 normal = Vector3(0.0f, 1.0f, 0.0f);
    float distance = 0.0f;
};

/// True when the box is not entirely on the negative side of any of the planes: the standard
/// box-against-frustum test for planes whose normals point into the volume.
bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);

/// The six planes (left, right, bottom, top, near, far) of the frustum of a view-projection matrix, with
/// normals pointing inwards and unit length.
void CalculateFrustumPlanes(const Matrix4x4& viewProjection, std::span<Plane, 6> planes);

}  // namespace engine
