/*
 * Records what the game asks of a body between physics steps and answers sweep queries on the
 * spot. Velocities, pushes and sleep requests only change fields here; `World::SyncBodies` hands
 * them to Bullet at the next step and clears the requests, and `World::WriteBack` then refreshes
 * the velocities. `SweepTest` needs no step: it reads the colliders' current boxes and casts a ray
 * for each pair.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WalkOrderedListOf.h"

namespace engine
{
namespace
{
// Where a ray from `origin` along the unit `direction` first meets the box; false when it misses.
// An origin inside the box meets it at 0.
bool EntryDistance(const Bounds& box, const Vector3& origin, const Vector3& direction, float& distance)
{
    // Starting at 0 rather than at minus infinity ignores a box behind the origin and gives 0 for
    // an origin inside.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    const Vector3 low = box.GetMin();
    const Vector3 high = box.GetMax();
    for (int axis = 0; axis < 3; ++axis)
    {
        // Nearly parallel to this pair of faces: dividing would blow up, so the origin must
        // already lie between them.
        if (std::abs(direction[axis]) < 1e-12f)
        {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return false;
            continue;
        }
        float near = (low[axis] - origin[axis]) / direction[axis];
        float far = (high[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the high face first. From 6 along -1, a box from 2 to 4 gives
        // near 4 and far 2, swapped to 2 and 4.
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // The ray left one pair of faces before entering another, so it is never inside all three
        // at once.
        if (enter > leave)
            return false;
    }
    distance = enter;
    return true;
}

bool IsLive(const Collider* collider)
{
    const GameObject* object = collider ? collider->GetGameObject() : nullptr;
    return object && collider->enabled && object->GetActiveInHierarchy();
}
}  // namespace

Rigidbody::Rigidbody()
{
    Registry().Track(this);
}

Rigidbody::~Rigidbody()
{
    Registry().Untrack(this);
}

WalkOrderedList& Rigidbody::Registry()
{
    static WalkOrderedList& registry = NewWalkOrderedList<Rigidbody, &Rigidbody::registrySlot>();
    return registry;
}

bool Rigidbody::SweepTest(const Vector3& direction, RaycastHit& hit, float maxDistance) const
{
    const float length = glm::length(direction);
    const GameObject* own = GetGameObject();
    // Written as negated comparisons so that a NaN length or distance is refused too.
    if (!own || !(length > 0.0f) || !(maxDistance >= 0.0f))
        return false;
    // Only the direction counts, not its length: `maxDistance` stays in world units.
    const Vector3 unit = direction / length;
    const std::vector<Collider*> parts = own->GetComponentsInChildren<Collider>();
    bool found = false;
    for (Collider* other : ActiveInWalkOrder<Collider>(Collider::Registry()))
    {
        if (!IsLive(other) || std::find(parts.begin(), parts.end(), other) != parts.end())
            continue;
        const Bounds target = other->GetBounds();
        for (const Collider* part : parts)
        {
            if (!IsLive(part))
                continue;
            const Bounds moving = part->GetBounds();
            // The moving box against the other grown by it: a ray from the moving box's centre.
            const Bounds grown(target.center, (target.extents + moving.extents) * 2.0f);
            // With half sizes 1 and 0.5 and centres 5 apart along the sweep, the grown box reaches
            // 1.5 from its centre and is entered at 3.5. The strict comparison below keeps the
            // first collider found on a tie.
            float distance = 0.0f;
            if (EntryDistance(grown, moving.center, unit, distance) && distance <= maxDistance &&
                (!found || distance < hit.distance))
            {
                found = true;
                hit.distance = distance;
                hit.collider = other;
                // The point is where the moving box's centre stands at the touch, and the normal
                // is the sweep reversed, not a face of the other box.
                hit.point = moving.center + unit * distance;
                hit.normal = -unit;
            }
        }
    }
    return found;
}

void Rigidbody::SetVelocity(const Vector3& value)
{
    velocity = value;
    // The flag is what makes the world take the value over; without it the next write-back would
    // replace it with the solver's. The world sets it before applying pending pushes, whichever
    // was asked first.
    velocityAsked = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& value)
{
    angularVelocity = value;
    angularVelocityAsked = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    // The position is unused while `atPosition` is false: the world then pushes with no arm, so
    // the body does not turn.
    pending.push_back({force, Vector3(0.0f), mode, false, false});
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    pending.push_back({force, position, mode, true, false});
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode)
{
    pending.push_back({torque, Vector3(0.0f), mode, false, true});
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode)
{
    const Transform* transform = GetTransform();
    if (!transform)
        return;
    const Vector3 centre = transform->GetPosition();
    // The blast acts as if it came from below its centre by the modifier, which tilts the push upwards.
    const Vector3 origin = explosionPosition - Vector3(0.0f, upwardsModifier, 0.0f);
    const Vector3 away = centre - origin;
    // Strength goes by the distance to the real blast centre, only the direction by the lowered
    // one. At 3 to the side with a modifier of 4, the push points along (0.6, 0.8, 0).
    const float distance = glm::length(centre - explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius)
        return;
    // At distance 4 of radius 10 the factor is 0.6. The return above keeps it from going negative.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    const float length = glm::length(away);
    // A body exactly at the lowered origin has no direction away from it and is pushed straight
    // up.
    const Vector3 direction = length > 0.0f ? away / length : Vector3(0.0f, 1.0f, 0.0f);
    pending.push_back({direction * (explosionForce * falloff), centre, mode, false, false});
}

void Rigidbody::Sleep()
{
    // One field holds both requests, so the last call before the step wins. The world reads it
    // after velocities and pushes, so sleeping overrides them.
    sleepAsked = 1;
}

void Rigidbody::WakeUp()
{
    sleepAsked = -1;
}

}  // namespace engine
