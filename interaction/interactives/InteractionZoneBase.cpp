#include "interaction/interactives/InteractionZoneBase.h"

#include "foundation/behaviours/EventExtensions.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void InteractionZoneBase::UpdateProximity()
{
    StageTimeObjectController* old = activatingController.Get();
    StageTimeObjectController* activating = nullptr;
    temp_nearestController.reset();
    GetControllersInZone_FAST(activating, temp_nearestController);
    activatingController.Reset(activating);

    InteractiveObject* target = targetObject.Get();
    StageTimeObjectController* nearby =
        temp_nearestController ? temp_nearestController->first.Get() : nullptr;
    const bool interactive = nearby && target && target->IsInteractable(nearby);
    SetNearestController(temp_nearestController, interactive);

    if (activating && target && target->WillAutoActivateForController(activating))
    {
        // Nothing is offered: the object is used at once, once per arrival. A failed use is tried again
        // on the next update.
        if (activating != lastAutoActivatedBy.Get() && ActivateOnTarget(activating))
            lastAutoActivatedBy.Reset(activating);
    }
    else if (!activating)
    {
        if (old)
            DoEndInteractive(old);
        // While the object is busy with the automatic use nobody may use it, so the controller that
        // started it seems to have gone; it has not left, and must not set the object off again when
        // the use ends.
        if (!target || !target->isInteracting())
            lastAutoActivatedBy.Reset();
    }
    else if (activating != old)
    {
        // A direct change from one controller to another offers the object to the new one without
        // ending the offer to the old.
        DoBecomeInteractive(activating);
    }
}

StageTimeObjectController* InteractionZoneBase::nearestController() const
{
    return _nearestController ? _nearestController->first.Get() : nullptr;
}

bool InteractionZoneBase::IsInteractive() const
{
    InteractiveObject* target = targetObject.Get();
    StageTimeObjectController* activating = activatingController.Get();
    return target && activating && IsActiveAndEnabled() && target->IsInteractable(activating);
}

void InteractionZoneBase::ClearSelection()
{
    StageTimeObjectController* activating = activatingController.Get();
    if (!activating)
    {
        activatingController.Reset();
        return;
    }
    activatingController.Reset();
    DoEndInteractive(activating);
}

void InteractionZoneBase::DoBecomeInteractive(StageTimeObjectController* controller)
{
    if (InteractiveObject* target = targetObject.Get())
        target->BecomeInteractive(controller);
    EventExtensions::CallSafe(OnBecomeInteractive, this, activatingController.Get());
}

void InteractionZoneBase::DoEndInteractive(StageTimeObjectController* controller)
{
    EventExtensions::CallSafe(OnEndedInteractive, this, controller);
    if (InteractiveObject* target = targetObject.Get())
        target->EndInteractive(controller);
}

bool InteractionZoneBase::ActivateOnTarget(StageTimeObjectController* controller)
{
    InteractiveObject* target = targetObject.Get();
    if (!controller || !target || target->isInteracting())
        return false;
    return target->Interact(activatingController.Get());
}

void InteractionZoneBase::SetNearestController(const std::optional<NearbyController>& record,
                                               bool interactive)
{
    if (record == _nearestController && interactive == wasInteractable)
        return;
    InteractiveObject* target = targetObject.Get();
    if (_nearestController)
    {
        const bool left = !record || record->first.Get() != _nearestController->first.Get() ||
                          (wasInteractable && !interactive);
        StageTimeObjectController* previous = _nearestController->first.Get();
        if (left && target && previous)
            target->ControllerExitedNearby(previous);
    }
    wasInteractable = interactive;
    _nearestController = record;
    if (record && target)
    {
        if (StageTimeObjectController* controller = record->first.Get())
            target->ControllerEnteredNearby(controller, record->second, interactive);
    }
}

}  // namespace holms
