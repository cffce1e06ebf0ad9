/*
 * Start hooks one handler to both events of each source that resolves, and that handler recounts
 * all sources and pushes the result to the target. Because nothing is counted incrementally, a
 * repeated or out-of-order event cannot skew the result. OnDestroy walks the same list to unhook,
 * so the list has to resolve to the same sources as it did in Start.
 */
#include "interaction/triggers/MultiActivatedObject.h"

#include "engine/log/Log.h"

namespace holms
{
void MultiActivatedObject::Start()
{
    for (const ActivatedSceneObject& source : sceneObjectsToWatch)
    {
        if (IActivated* activated = source.activated())
        {
            activated->GetOnActivated().Add(this, &MultiActivatedObject::UpdateActivationState);
            activated->GetOnDeactivated().Add(this, &MultiActivatedObject::UpdateActivationState);
        }
    }
    subscribed = true;
    // Sources that are already on raise no event for it, so the target gets its first value here.
    UpdateActivationState();
}

void MultiActivatedObject::OnDestroy()
{
    // An object destroyed before its Start has no handlers to take off.
    if (!subscribed)
        return;
    for (const ActivatedSceneObject& source : sceneObjectsToWatch)
    {
        if (IActivated* activated = source.activated())
        {
            activated->GetOnActivated().Remove(this, &MultiActivatedObject::UpdateActivationState);
            activated->GetOnDeactivated().Remove(this, &MultiActivatedObject::UpdateActivationState);
        }
    }
    subscribed = false;
}

void MultiActivatedObject::UpdateActivationState()
{
    IActivated* target = targetSceneObject.activated();
    if (!target)
    {
        if (!reportedMissingTarget)
        {
            reportedMissingTarget = true;
            engine::LogError("MultiActivatedObject has no activation target", this);
        }
        return;
    }
    // Inequality of two bools acts as a conditional not: a combination of true with invertResult
    // set gives true != true, so the target is switched off.
    target->SetIsActivated(IsActivated() != invertResult);
}

bool MultiActivatedObject::IsActivated() const
{
    int on = 0;
    int off = 0;
    for (const ActivatedSceneObject& source : sceneObjectsToWatch)
    {
        if (const IActivated* activated = source.activated())
            ++(activated->isActivated() ? on : off);
    }
    // With two sources on and one off, ANY gives true while ONLY_ONE and ALL give false.
    switch (combineMethod)
    {
        case Method::ANY:
            return on > 0;
        case Method::ONLY_ONE:
            return on == 1;
        case Method::ALL:
        default:
            return off == 0;
    }
}

}  // namespace holms
