/*
 * Lights the controller's lantern on request; without a controller or a lantern, or with one
 * already lit, nothing happens.
 */
#include "interaction/LightLanternFromAnimation.h"

#include "interaction/Lantern.h"
#include "interaction/LanternController.h"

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
