/*
 * Stores the activated flag and raises OnActivated or OnDeactivated only on a real change; the
 * flag is already updated when listeners run.
 */
#include "interaction/SimpleInteractiveObject.h"

#include "foundation/EventExtensions.h"

namespace holms
{
void SimpleInteractiveObject::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    _isActivated = value;
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
}

}  // namespace holms
