/*
 * Turns a vine update into blocking: the area is blocked when `vinesActive` equals
 * `blocksByDefault`.
 */
#include "interaction/LightPhobicControlArea.h"

#include "interaction/LightPhobicBlocking.h"

namespace holms
{
void LightPhobicControlArea::OnVinesUpdated(bool vinesActive)
{
    LightPhobicBlocking::Apply(vinesActive == blocksByDefault, blockers, activateWhenBlocked,
                               &deactivateWhenBlocked);
}

}  // namespace holms
