/*
 * Reads another control's vine state on each update and passes the resulting block on through
 * LightPhobicBlocking.
 */
#include "interaction/lightphobic/LightPhobicBlockControl.h"

#include "interaction/lightphobic/LightPhobicBlocking.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"

namespace holms
{
void LightPhobicBlockControl::Update()
{
    const LightPhobicVisualControl* control = visualController.Get();
    if (!control)
        return;
    // Equality picks the sense: with blocksByDefault false it blocks while the vines are inactive,
    // with true while they are active.
    LightPhobicBlocking::Apply(control->VinesAreActive() == blocksByDefault, blockers, activateWhenBlocked,
                               nullptr, blockArea.Get());
}

bool LightPhobicBlockControl::VinesAreActive() const
{
    const LightPhobicVisualControl* control = visualController.Get();
    return IsActiveAndEnabled() && control && control->VinesAreActive();
}

}  // namespace holms
