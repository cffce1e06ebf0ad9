/*
 * Passes fire both ways between an igniter and a lantern: a lit igniter lights an empty lantern,
 * and a lit lantern lights a dark igniter. The offer and the use both branch on isLit, so a change
 * to one branch must be matched in the other.
 */
#include "interaction/beacons/InteractiveIgniter.h"

#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
void InteractiveIgniter::Start()
{
    // This goes through Light, so the event is raised during Start. A listener added later must
    // read IsLit for itself.
    if (startsLit)
        Light();
}

bool InteractiveIgniter::WillAutoActivateForController(StageTimeObjectController* controller)
{
    // The base answer is false once lit, so relighting a lantern is not offered as an automatic
    // use.
    return InteractiveIgnitable::WillAutoActivateForController(controller);
}

bool InteractiveIgniter::InternalIsInteractable(StageTimeObjectController* controller)
{
    const LanternHolder* holder = HolderOf(controller);
    if (!holder || !holder->HasLantern())
        return false;
    // Offered only when exactly one of the two is lit: lit igniter with empty lantern, or dark
    // igniter with lit lantern.
    return isLit ? !holder->HasLight() : holder->HasLight();
}

bool InteractiveIgniter::DoInteract(StageTimeObjectController* controller)
{
    LanternHolder* holder = HolderOf(controller);
    if (!holder)
        return false;
    Lantern* lantern = holder->lantern.Get();
    if (isLit)
    {
        // A use offered a moment ago may arrive after the lantern was lit: it is only lit when empty.
        if (lantern && holder->CanTakeElement())
            lantern->Light();
    }
    else if (holder->HasLight())
    {
        Light();
    }
    return true;
}

}  // namespace holms
