/*
 * Lets a lit lantern light an object once. The offer and the use both look up the controller's
 * lantern holder and test its light, and a successful use goes through Light, which sets the state
 * and tells the listeners. Nothing here puts the object out again.
 */
#include "interaction/beacons/InteractiveIgnitable.h"

#include "foundation/behaviours/EventExtensions.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
bool InteractiveIgnitable::WillAutoActivateForController(StageTimeObjectController*)
{
    // The controller is not looked at here; whether it carries a light is left to
    // InternalIsInteractable.
    return willAutoLightSelf && !isLit;
}

bool InteractiveIgnitable::InternalIsInteractable(StageTimeObjectController* controller)
{
    const LanternHolder* holder = HolderOf(controller);
    return !isLit && holder && holder->HasLight();
}

bool InteractiveIgnitable::DoInteract(StageTimeObjectController* controller)
{
    const LanternHolder* holder = HolderOf(controller);
    // The conditions are tested again at the moment of use, so a stale offer returns false and
    // raises no event.
    if (isLit || !holder || !holder->HasLight())
        return false;
    Light();
    return true;
}

void InteractiveIgnitable::Light()
{
    // Set before the event, so a listener that reads IsLit sees the new state.
    isLit = true;
    EventExtensions::CallSafe(OnIgniterChanged);
}

LanternHolder* InteractiveIgnitable::HolderOf(StageTimeObjectController* controller)
{
    return controller && controller->IsLanternHolder() ? controller->GetLanternHolder() : nullptr;
}

}  // namespace holms
