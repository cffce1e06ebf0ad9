#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicMaterial.h"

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

/// A physics volume on a scene object, placed by its transform. This stand-in answers the queries the
/// game asks of one collider (its world bounds and a ray cast against it); there is no simulation.
class Collider : public Component
{
public:
    /// The world-space axis-aligned box around the volume.
    virtual Bounds GetBounds() const = 0;

    /// The first point where the ray enters the volume within `maxDistance`. A ray that starts inside
    /// the volume reports nothing: only surfaces crossed from outside count. `ray.direction` need not
    /// be unit length; distances are along the normalised direction.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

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
    /// As `Raycast`, on a ray in the collider's local space (unit direction there), with the entry
    /// point's local distance; false when the ray starts inside or misses.
    virtual bool RaycastLocal(const Vector3& origin, const Vector3& direction, float& distance,
                              Vector3& normal) const = 0;
};

/// A box of `size` around `center`, in the object's local space (rotated and scaled with it).
class BoxCollider : public Collider
{
public:
    Bounds GetBounds() const override;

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
    bool RaycastLocal(const Vector3& origin, const Vector3& direction, float& distance,
                      Vector3& normal) const override;
};

/// A sphere of `radius` around `center`, in the object's local space. Non-uniform scale stretches it
/// into an ellipsoid (the game never scales its spheres unevenly).
class SphereCollider : public Collider
{
public:
    Bounds GetBounds() const override;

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
    bool RaycastLocal(const Vector3& origin, const Vector3& direction, float& distance,
                      Vector3& normal) const override;
};

}  // namespace engine
