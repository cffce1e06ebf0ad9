/*
 * Converts between world space and the zone's local space through its transform, so moving,
 * rotating or scaling that transform reshapes the zone.
 */
#include "interaction/elementals/ElementalHoverZone.h"

#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace holms
{
engine::Vector3 ElementalHoverZone::MapUnitSquareToArea(const engine::Vector3& offset) const
{
    return GetTransform()->TransformPoint(offset);
}

engine::Vector3 ElementalHoverZone::GetRandomPointInside() const
{
    return MapUnitSquareToArea(engine::Random::InsideUnitSphere());
}

bool ElementalHoverZone::Contains(const engine::Vector3& point) const
{
    // Comparing squared length avoids a root: local (0.5, 0.5, 0.5) gives 0.75 and is inside, (1,
    // 0, 0) gives 1 and is not.
    const engine::Vector3 local = GetTransform()->InverseTransformPoint(point);
    return glm::dot(local, local) < 1.0f;
}

}  // namespace holms
