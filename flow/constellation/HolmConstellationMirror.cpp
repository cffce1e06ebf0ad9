/*
 * Copies the constellation's position and rotation onto this object once; later moves are not
 * followed, and without a constellation the object keeps its own pose.
 */
#include "flow/constellation/HolmConstellationMirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/constellation/HolmConstellation.h"

namespace holms
{
void HolmConstellationMirror::Start()
{
    const HolmConstellation* constellation = HolmConstellation::instance();
    if (!constellation)
        return;
    const engine::Transform* from = constellation->GetGameObject()->GetTransform();
    GetGameObject()->GetTransform()->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
}

}  // namespace holms
