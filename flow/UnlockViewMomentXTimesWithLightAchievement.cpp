/*
 * Allows the unlock only while a controller exists, holds a lantern and that lantern is lit; a
 * missing link means no.
 */
#include "flow/UnlockViewMomentXTimesWithLightAchievement.h"

#include "interaction/Lantern.h"
#include "interaction/LanternController.h"

namespace holms
{
bool UnlockViewMomentXTimesWithLightAchievement::IsUnlockingAllowed() const
{
    const LanternController* controller = LanternController::instance();
    const Lantern* lantern = controller ? controller->lantern.Get() : nullptr;
    return lantern && lantern->isLit();
}

}  // namespace holms
