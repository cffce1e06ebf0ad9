/*
 * Fills in a mimic's missing target outside play, looking the attachment point up by name and
 * accepting it only within reach of this object's parent.
 */
#include "interaction/physics/AutoAttachBoatRope.h"

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stagetime/animation/MimicTransform.h"

namespace holms
{
void AutoAttachBoatRope::EditorEnable()
{
    if (engine::Application::IsPlaying())
        return;
    if (!transformMimic.Get())
        transformMimic = GetComponent<MimicTransform>();
    MimicTransform* mimic = transformMimic.Get();
    // A target that is already set is kept, so enabling again never replaces an existing hook-up.
    if (!mimic || mimic->target.Get())
        return;
    engine::GameObject* point = engine::GameObject::Find(RopeName);
    const engine::Transform* parent = GetTransform()->GetParent();
    if (!point || !parent)
        return;
    if (glm::length(point->GetTransform()->GetPosition() - parent->GetPosition()) <= maxDistance)
        mimic->target = point->GetTransform();
}

}  // namespace holms
