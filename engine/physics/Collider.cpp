/*
 * Answers overlap, ray and ball-cast queries for box, sphere, capsule and mesh colliders, and
 * computes their world bounds. `Raycast` and `SphereCast` both go through `Cast`, which moves the
 * query into the collider's local space, lets the shape's `RaycastLocal` find the entry, and
 * carries the result back to world units. The ray helpers at the top do the geometry and expect a
 * direction of length 1, which `Cast` provides. Colliders enter a shared registry for as long as
 * they live. None of the queries looks at `enabled` or `isTrigger`, so that filtering belongs to
 * the caller.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/physics/MeshTriangles.h"

namespace engine
{
namespace
{
// The world box around a local box, through the transform's full placement.
Bounds WorldBoundsOfLocalBox(const Transform& transform, const Vector3& centre, const Vector3& extents)
{
    // Start values beyond any real corner, so the first one sets both. The negated maximum is
    // needed because `numeric_limits<float>::min()` is a small positive number.
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(-std::numeric_limits<float>::max());
    // `TransformPoint` with the placement derived once rather than once a corner.
    const Matrix4x4 toWorld = transform.GetLocalToWorldMatrix();
    // The three bits of `corner` choose the signs: 5 is binary 101 and gives +x, -y, +z. All eight
    // are needed, since under rotation any of them can be the outermost.
    for (int corner = 0; corner < 8; ++corner)
    {
        const Vector3 local =
            centre + Vector3(corner & 1 ? extents.x : -extents.x, corner & 2 ? extents.y : -extents.y,
                             corner & 4 ? extents.z : -extents.z);
        const Vector3 world(toWorld * Vector4(local, 1.0f));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    Bounds bounds;
    bounds.center = (low + high) * 0.5f;
    bounds.extents = (high - low) * 0.5f;
    return bounds;
}

// Turns a scale into one factor for a radius. Taking absolute values keeps mirrored scales
// positive: (1, -3, 2) gives 3.
float MaxAbs(const Vector3& v)
{
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// Projects `p` onto the line and clamps to the ends. For a segment from (0, 0, 0) to (4, 0, 0) and
// `p` at (6, 3, 0), t is 24 / 16 = 1.5, clamped to 1, which is the far end. A segment of zero
// length yields `a` without dividing by zero.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p)
{
    const Vector3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// The nearest entry of a ray into a sphere, or false (also when the ray starts inside).
bool RayEntersSphere(const Vector3& origin, const Vector3& direction, const Vector3& centre, float r,
                     float& distance)
{
    // With a unit direction the distance solves t * t + 2 * b * t + c = 0. A ray from (0, 0, -5)
    // along +z at a unit sphere around the origin has b = -5 and c = 24, so the root is of 1 and
    // the entry is at 5 - 1 = 4.
    const Vector3 offset = origin - centre;
    const float c = glm::dot(offset, offset) - r * r;
    if (c < 0.0f)
        return false;
    const float b = glm::dot(offset, direction);
    const float discriminant = b * b - c;
    // From outside, a positive `b` means that the ray is heading away from the centre; a negative
    // discriminant means that its line passes the sphere by.
    if (discriminant < 0.0f || b > 0.0f)
        return false;
    // The smaller root is the entry, the larger one would be the exit.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f)
        return false;
    distance = t;
    return true;
}
// The entry of a ray into the box from `low` to `high`, or false (also when the ray starts inside).
bool RayEntersBox(const Vector3& low, const Vector3& high, const Vector3& origin, const Vector3& direction,
                  float& distance, Vector3& normal)
{
    // Strict comparisons: an origin exactly on a face does not count as inside and can report an
    // entry at distance 0.
    const bool inside = glm::all(glm::greaterThan(origin, low)) && glm::all(glm::lessThan(origin, high));
    if (inside)
        return false;
    // Slab method: the entry is the latest of the near-plane crossings, the exit the earliest far one.
    float enter = -std::numeric_limits<float>::max();
    float leave = std::numeric_limits<float>::max();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis)
    {
        // A ray parallel to this pair of planes never crosses them, so it only has to lie between
        // them already. This also avoids dividing by a value near zero.
        if (std::fabs(direction[axis]) < 1e-12f)
        {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return false;
            continue;
        }
        float nearT = (low[axis] - origin[axis]) / direction[axis];
        float farT = (high[axis] - origin[axis]) / direction[axis];
        // A negative direction reaches the high plane first, so the two crossings change places.
        if (nearT > farT)
            std::swap(nearT, farT);
        if (nearT > enter)
        {
            // The axis is remembered because the face entered last is the one actually hit, and it
            // decides the normal.
            enter = nearT;
            enterAxis = axis;
        }
        leave = std::min(leave, farT);
    }
    // The ray leaves one pair of planes before entering another, so it is never between all of
    // them at once.
    if (enter > leave)
        return false;
    // No axis is recorded when every component of the direction is near zero, and a negative entry
    // lies behind the origin.
    if (enterAxis < 0 || enter < 0.0f)
        return false;
    distance = enter;
    normal = Vector3(0.0f);
    // Points against the ray. For a box from -1 to 1 and a ray from (-3, 0, 0) along +x, the
    // distance is 2 and the normal (-1, 0, 0).
    normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// The entry of a ray into the capsule around the segment from `a` to `b`, or false (also when the ray
// starts inside).
bool RayEntersCapsule(const Vector3& a, const Vector3& b, float r, const Vector3& origin,
                      const Vector3& direction, float& distance, Vector3& normal)
{
    if (glm::length(ClosestOnSegment(a, b, origin) - origin) < r)
        return false;  // starts inside
    // The capsule is its two end spheres and the cylinder between them: the nearest entry of the three.
    bool found = false;
    float best = 0.0f;
    for (const Vector3& end : {a, b})
    {
        float t = 0.0f;
        if (RayEntersSphere(origin, direction, end, r, t) && (!found || t < best))
        {
            best = t;
            found = true;
        }
    }
    const Vector3 axisVector = b - a;
    const float axisLength = glm::length(axisVector);
    if (axisLength > 0.0f)
    {
        const Vector3 axis = axisVector / axisLength;
        const Vector3 offset = origin - a;
        // Removing the parts along the axis reduces the cylinder to a circle in the plane across
        // it. `dPerp` is no longer of unit length, so `qa` must stay in the quadratic.
        const Vector3 dPerp = direction - axis * glm::dot(direction, axis);
        const Vector3 oPerp = offset - axis * glm::dot(offset, axis);
        const float qa = glm::dot(dPerp, dPerp);
        const float qb = glm::dot(oPerp, dPerp);
        const float qc = glm::dot(oPerp, oPerp) - r * r;
        const float discriminant = qb * qb - qa * qc;
        // With `qa` near zero the ray runs along the axis and can only enter through an end
        // sphere, which the loop above has covered.
        if (qa > 1e-12f && discriminant >= 0.0f)
        {
            const float t = (-qb - std::sqrt(discriminant)) / qa;
            // The quadratic describes an endless cylinder; only an entry between the two ends
            // counts. For a segment from (0, 0, 0) to (0, 4, 0), a radius of 1 and a ray from (-5,
            // 2, 0) along +x, t is 5 - 1 = 4 and `along` is 2, so it is accepted.
            const float along = glm::dot(offset + direction * t, axis);
            if (t >= 0.0f && along >= 0.0f && along <= axisLength && (!found || t < best))
            {
                best = t;
                found = true;
            }
        }
    }
    if (!found)
        return false;
    distance = best;
    const Vector3 point = origin + direction * best;
    // Measured from the nearest point of the segment, so one formula gives the normal for both the
    // side and the rounded ends. The upward fallback serves a radius of zero, where there is no
    // outward direction.
    const Vector3 out = point - ClosestOnSegment(a, b, point);
    const float length = glm::length(out);
    normal = length > 0.0f ? out / length : Vector3(0.0f, 1.0f, 0.0f);
    return true;
}

}  // namespace

Collider::Collider()
{
    // Paired with `Untrack` in the destructor, so that walks over the registry do not meet a
    // collider that is gone.
    Registry().Track(this);
}

Collider::~Collider()
{
    Registry().Untrack(this);
}

WalkOrderedList& Collider::Registry()
{
    // Created on first use, so a collider constructed early still finds it. The static is a
    // reference and runs no destructor of its own at exit, so colliders destroyed late can still
    // untrack themselves.
    static WalkOrderedList& registry = NewWalkOrderedList<Collider, &Collider::registrySlot>();
    return registry;
}

// The general answer, taken from the world box around the shape. It can report a touch in an empty
// corner of that box, which is why box, sphere and capsule override it. Exact contact counts as
// overlap.
bool Collider::OverlapsSphere(const Vector3& centre, float radius) const
{
    const Bounds bounds = GetBounds();
    const Vector3 closest = glm::clamp(centre, bounds.GetMin(), bounds.GetMax());
    return glm::length(closest - centre) <= radius;
}

// A ray is a ball of radius zero, so both kinds of query share the same path.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    return Cast(ray, 0.0f, hit, maxDistance);
}

bool Collider::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance) const
{
    // A negative or NaN radius is refused here, before it can reach `Cast`.
    return radius >= 0.0f && Cast(ray, radius, hit, maxDistance);
}

bool Collider::Cast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance) const
{
    const Transform* transform = GetTransform();
    const float length = glm::length(ray.GetDirection());
    // The negated comparisons also turn away NaN. An infinite `maxDistance` is allowed and means
    // no limit.
    if (!transform || !(length > 0.0f) || !(maxDistance >= 0.0f))
        return false;
    const Vector3 worldDirection = ray.GetDirection() / length;
    // Work in local space, where the shapes are simple; the local direction is re-normalised and the
    // found distance is carried back through the world point, so scale cannot skew it.
    const Vector3 localOrigin = transform->InverseTransformPoint(ray.origin);
    const Vector3 localAhead = transform->InverseTransformPoint(ray.origin + worldDirection);
    Vector3 localDirection = localAhead - localOrigin;
    // Local units per world unit along the ray. Under an even scale of 2 this is 0.5, so a ball of
    // world radius 1 is cast with a local radius of 0.5.
    const float localLength = glm::length(localDirection);
    // A transform that flattens the ray's direction leaves nothing to cast along.
    if (!(localLength > 0.0f))
        return false;
    localDirection /= localLength;
    // The ball's radius in local units (the game scales its colliders evenly).
    const float localRadius = radius * localLength;
    float localDistance = 0.0f;
    Vector3 localNormal(0.0f);
    if (!RaycastLocal(localOrigin, localDirection, localRadius, localDistance, localNormal))
        return false;
    // For a ray this is the hit itself, for a ball the position of its centre at first touch. A
    // local distance of 4 under an even scale of 2 comes out as a world distance of 8, so
    // `maxDistance` can only be compared after this step.
    const Vector3 centre = transform->TransformPoint(localOrigin + localDirection * localDistance);
    const float distance = glm::length(centre - ray.origin);
    if (distance > maxDistance)
        return false;
    const Vector3 normal = transform->TransformDirection(localNormal);
    const float normalLength = glm::length(normal);
    // `hit` is written only once all checks have passed, so a failed cast leaves the caller's
    // record as it was. The length test avoids dividing a vanished normal by zero.
    hit.normal = normalLength > 0.0f ? normal / normalLength : normal;
    // Steps back from the ball's centre to its surface, which gives the point of contact; with a
    // radius of zero nothing moves.
    hit.point = centre - hit.normal * radius;
    hit.distance = distance;
    // The query is const, but the hit record hands out a mutable collider.
    hit.collider = const_cast<Collider*>(this);
    return true;
}

// Without a transform the local box is returned as the world box. `Bounds` is given the full size
// there, while the helper below takes half extents. The absolute value accepts negative sizes.
Bounds BoxCollider::GetBounds() const
{
    const Transform* transform = GetTransform();
    if (!transform)
        return Bounds(center, size);
    return WorldBoundsOfLocalBox(*transform, center, glm::abs(size) * 0.5f);
}

bool BoxCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float radius, float& distance,
                               Vector3& normal) const
{
    const Vector3 extents = glm::abs(size) * 0.5f;
    const Vector3 low = center - extents;
    const Vector3 high = center + extents;
    if (!(radius > 0.0f))
        return RayEntersBox(low, high, origin, direction, distance, normal);
    // A ball meets the box where its centre enters the box rounded by the radius: the box grown along
    // each axis in turn, and a capsule along each of the twelve edges.
    bool found = false;
    // Keeps the nearest of the candidates. `distance` is compared only after a first hit has set
    // it, so its value on entry does not matter.
    const auto keep = [&](bool hit, float t, const Vector3& n)
    {
        if (hit && (!found || t < distance))
        {
            found = true;
            distance = t;
            normal = n;
        }
    };
    // Growing one axis at a time moves the flat faces out without squaring off the edges, which
    // the capsules below round instead.
    for (int axis = 0; axis < 3; ++axis)
    {
        Vector3 grow(0.0f);
        grow[axis] = radius;
        float t = 0.0f;
        Vector3 n(0.0f);
        const bool hit = RayEntersBox(low - grow, high + grow, origin, direction, t, n);
        keep(hit, t, n);
    }
    for (int axis = 0; axis < 3; ++axis)
    {
        for (int corner = 0; corner < 4; ++corner)
        {
            // Builds the edge that runs along `axis`, with the bits of `corner` choosing the side
            // on the other two axes. For axis 0 and corner 2 it goes from (low.x, low.y, high.z)
            // to (high.x, low.y, high.z).
            Vector3 a = low;
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            a[u] = corner & 1 ? high[u] : low[u];
            a[v] = corner & 2 ? high[v] : low[v];
            Vector3 b = a;
            b[axis] = high[axis];
            float t = 0.0f;
            Vector3 n(0.0f);
            const bool hit = RayEntersCapsule(a, b, radius, origin, direction, t, n);
            keep(hit, t, n);
        }
    }
    return found;
}

Bounds SphereCollider::GetBounds() const
{
    const float r = std::fabs(radius);
    const Transform* transform = GetTransform();
    if (!transform)
        return Bounds(center, Vector3(2.0f * r));
    // Encloses the sphere's local cube, so a rotated sphere gets a larger box than it strictly
    // needs.
    return WorldBoundsOfLocalBox(*transform, center, Vector3(r));
}

bool SphereCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float radius,
                                  float& distance, Vector3& normal) const
{
    float t = 0.0f;
    // A ball touches the sphere when their centres are a sum of radii apart, so the ball shrinks
    // to a ray and the sphere grows. Radii 1 and 0.5 give a ray against a sphere of 1.5.
    if (!RayEntersSphere(origin, direction, center, std::fabs(this->radius) + radius, t))
        return false;
    distance = t;
    const Vector3 surface = origin + direction * t - center;
    const float length = glm::length(surface);
    normal = length > 0.0f ? surface / length : Vector3(0.0f, 1.0f, 0.0f);
    return true;
}

// Clamps in local space, where the box is aligned with the axes, but measures in world space,
// where the radius is given. A centre inside the box clamps to itself and overlaps at distance 0.
bool BoxCollider::OverlapsSphere(const Vector3& centre, float radius) const
{
    const Transform* transform = GetTransform();
    if (!transform)
        return Collider::OverlapsSphere(centre, radius);
    const Vector3 extents = glm::abs(size) * 0.5f;
    const Vector3 local = transform->InverseTransformPoint(centre);
    const Vector3 closest = transform->TransformPoint(glm::clamp(local, center - extents, center + extents));
    return glm::length(closest - centre) <= radius;
}

bool SphereCollider::OverlapsSphere(const Vector3& centre, float radius) const
{
    const Transform* transform = GetTransform();
    if (!transform)
        return Collider::OverlapsSphere(centre, radius);
    // The sphere stays round under an uneven scale and takes the largest factor: radius 0.5 under
    // a scale of (1, 2, 1) becomes 1.
    const float worldRadius = std::fabs(this->radius) * MaxAbs(transform->GetLossyScale());
    return glm::length(transform->TransformPoint(center) - centre) <= worldRadius + radius;
}

// The line between the centres of the two end caps, in local space. `height` includes the caps: a
// height of 2 with radius 0.5 gives ends 0.5 either side of the centre. A height below twice the
// radius puts both ends at the centre, which makes the capsule a sphere.
void CapsuleCollider::GetSegment(Vector3& a, Vector3& b) const
{
    const float r = std::fabs(radius);
    const float half = std::max(0.0f, std::fabs(height) * 0.5f - r);
    Vector3 axis(0.0f);
    // 0, 1 and 2 select x, y and z; the clamp keeps other values from indexing outside the vector.
    axis[std::clamp(direction, 0, 2)] = 1.0f;
    a = center - axis * half;
    b = center + axis * half;
}

Bounds CapsuleCollider::GetBounds() const
{
    Vector3 a;
    Vector3 b;
    GetSegment(a, b);
    const float r = std::fabs(radius);
    // Half the segment plus a radius on each axis: a height of 2 and radius 0.5 along y gives
    // (0.5, 1, 0.5).
    const Vector3 extents = glm::abs(b - a) * 0.5f + Vector3(r);
    const Transform* transform = GetTransform();
    if (!transform)
        return Bounds(center, extents * 2.0f);
    return WorldBoundsOfLocalBox(*transform, center, extents);
}

bool CapsuleCollider::OverlapsSphere(const Vector3& centre, float radius) const
{
    const Transform* transform = GetTransform();
    if (!transform)
        return Collider::OverlapsSphere(centre, radius);
    Vector3 a;
    Vector3 b;
    GetSegment(a, b);
    // The ends are placed in the world first, so the distance is measured in world units. The
    // radius takes the largest scale factor, as for the sphere.
    const Vector3 worldA = transform->TransformPoint(a);
    const Vector3 worldB = transform->TransformPoint(b);
    const float worldRadius = std::fabs(this->radius) * MaxAbs(transform->GetLossyScale());
    return glm::length(ClosestOnSegment(worldA, worldB, centre) - centre) <= worldRadius + radius;
}

bool CapsuleCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float radius,
                                   float& distance, Vector3& normal) const
{
    Vector3 a;
    Vector3 b;
    GetSegment(a, b);
    // Widening the capsule by the ball's radius lets a plain ray stand in for the ball's centre.
    return RayEntersCapsule(a, b, std::fabs(this->radius) + radius, origin, direction, distance, normal);
}

// Goes through every vertex on each call, which gives a tight box but costs time on large meshes.
// Without vertices the result is a box of zero size at the transform's position.
Bounds MeshCollider::GetBounds() const
{
    const Mesh* mesh = sharedMesh.Get();
    const Transform* transform = GetTransform();
    if (!mesh || mesh->vertices.empty())
        return Bounds(transform ? transform->GetPosition() : Vector3(0.0f), Vector3(0.0f));
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(-std::numeric_limits<float>::max());
    for (const Vector3& vertex : mesh->vertices)
    {
        const Vector3 world = transform ? transform->TransformPoint(vertex) : vertex;
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    Bounds bounds;
    bounds.SetMinMax(low, high);
    return bounds;
}

bool MeshCollider::OverlapsSphere(const Vector3& centre, float radius) const
{
    // Tested against the mesh's world box, not its triangles. The check for a mesh comes first
    // because a collider without one still has bounds, a single point that a ball could touch.
    return sharedMesh.Get() && Collider::OverlapsSphere(centre, radius);
}

bool MeshCollider::RaycastLocal(const Vector3& origin, const Vector3& direction, float radius,
                                float& distance, Vector3& normal) const
{
    const Mesh* mesh = sharedMesh.Get();
    // Without vertices the box below would keep its inverted start values.
    if (!mesh || mesh->vertices.empty())
        return false;
    if (radius > 0.0f)
    {
        // A ball against the triangles is answered by the box around them grown by its radius: it may
        // report a touch slightly early near the corners, never a miss.
        Vector3 low(std::numeric_limits<float>::max());
        Vector3 high(-std::numeric_limits<float>::max());
        for (const Vector3& vertex : mesh->vertices)
        {
            low = glm::min(low, vertex);
            high = glm::max(high, vertex);
        }
        return RayEntersBox(low - Vector3(radius), high + Vector3(radius), origin, direction, distance,
                            normal);
    }
    bool found = false;
    ForEachTriangle(
        *mesh,
        [&](const Vector3& p0, const Vector3& p1, const Vector3& p2)
        {
            // Moller-Trumbore: the hit's barycentric coordinates and distance in one go.
            const Vector3 e1 = p1 - p0;
            const Vector3 e2 = p2 - p0;
            const Vector3 p = glm::cross(direction, e2);
            const float det = glm::dot(e1, p);
            // Near zero the ray runs parallel to the triangle or the triangle has no area. Only
            // the size is tested, not the sign, so triangles are hit from both sides.
            if (std::fabs(det) < 1e-12f)
                return;
            const Vector3 s = origin - p0;
            const float u = glm::dot(s, p) / det;
            const Vector3 q = glm::cross(s, e1);
            const float w = glm::dot(direction, q) / det;
            const float t = glm::dot(e2, q) / det;
            // `u` and `w` place the hit within the triangle, and a negative `t` lies behind the
            // origin. For (0, 0, 0), (1, 0, 0), (0, 1, 0) and a ray from (0.25, 0.25, -2) along
            // +z, both are 0.25 and `t` is 2. At equal distances the first triangle found stays.
            if (u < 0.0f || u > 1.0f || w < 0.0f || u + w > 1.0f || t < 0.0f || (found && t >= distance))
                return;
            found = true;
            distance = t;
            const Vector3 face = glm::normalize(glm::cross(e1, e2));
            // Turned to face the ray, so the winding order does not affect the normal: in the
            // example (0, 0, 1) becomes (0, 0, -1).
            normal = glm::dot(face, direction) > 0.0f ? -face : face;
        });
    return found;
}

}  // namespace engine
