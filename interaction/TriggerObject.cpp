/*
 * Holds the trigger's activated flag and raises the matching event after each real change.
 */
#include "interaction/TriggerObject.h"

#include "foundation/EventExtensions.h"

namespace holms
{
void TriggerObject::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    _isActivated = value;
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
}

}  // namespace holms
