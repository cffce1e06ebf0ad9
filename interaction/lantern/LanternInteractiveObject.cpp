/*
 * Narrows controller-based interaction calls down to the controller's lantern holder and leaves
 * the test and the action to the overloads of the derived kinds. The nearby notifications go to
 * the base class first and then keep this object in or out of the holder's near list.
 */
#include "interaction/lantern/LanternInteractiveObject.h"

#include "interaction/lantern/LanternHolder.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
bool LanternInteractiveObject::InternalIsInteractable(StageTimeObjectController* controller)
{
    LanternHolder* holder = HolderOf(controller);
    // The null check comes first, so the derived kind's test gets a real holder.
    return holder && IsInteractable(controller, holder);
}

bool LanternInteractiveObject::DoInteract(StageTimeObjectController* controller)
{
    if (!IsInteractable(controller))
        return false;
    return DoInteract(controller, HolderOf(controller));
}

void LanternInteractiveObject::ControllerExitedNearby(StageTimeObjectController* controller)
{
    InteractiveObject::ControllerExitedNearby(controller);
    if (LanternHolder* holder = HolderOf(controller))
        holder->ClearNearInteractable(this);
}

void LanternInteractiveObject::ControllerEnteredNearby(StageTimeObjectController* controller, float weight,
                                                       bool interactive)
{
    InteractiveObject::ControllerEnteredNearby(controller, weight, interactive);
    LanternHolder* holder = HolderOf(controller);
    if (!holder)
        return;
    // Near but not usable counts as absent: an object that stops being interactive also stops
    // setting the mood.
    if (interactive)
        holder->SetNearInteractable(this, weight);
    else
        holder->ClearNearInteractable(this);
}

LanternHolder* LanternInteractiveObject::HolderOf(StageTimeObjectController* controller)
{
    return controller && controller->IsLanternHolder() ? controller->GetLanternHolder() : nullptr;
}

}  // namespace holms
