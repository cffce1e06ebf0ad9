/*
 * Mirrors an interactive object's events onto animator parameters. Start resolves the object and
 * adds four handlers, and OnDestroy takes the same four off the object remembered in `subscribed`.
 * A state change refreshes the two state bools at once, while a use or an interact moment goes
 * through Trigger, which refreshes them, waits out the delay, fires and refreshes again. Proximity
 * events take their own path and split one weight between a usable and an unusable pair of
 * parameters.
 */
#include "interaction/interactives/InteractiveObjectAnimation.h"

#include "engine/core/GameObject.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void InteractiveObjectAnimation::Start()
{
    // A reference that is already set wins; an empty one falls back to the component on the same
    // game object. If that finds nothing either, no handler is added.
    if (!interactable)
        interactable.Reset(GetGameObject()->GetComponent<InteractiveObject>());
    InteractiveObject* object = interactable.Get();
    if (!object)
        return;
    object->OnInteractiveStateChanged.Add(this, &InteractiveObjectAnimation::OnStateChanged);
    object->OnInteractedWithObject.Add(this, &InteractiveObjectAnimation::OnUsed);
    object->OnCharacterInteractedWithObject.Add(this, &InteractiveObjectAnimation::OnInteractMoment);
    object->OnCharacterProximityChange.Add(this, &InteractiveObjectAnimation::OnProximity);
    // OnDestroy removes the handlers from this object, so they come off the right one even if the
    // public `interactable` is reassigned later.
    subscribed.Reset(object);
    // Gives the animator its starting state without waiting for the first event.
    SetBools();
}

void InteractiveObjectAnimation::OnDestroy()
{
    InteractiveObject* object = subscribed.Get();
    if (!object)
        return;
    object->OnInteractiveStateChanged.Remove(this, &InteractiveObjectAnimation::OnStateChanged);
    object->OnInteractedWithObject.Remove(this, &InteractiveObjectAnimation::OnUsed);
    object->OnCharacterInteractedWithObject.Remove(this, &InteractiveObjectAnimation::OnInteractMoment);
    object->OnCharacterProximityChange.Remove(this, &InteractiveObjectAnimation::OnProximity);
}

void InteractiveObjectAnimation::SetBools()
{
    const InteractiveObject* object = interactable.Get();
    if (!object)
        return;
    AnimationUtils::SafeSetBool(animator, boolIsInteractive, object->isInteractive());
    AnimationUtils::SafeSetBool(animator, boolIsPressed, object->isInteracting());
}

void InteractiveObjectAnimation::Trigger(int32_t trigger, float delay)
{
    SetBools();
    // The bools above are refreshed even when there is no trigger to fire.
    if (trigger == 0)
        return;
    TaskRunner::DoAfterDelay(this, delay,
                             [this, trigger]
                             {
                                 AnimationUtils::SafeSetTrigger(animator, trigger);
                                 // The object's state may have changed during the delay, so it is
                                 // read again.
                                 SetBools();
                             });
}

void InteractiveObjectAnimation::OnStateChanged(InteractiveObject*, StageTimeObjectController*)
{
    SetBools();
}

void InteractiveObjectAnimation::OnUsed(InteractiveObject*, StageTimeObjectController*)
{
    Trigger(triggerOnActivated, onActivatedDelay);
}

void InteractiveObjectAnimation::OnInteractMoment(InteractiveObject*, StageTimeObjectController*)
{
    Trigger(triggerOnInteract, onInteractDelay);
}

void InteractiveObjectAnimation::OnProximity(InteractiveObject*, StageTimeObjectController*, float weight,
                                             bool interactive)
{
    // The whole weight goes to one side and the other gets 0: a weight of 0.5 gives usable 0.5 and
    // unusable 0 when interactive, and 0 and 0.5 when not.
    const float usable = interactive ? weight : 0.0f;
    const float unusable = weight - usable;
    AnimationUtils::SafeSetBool(animator, boolCharacterIsNear, usable > 0.0f);
    // A weight of 0 still writes the low end of the range: with the default range, 0 is animated
    // as 1 and 1 as 4.
    AnimationUtils::SafeSetFloat(animator, floatProximityWeight, proximityWeightRange.GetValue(usable));
    AnimationUtils::SafeSetBool(animator, boolUninteractiveCharacterIsNear, unusable > 0.0f);
    AnimationUtils::SafeSetFloat(animator, floatUninteractiveProximityWeight,
                                 proximityWeightRange.GetValue(unusable));
}

}  // namespace holms
