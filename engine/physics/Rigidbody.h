#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"

namespace engine
{
/// A body that physics would move. The stand-in does not simulate: it holds the body's settings and
/// answers sweep tests. A body is made of the colliders on its object and its children.
class Rigidbody : public Component
{
public:
    /// Moves the body's colliders (each as its world box) along `direction` up to `maxDistance` and
    /// reports the first other live collider they would touch, with the distance travelled; false when
    /// none. A collider already touching counts at distance 0. Colliders of the body itself are ignored.
    bool SweepTest(const Vector3& direction, RaycastHit& hit, float maxDistance) const;

    template <class V>
    void Fields(V& v)
    {
        v("mass", mass);
        v("isKinematic", isKinematic);
        v("useGravity", useGravity);
    }

    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
};

}  // namespace engine
