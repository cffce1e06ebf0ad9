/*
 * Builds planes, measures points and rays against them, and culls boxes with them. The point, ray
 * and box queries rest on one signed distance, dot(normal, point) + distance, which is a true
 * length only while the normal has length 1.
 */
#include "engine/math/Plane.h"

#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/VectorMath.h"

#include <cmath>

namespace engine
{
// The member normal is declared before distance, so it is already normalised when distance is
// computed from it.
Plane::Plane(const Vector3& planeNormal, const Vector3& point)
    : normal(Normalized(planeNormal)), distance(-glm::dot(normal, point))
{
}

// The distance is not rescaled with the normal: (0, 2, 0) with 4 becomes the plane y = -4.
Plane::Plane(const Vector3& planeNormal, float planeDistance)
    : normal(Normalized(planeNormal)), distance(planeDistance)
{
}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Normalized(glm::cross(b - a, c - a))), distance(-glm::dot(normal, a))
{
}

float Plane::GetDistanceToPoint(const Vector3& point) const
{
    return glm::dot(normal, point) + distance;
}

bool Plane::GetSide(const Vector3& point) const
{
    return GetDistanceToPoint(point) > 0.0f;
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const
{
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    const float along = glm::dot(ray.GetDirection(), normal);
    // Solves dot(origin + direction * t, normal) + distance = 0 for t. From (0, 5, 0) straight
    // down onto y = 0, along is -1 and towards is -5, so enter is 5.
    const float towards = -glm::dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.0f))
    {
        enter = 0.0f;
        return false;
    }
    enter = towards / along;
    return enter > 0.0f;
}

// A box outside the volume but not wholly behind any single plane still passes.
bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds)
{
    for (const Plane& plane : planes)
    {
        // The box's reach along the normal from its centre; the box is out when even its corner
        // furthest along the normal is behind the plane.
        const Vector3& n = plane.normal;
        const float reach = std::abs(n.x) * bounds.extents.x + std::abs(n.y) * bounds.extents.y +
                            std::abs(n.z) * bounds.extents.z;
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f)
            return false;
    }
    return true;
}

void CalculateFrustumPlanes(const Matrix4x4& m, std::span<Plane, 6> planes)
{
    const auto row = [&m](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Inside the frustum, clip-space x, y and z lie in -w..w, so each plane is the last row plus
    // or minus another row.
    const Vector4 sums[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i)
    {
        const Vector3 normal(sums[i].x, sums[i].y, sums[i].z);
        const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        Plane& plane = planes[static_cast<size_t>(i)];
        plane.normal = length > 0.0f ? normal / length : normal;
        // The offset is divided by the same length as the normal; otherwise the plane would move.
        plane.distance = length > 0.0f ? sums[i].w / length : sums[i].w;
    }
}

}  // namespace engine
