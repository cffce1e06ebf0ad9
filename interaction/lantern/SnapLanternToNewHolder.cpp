/*
 * Turns an activation value into a hand-over between two stands. A change is stored and announced
 * before the move, so handlers run while the lantern is still on its old stand.
 */
#include "interaction/lantern/SnapLanternToNewHolder.h"

#include "foundation/behaviours/EventExtensions.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
void SnapLanternToNewHolder::SetIsActivated(bool value)
{
    if (value != _isActivated)
    {
        _isActivated = value;
        EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
    }
    SwapHolders(_isActivated);
}

void SnapLanternToNewHolder::SwapHolders(bool activated)
{
    InteractiveLanternSafeHouse* source = activated ? HolderMain.Get() : HolderAlt.Get();
    InteractiveLanternSafeHouse* destination = activated ? HolderAlt.Get() : HolderMain.Get();
    LanternHolder* from = source ? source->GetLanternHolder() : nullptr;
    // With true the source is HolderMain; if the lantern already hangs on HolderAlt, the source is
    // empty and the call ends here.
    if (!from || !from->HasLantern() || !destination)
        return;
    // Reaches the trails through the carried lantern, so it has to run before the transfer.
    from->ClearLanternTrails();
    if (doCustomLerp)
        source->TransferLantern(destination->GetLanternHolder(), customLerp);
    else
        source->TransferLantern(destination->GetLanternHolder());
}

}  // namespace holms
