/*
 * Turns each vine update of the base control into blocking, which is on while `vinesActive` equals
 * `blocksByDefault`.
 */
#include "interaction/lightphobic/LightPhobicControlArea.h"

#include "interaction/lightphobic/LightPhobicBlocking.h"

namespace holms
{
void LightPhobicControlArea::OnVinesUpdated(bool vinesActive)
{
    SceneGatedVolume* area = blockArea.Get();
    LightPhobicBlocking::Apply(vinesActive == blocksByDefault, blockers, activateWhenBlocked,
                               &deactivateWhenBlocked, area);
    if (!area || !blocksByDefault)
        return;
    // Copied again at each update, so a changed squish time reaches the gates.
    if (const TriggerObject* trigger = area->triggerObject.Get())
        area->blockOffset = trigger->blockerSquishTime;
}

}  // namespace holms
