/*
 * Sets a target each frame from the control area's vine state, directly with `onByDefault` and
 * inverted without it.
 */
#include "interaction/lightphobic/LightPhobicBranchToggle.h"

#include "interaction/lightphobic/LightPhobicControlArea.h"

namespace holms
{
void LightPhobicBranchToggle::Update()
{
    if (control && sceneObjectToToggle.activated())
        sceneObjectToToggle.SetIsActivated(IsBranchActive());
}

bool LightPhobicBranchToggle::IsBranchActive() const
{
    const LightPhobicControlArea* area = control.Get();
    return (area && area->VinesAreActive()) == onByDefault;
}

}  // namespace holms
