#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Transform.h"

namespace engine
{
namespace
{
// The world box around a local box, through the transform's full placement.
Bounds WorldBoundsOfLocalBox(const Transform& transform, const Vector3& centre, const Vector3& extents)
{
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(-std::numeric_limits<float>::max());
    for (int corner = 0; corner < 8; ++corner)
    {
        const Vector3 local =
            centre + Vector3(corner & 1 ? extents.x : -extents.x, corner & 2 ? extents.y : -extents.y,
                             corner & 4 ? extents.z : -extents.z);
        const Vector3 world = transform.TransformPoint(local);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    Bounds bounds;
    bounds.center = (low + high) * 0.5f;
    bounds.extents = (high - low) * 0.5f;
    return bounds;
}

}  // namespace

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    const Transform* transform = GetTransform();
    const float length = glm::length(ray.GetDirection());
    if (!transform || !(length > 0.0f) || !(maxDistance >= 0.0f))
        return false;
    const Vector3 worldDirection = ray.GetDirection() / length;
    // Work in local space, where the shapes are simple; the local direction is re-normalised and the
    // found distance is carried back through the world point, so scale cannot skew it.
    const Vector3 localOrigin = transform->InverseTransformPoint(ray.origin);
    const Vector3 localAhead = transform->InverseTransformPoint(ray.origin + worldDirection);
    Vector3 localDirection = localAhead - localOrigin;
    const float localLength = glm::length(localDirection);
    if (!(localLength > 0.0f))
        return false;
    localDirection /= localLength;
    float localDistance = 0.0f;
    Vector3 localNormal(0.0f);
    if (!RaycastLocal(localOrigin, localDirection, localDistance, localNormal))
        return false;
    const Vector3 point = transform->TransformPoint(localOrigin + localDirection * localDistance);
    const float distance = glm::length(point - ray.origin);
    if (distance > maxDistance)
        return false;
    hit.point = point;
    hit.distance = distance;
    const Vector3 normal = transform->TransformDirection(localNormal);
    const float normalLength = glm::length(normal);
    hit.normal = normalLength > 0.0f ? normal / normalLength : normal;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

Bounds BoxCollider::GetBounds() const
{
    const Transform* transform = GetTransform();
    if (!transform)
        return Bounds(center, size);
    return WorldBoundsOfLocalBox(*transform, center, glm::abs(size) * 0.5f);
}

bool BoxCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float& distance,
                               Vector3& normal) const
{
    const Vector3 extents = glm::abs(size) * 0.5f;
    const Vector3 low = center - extents;
    const Vector3 high = center + extents;
    const bool inside = glm::all(glm::greaterThan(origin, low)) && glm::all(glm::lessThan(origin, high));
    if (inside)
        return false;
    // Slab method: the entry is the latest of the near-plane crossings, the exit the earliest far one.
    float enter = -std::numeric_limits<float>::max();
    float leave = std::numeric_limits<float>::max();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (std::fabs(direction[axis]) < 1e-12f)
        {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return false;
            continue;
        }
        float nearT = (low[axis] - origin[axis]) / direction[axis];
        float farT = (high[axis] - origin[axis]) / direction[axis];
        if (nearT > farT)
            std::swap(nearT, farT);
        if (nearT > enter)
        {
            enter = nearT;
            enterAxis = axis;
        }
        leave = std::min(leave, farT);
    }
    if (enter > leave)
        return false;
    if (enterAxis < 0 || enter < 0.0f)
        return false;
    distance = enter;
    normal = Vector3(0.0f);
    normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

Bounds SphereCollider::GetBounds() const
{
    const float r = std::fabs(radius);
    const Transform* transform = GetTransform();
    if (!transform)
        return Bounds(center, Vector3(2.0f * r));
    return WorldBoundsOfLocalBox(*transform, center, Vector3(r));
}

bool SphereCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float& distance,
                                  Vector3& normal) const
{
    const float r = std::fabs(radius);
    const Vector3 offset = origin - center;
    const float c = glm::dot(offset, offset) - r * r;
    if (c < 0.0f)
        return false;  // starts inside
    const float b = glm::dot(offset, direction);
    const float discriminant = b * b - c;
    if (discriminant < 0.0f || b > 0.0f)
        return false;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f)
        return false;
    distance = t;
    const Vector3 surface = origin + direction * t - center;
    const float length = glm::length(surface);
    normal = length > 0.0f ? surface / length : Vector3(0.0f, 1.0f, 0.0f);
    return true;
}

}  // namespace engine
