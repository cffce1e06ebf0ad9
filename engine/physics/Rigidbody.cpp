#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"

namespace engine
{
namespace
{
// Where a ray from `origin` along the unit `direction` first meets the box; false when it misses.
// An origin inside the box meets it at 0.
bool EntryDistance(const Bounds& box, const Vector3& origin, const Vector3& direction, float& distance)
{
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    const Vector3 low = box.GetMin();
    const Vector3 high = box.GetMax();
    for (int axis = 0; axis < 3; ++axis)
    {
        if (std::abs(direction[axis]) < 1e-12f)
        {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return false;
            continue;
        }
        float near = (low[axis] - origin[axis]) / direction[axis];
        float far = (high[axis] - origin[axis]) / direction[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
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

bool Rigidbody::SweepTest(const Vector3& direction, RaycastHit& hit, float maxDistance) const
{
    const float length = glm::length(direction);
    const GameObject* own = GetGameObject();
    if (!own || !(length > 0.0f) || !(maxDistance >= 0.0f))
        return false;
    const Vector3 unit = direction / length;
    const std::vector<Collider*> parts = own->GetComponentsInChildren<Collider>();
    bool found = false;
    for (Collider* other : FindObjectsOfType<Collider>())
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
            float distance = 0.0f;
            if (EntryDistance(grown, moving.center, unit, distance) && distance <= maxDistance &&
                (!found || distance < hit.distance))
            {
                found = true;
                hit.distance = distance;
                hit.collider = other;
                hit.point = moving.center + unit * distance;
                hit.normal = -unit;
            }
        }
    }
    return found;
}

}  // namespace engine
