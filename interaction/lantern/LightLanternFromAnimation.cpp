/*
 * Finds the level's lantern through the LanternController singleton and not through a holder, so
 * the lookup works whoever carries it.
 */
#include "interaction/lantern/LightLanternFromAnimation.h"

#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"

namespace holms
{
void LightLanternFromAnimation::LightLantern()
{
    LanternController* controller = LanternController::instance();
    Lantern* lantern = controller ? controller->lantern.Get() : nullptr;
    if (lantern && !lantern->IsLit())
        lantern->Light();
}

}  // namespace holms
