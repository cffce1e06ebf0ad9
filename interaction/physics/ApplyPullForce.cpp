/*
 * Adds a force equal to the offset to the target times the strength: 3 units at strength 5 give
 * 15, and coinciding positions give none.
 */
#include "interaction/physics/ApplyPullForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace holms
{
void ApplyPullForce::Update()
{
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    engine::GameObject* target = attractedTo.Get();
    if (!body || !target)
        return;
    body->AddForce(strengthOfAttraction *
                   (target->GetTransform()->GetPosition() - GetTransform()->GetPosition()));
}

}  // namespace holms
