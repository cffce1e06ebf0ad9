/*
 * Tests whether a controller's spline object stands inside the trigger's collider and, if so,
 * leaves the decision and the action to the subclass through its two virtual methods.
 */
#include "interaction/triggers/CharacterTriggerObject.h"

#include "engine/core/Transform.h"
#include "foundation/scene/SceneObjectQueries.h"
#include "splines/SplineObject.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
bool CharacterTriggerObject::RunRealtimeCheck(StageTimeObjectController* controller)
{
    const engine::Collider* collider = collisionCollider.Get();
    const SplineObject* splineObject = controller ? controller->splineObject() : nullptr;
    if (!collider || !splineObject)
        return false;
    if (!SceneObjectUtils::IsPositionInsideCollider(*collider, splineObject->GetTransform()->GetPosition()))
        return false;
    // The short circuit keeps the action from running on a controller the kind refuses, so a false
    // result can mean a refusal as well as an action that returned false.
    return CanTriggerOnTarget(controller) && TriggerOnTarget(controller);
}

LanternHolder* CharacterTriggerObject::HolderOf(StageTimeObjectController* controller)
{
    return controller && controller->IsLanternHolder() ? controller->GetLanternHolder() : nullptr;
}

}  // namespace holms
