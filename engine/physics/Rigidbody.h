#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/WalkOrderedList.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"

namespace engine
{
/// How a push on a body is measured: a force (newtons, over the step) or an acceleration (mass ignored),
/// or, at once, an impulse (newton seconds) or a change of velocity (mass ignored).
enum class ForceMode
{
    Force = 0,
    Acceleration = 5,
    Impulse = 1,
    VelocityChange = 2,
};

enum class RigidbodyInterpolation
{
    None = 0,
    Interpolate = 1,
    Extrapolate = 2,
};

enum class CollisionDetectionMode
{
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

ENUM_NAMES(ForceMode, Force, Acceleration, Impulse, VelocityChange)
ENUM_NAMES(RigidbodyInterpolation, None, Interpolate, Extrapolate)
ENUM_NAMES(CollisionDetectionMode, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative)

/// A body that the physics world moves (`Physics::Simulate`). It is made of the enabled, non-trigger
/// colliders on its object and on children that have no body of their own, and it turns about its
/// object's origin. Between steps the object's transform is the truth: moving it by hand places the
/// body there at the next step. Forces and velocity changes asked between steps are applied, in the order
/// asked, at the start of the next step.
class Rigidbody : public Component
{
public:
    /// Every body is in `Registry()` while it exists.
    Rigidbody();
    ~Rigidbody() override;

    /// Bodies that exist anywhere (in scenes or not): while there are none, the world has nothing to do.
    static int GetLiveCount() { return static_cast<int>(Registry().Every().size()); }
    /// Every body that exists, and those of loaded scenes in walk order (the physics world's step reads
    /// them there instead of walking the scenes).
    static WalkOrderedList& Registry();

    /// Moves the body's colliders (each as its world box) along `direction` up to `maxDistance` and
    /// reports the first other live collider they would touch, with the distance travelled; false when
    /// none. A collider already touching counts at distance 0. Colliders of the body itself are ignored.
    bool SweepTest(const Vector3& direction, RaycastHit& hit, float maxDistance) const;

    /// World units per second.
    Vector3 GetVelocity() const { return velocity; }
    void SetVelocity(const Vector3& value);
    /// Radians per second about the world axes.
    Vector3 GetAngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(const Vector3& value);

    /// A push through the body's centre (its object's origin).
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// A push at a world point: it also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// World axes; the same modes as forces.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A blast at `explosionPosition` reaching `explosionRadius` (0: any distance): its strength falls
    /// linearly with the distance to the body's centre; the point it acts on is lowered by
    /// `upwardsModifier` so the blast also lifts. Nothing happens to a body outside the radius.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    /// True once the world has let the body come to rest (it stops moving until something wakes it).
    bool IsSleeping() const { return sleeping; }
    /// Puts the body to rest at the next step (its velocities become 0).
    void Sleep();
    void WakeUp();

    /// One push asked between steps.
    struct PendingPush
    {
        Vector3 amount{0.0f};
        Vector3 position{0.0f};
        ForceMode mode = ForceMode::Force;
        bool atPosition = false;
        bool torque = false;
    };
    /// The pushes waiting for the next step, in the order asked (the world empties the list).
    std::vector<PendingPush>& GetPendingPushes() { return pending; }

    template <class V>
    void Fields(V& v)
    {
        v("mass", mass);
        v("drag", drag);
        v("angularDrag", angularDrag);
        v("isKinematic", isKinematic);
        v("useGravity", useGravity);
        v("interpolation", interpolation);
        v("collisionDetectionMode", collisionDetectionMode);
        v("detectCollisions", detectCollisions);
    }

    /// Kilograms; values not above 0 count as a tiny mass.
    float mass = 1.0f;
    /// Linear damping per second: each step the velocity is divided by (1 + drag × step).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    /// Moved only by its transform; pushes others but is not pushed.
    bool isKinematic = false;
    bool useGravity = true;
    /// Kept for the game to set; the world steps at a fixed rate and places objects at the step's pose.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    /// Off: the body passes through everything (and everything through it).
    bool detectCollisions = true;

    // World bookkeeping (set by the world after each step; the flags tell it what was asked between).
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};
    bool sleeping = false;
    bool velocityAsked = false;
    bool angularVelocityAsked = false;
    int8_t sleepAsked = 0;  // 1 sleep, -1 wake

private:
    std::vector<PendingPush> pending;
    WalkOrderedList::Slot registrySlot;
};

}  // namespace engine
