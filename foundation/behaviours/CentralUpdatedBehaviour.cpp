/*
 * Ties central registration to the enabled state. Both callbacks choose the list by asking
 * updateType, so a changed answer at disable would leave the old entry registered.
 */
#include "foundation/behaviours/CentralUpdatedBehaviour.h"

#include "foundation/behaviours/CentralUpdateManager.h"

namespace holms
{
void CentralUpdatedBehaviour::OnEnable()
{
    if (updateType() == UpdateType::LateUpdate)
        CentralUpdateManager::AddToLateUpdate(this);
    else
        CentralUpdateManager::AddToUpdate(this);
}

void CentralUpdatedBehaviour::OnDisable()
{
    if (updateType() == UpdateType::LateUpdate)
        CentralUpdateManager::RemoveFromLateUpdate(this);
    else
        CentralUpdateManager::RemoveFromUpdate(this);
}

}  // namespace holms
