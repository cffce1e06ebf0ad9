/*
 * Sweeps each listed body along the configured directions and collects the first contact found for
 * each, without changing the component's own lists.
 */
#include "interaction/physics/TestRigidBodiesInEditor.h"

#include "engine/core/Transform.h"

namespace holms
{
std::vector<std::pair<engine::Rigidbody*, engine::Collider*>> TestRigidBodiesInEditor::GetAllCollisionPairs()
    const
{
    std::vector<std::pair<engine::Rigidbody*, engine::Collider*>> pairs;
    const engine::Transform* frame = GetTransform();
    for (const engine::Ref<engine::Rigidbody>& entry : bodies)
    {
        engine::Rigidbody* body = entry.Get();
        if (!body)
            continue;
        for (const engine::Vector3& local : directions)
        {
            // Directions turn with this component's transform, not with the body's; without a
            // transform they count as world directions.
            const engine::Vector3 world = frame ? frame->TransformDirection(local) : local;
            engine::RaycastHit hit;
            if (body->SweepTest(world, hit, maxDistance))
            {
                pairs.emplace_back(body, hit.collider);
                // One pair per listed body is enough, so the order of `directions` decides which
                // contact is reported.
                break;
            }
        }
    }
    return pairs;
}

}  // namespace holms
