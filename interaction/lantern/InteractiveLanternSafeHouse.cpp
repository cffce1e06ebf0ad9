/*
 * Hands the lantern between a character and a stand. The direction is not stored: it follows from
 * who carries the lantern at the time of the call, and it also picks the put-down or pick-up lerp.
 */
#include "interaction/lantern/InteractiveLanternSafeHouse.h"

#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
void InteractiveLanternSafeHouse::Start()
{
    OnCharacterInteractedWithObject.Add(this, &InteractiveLanternSafeHouse::OnInteracted);
}

bool InteractiveLanternSafeHouse::IsInteractable(StageTimeObjectController*,
                                                 LanternHolder* otherLanternHolder)
{
    return Lantern::CanTransfer(otherLanternHolder, lanternHolder.Get());
}

bool InteractiveLanternSafeHouse::DoInteract(StageTimeObjectController*, LanternHolder* otherLanternHolder)
{
    TransferLantern(otherLanternHolder);
    return true;
}

void InteractiveLanternSafeHouse::TransferLantern(LanternHolder* hero)
{
    const bool putDown = hero && hero->HasLantern();
    // The lerp settings live on the lantern, so it must be found on whichever side carries it. A
    // null `hero` counts as carrying nothing; the stand is then the source, and the transfer below
    // does nothing for want of a receiver.
    LanternHolder* carrier = putDown ? hero : lanternHolder.Get();
    const Lantern* carried = carrier ? carrier->lantern.Get() : nullptr;
    if (carried)
        TransferLantern(hero, putDown ? carried->heroPutDownLantern : carried->heroPickUpLantern);
}

void InteractiveLanternSafeHouse::TransferLantern(LanternHolder* hero,
                                                  const MimicTransform::LerpSettings& customLerp)
{
    LanternHolder* stand = lanternHolder.Get();
    if (hero && hero->HasLantern())
        Lantern::TransferFromTo(hero, stand, customLerp);
    else
        Lantern::TransferFromTo(stand, hero, customLerp);
}

}  // namespace holms
