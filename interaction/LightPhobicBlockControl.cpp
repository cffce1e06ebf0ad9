/*
 * Polls another control for the state of its vines every frame and drives the blockers from the
 * answer.
 */
#include "interaction/LightPhobicBlockControl.h"

#include "interaction/LightPhobicBlocking.h"
#include "interaction/LightPhobicVisualControl.h"

namespace holms
{
void LightPhobicBlockControl::Update()
{
    const LightPhobicVisualControl* control = visualController.Get();
    if (!control)
        return;
    // The comparison makes `blocksByDefault` choose the sense: true blocks while the vines are
    // active, false while they are not.
    LightPhobicBlocking::Apply(control->VinesAreActive() == blocksByDefault, blockers, activateWhenBlocked,
                               nullptr, blockArea.Get());
}

bool LightPhobicBlockControl::VinesAreActive() const
{
    const LightPhobicVisualControl* control = visualController.Get();
    return IsActiveAndEnabled() && control && control->VinesAreActive();
}

}  // namespace holms
