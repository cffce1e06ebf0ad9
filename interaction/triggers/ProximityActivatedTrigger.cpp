/*
 * Start gathers the lights once and Update then polls them every frame, writing the outcome to
 * each entry of the gated volume. Lit state and position are read afresh on each poll, so lights
 * may move, ignite or go out, but one created after Start is not in the lists. Entries whose
 * object is gone are skipped.
 */
#include "interaction/triggers/ProximityActivatedTrigger.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"

namespace holms
{
namespace
{
bool Within(const engine::Transform* light, const engine::Vector3& centre, float radiusSquared)
{
    if (!light)
        return false;
    const engine::Vector3 offset = light->GetPosition() - centre;
    // Comparing squares avoids a square root: with radius 3, an offset of (2, 2, 0) gives 8 < 9
    // and is near. The comparison is strict, so a light exactly at the radius is not near and a
    // radius of 0 matches nothing.
    return glm::dot(offset, offset) < radiusSquared;
}
}  // namespace

void ProximityActivatedTrigger::Start()
{
    ignitables.clear();
    for (InteractiveIgnitable* ignitable : engine::FindObjectsOfType<InteractiveIgnitable>())
        ignitables.emplace_back(ignitable);
    lanterns.clear();
    for (Lantern* lantern : engine::FindObjectsOfType<Lantern>())
        lanterns.emplace_back(lantern);
}

bool ProximityActivatedTrigger::IsLightNear() const
{
    const engine::Vector3 centre = GetTransform()->GetPosition();
    const float radiusSquared = radius * radius;
    for (const engine::Ref<Lantern>& entry : lanterns)
    {
        const Lantern* lantern = entry.Get();
        if (lantern && lantern->IsLit() && Within(lantern->transform(), centre, radiusSquared))
            return true;
    }
    for (const engine::Ref<InteractiveIgnitable>& entry : ignitables)
    {
        const InteractiveIgnitable* ignitable = entry.Get();
        if (ignitable && ignitable->IsLit() && Within(ignitable->GetTransform(), centre, radiusSquared))
            return true;
    }
    return false;
}

void ProximityActivatedTrigger::Update()
{
    SceneGatedVolume* gated = gatedVolume.Get();
    if (!gated)
        return;
    // Without light nearby, the default gives false != false and opens the gates, while
    // blockedByProximity gives false != true and closes them.
    const bool blocked = IsLightNear() != blockedByProximity;
    for (SceneGatedVolume::GatedVolume& entry : gated->gatedVolumes)
        entry.SetIsBlocking(blocked);
}

}  // namespace holms
