/*
 * Takes the glob out of a visiting holder's lantern and draws it into the vacuum. While open it
 * activates without a button press, and DoInteract announces the absorption, optionally takes over
 * the camera and then starts the flight.
 */
#include "interaction/elementals/InteractiveVacuum.h"

#include "foundation/behaviours/EventExtensions.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
bool InteractiveVacuum::WillAutoActivateForController(StageTimeObjectController*)
{
    return IsOpen();
}

bool InteractiveVacuum::IsInteractable(StageTimeObjectController*, LanternHolder* holder)
{
    return IsOpen() && holder && holder->HasLight();
}

bool InteractiveVacuum::DoInteract(StageTimeObjectController*, LanternHolder* holder)
{
    const ElementalContainer* slot = holder ? holder->elementContainer() : nullptr;
    Elemental* glob = slot ? slot->GetElement() : nullptr;
    if (!glob)
        return false;
    // Raised before the transfer, so listeners run while the lantern's slot still holds the glob.
    EventExtensions::CallSafe(OnLightAbsorbed);
    if (doCameraFocusOnInteraction)
        focusCameraOnInteraction.TakeOverHolmCameraAndInput();
    glob->TransferToVacuum(this);
    return true;
}

void InteractiveVacuum::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    // Stored first, so listeners that ask for the state get the new one.
    _isActivated = value;
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
}

}  // namespace holms
