#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WalkOrderedList.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Mesh.h"

namespace engine
{
class Collider;

struct RaycastHit
{
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

/// A physics volume on a scene object, placed by its transform. It answers the queries the game asks of
/// one collider (its world bounds, a ray cast, an overlap with a sphere); the physics world
/// (`Physics::Simulate`) gives it its solid shape.
class Collider : public Component
{
public:
    /// Every collider is in `Registry()` while it exists.
    Collider();
    ~Collider() override;

    /// Every collider that exists, and those of loaded scenes in walk order (the trigger step and the
    /// physics world read them there instead of walking the scenes).
    static WalkOrderedList& Registry();

    /// The world-space axis-aligned box around the volume.
    virtual Bounds GetBounds() const = 0;

    /// The first point where the ray enters the volume within `maxDistance`. A ray that starts inside
    /// the volume reports nothing: only surfaces crossed from outside count. `ray.direction` need not
    /// be unit length; distances are along the normalised direction.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    /// As `Raycast` for a ball of `radius` moving along the ray: the distance its centre travels before it
    /// touches the volume, and the touched point. A ball that already touches at the start reports nothing.
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance) const;
    /// True when some point of the volume lies within `radius` of the world point `centre`.
    virtual bool OverlapsSphere(const Vector3& centre, float radius) const;

    template <class V>
    void Fields(V& v)
    {
        v("enabled", enabled);
        v("isTrigger", isTrigger);
        v("sharedMaterial", sharedMaterial);
    }

    bool enabled = true;
    bool isTrigger = false;
    /// The surface kind; none for the default surface.
    Ref<PhysicMaterial> sharedMaterial;

protected:
    /// As `Raycast`, on a ray in the collider's local space (unit direction there), for a ball of
    /// `radius` (0: a ray), with the entry point's local distance; false when it starts inside or misses.
    virtual bool RaycastLocal(const Vector3& origin, const Vector3& direction, float radius, float& distance,
                              Vector3& normal) const = 0;

private:
    bool Cast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance) const;

    WalkOrderedList::Slot registrySlot;
};

/// A box of `size` around `center`, in the object's local space (rotated and scaled with it).
class BoxCollider : public Collider
{
public:
    Bounds GetBounds() const override;
    bool OverlapsSphere(const Vector3& centre, float radius) const override;

    template <class V>
    void Fields(V& v)
    {
        Collider::Fields(v);
        v("center", center);
        v("size", size);
    }

    Vector3 center{0.0f};
    Vector3 size{1.0f};

protected:
    bool RaycastLocal(const Vector3& origin, const Vector3& direction, float radius, float& distance,
                      Vector3& normal) const override;
};

/// A sphere of `radius` around `center`, in the object's local space. Non-uniform scale stretches it
/// into an ellipsoid (the game never scales its spheres unevenly).
class SphereCollider : public Collider
{
public:
    Bounds GetBounds() const override;
    bool OverlapsSphere(const Vector3& centre, float radius) const override;

    template <class V>
    void Fields(V& v)
    {
        Collider::Fields(v);
        v("center", center);
        v("radius", radius);
    }

    Vector3 center{0.0f};
    float radius = 0.5f;

protected:
    bool RaycastLocal(const Vector3& origin, const Vector3& direction, float radius, float& distance,
                      Vector3& normal) const override;
};

/// A capsule of total `height` (end to end, at least twice the radius) along the local axis `direction`
/// (0 X, 1 Y, 2 Z), around `center`.
class CapsuleCollider : public Collider
{
public:
    Bounds GetBounds() const override;
    bool OverlapsSphere(const Vector3& centre, float radius) const override;
    /// The two centres of the end spheres, in local space.
    void GetSegment(Vector3& a, Vector3& b) const;

    template <class V>
    void Fields(V& v)
    {
        Collider::Fields(v);
        v("center", center);
        v("radius", radius);
        v("height", height);
        v("direction", direction);
    }

    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int32_t direction = 1;

protected:
    bool RaycastLocal(const Vector3& origin, const Vector3& direction, float radius, float& distance,
                      Vector3& normal) const override;
};

/// The triangles of a mesh, in the object's local space. A moving body takes a `convex` mesh as the
/// hull around its vertices; a still one takes the triangles as they are. Ray casts hit either face.
class MeshCollider : public Collider
{
public:
    Bounds GetBounds() const override;
    bool OverlapsSphere(const Vector3& centre, float radius) const override;

    template <class V>
    void Fields(V& v)
    {
        Collider::Fields(v);
        v("sharedMesh", sharedMesh);
        v("convex", convex);
    }

    /// Not owned; none for a collider without a shape.
    Ref<Mesh> sharedMesh;
    bool convex = false;

protected:
    bool RaycastLocal(const Vector3& origin, const Vector3& direction, float radius, float& distance,
                      Vector3& normal) const override;
};

}  // namespace engine
