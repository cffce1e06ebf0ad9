/*
 * Narrows the base class's counting to moments when the lantern is lit, asking the controller
 * afresh on each call; a missing controller or lantern counts as unlit.
 */
#include "flow/achievements/UnlockViewMomentXTimesWithLightAchievement.h"

#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"

namespace holms
{
bool UnlockViewMomentXTimesWithLightAchievement::IsUnlockingAllowed() const
{
    const LanternController* controller = LanternController::instance();
    const Lantern* lantern = controller ? controller->lantern.Get() : nullptr;
    return lantern && lantern->isLit();
}

}  // namespace holms
