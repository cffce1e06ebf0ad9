/*
 * Forwards the static resolve event to one animator as a trigger, from `Awake` until `OnDestroy`.
 */
#include "flow/constellation/TriggerAnimationOnSnapshotResolve.h"

#include "engine/core/GameObject.h"
#include "flow/constellation/SnapshotInteractiveObject.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void TriggerAnimationOnSnapshotResolve::Awake()
{
    if (!animator)
        animator = GetGameObject()->GetComponent<engine::Animator>();
    SnapshotInteractiveObject::OnTriggeredSnapshotResolve.Add(this,
                                                              &TriggerAnimationOnSnapshotResolve::OnResolve);
    subscribed = true;
}

void TriggerAnimationOnSnapshotResolve::OnDestroy()
{
    // The event is static and outlives this component, so the handler has to be taken off here.
    // The flag pairs the removal with an `Awake` that ran and makes a second call harmless.
    if (subscribed)
        SnapshotInteractiveObject::OnTriggeredSnapshotResolve.Remove(
            this, &TriggerAnimationOnSnapshotResolve::OnResolve);
    subscribed = false;
}

void TriggerAnimationOnSnapshotResolve::OnResolve()
{
    AnimationUtils::SafeSetTrigger(animator, resolveTrigger);
}

}  // namespace holms
