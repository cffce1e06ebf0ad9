/*
 * Each update picks a state from the ordered pairs and writes it to the animator; without an
 * animator, nothing is evaluated.
 */
#include "interaction/triggers/TriggerAnimatorIfSceneObjectIsOn.h"

namespace holms
{
void TriggerAnimatorIfSceneObjectIsOn::Update()
{
    if (SimpleStageTimeStateAnimator* stateAnimator = animator.Get())
        stateAnimator->playingState = ChosenState();
}

int32_t TriggerAnimatorIfSceneObjectIsOn::ChosenState() const
{
    // List order is priority: an earlier active pair hides later ones.
    for (const StatePair& pair : states)
    {
        const engine::GameObject* object = pair.whichObject.Get();
        if (object && object->GetActiveInHierarchy())
            return pair.animState;
    }
    return defaultState;
}

}  // namespace holms
