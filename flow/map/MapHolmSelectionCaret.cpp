/*
 * Moves the caret in two stages: the static selection event records a target point, and Update
 * eases the transform towards it each frame. Until the first selection arrives, the caret stays
 * where it was placed.
 */
#include "flow/map/MapHolmSelectionCaret.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "flow/map/HolmReferenceObject.h"

namespace holms
{
void MapHolmSelectionCaret::Start()
{
    HolmReferenceObject::OnBecameInteractable.Add(this, &MapHolmSelectionCaret::OnSelected);
}

void MapHolmSelectionCaret::OnDestroy()
{
    HolmReferenceObject::OnBecameInteractable.Remove(this, &MapHolmSelectionCaret::OnSelected);
}

void MapHolmSelectionCaret::OnSelected(HolmReferenceObject* holm)
{
    if (!holm)
        return;
    // The position is sampled once per selection, so later movement of the marker is not followed.
    targetPosition = holm->GetTransform()->GetPosition() + offset;
    hasTarget = true;
}

void MapHolmSelectionCaret::Update()
{
    if (!hasTarget)
        return;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 position = transform->GetPosition();
    const float dt = engine::Time::GetDeltaTime();
    engine::Vector3 next;
    // Each axis is damped on its own, so lerpMaxSpeed limits each axis and not the combined speed.
    // velocity carries over between frames and must not be reset mid-glide.
    next.x = engine::Mathf::SmoothDamp(position.x, targetPosition.x, velocity.x, lerpTime, lerpMaxSpeed, dt);
    next.y = engine::Mathf::SmoothDamp(position.y, targetPosition.y, velocity.y, lerpTime, lerpMaxSpeed, dt);
    next.z = engine::Mathf::SmoothDamp(position.z, targetPosition.z, velocity.z, lerpTime, lerpMaxSpeed, dt);
    transform->SetPosition(next);
}

}  // namespace holms
