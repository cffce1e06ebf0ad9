/*
 * Stores an activation flag and announces real changes only; the flag is set first, so listeners
 * read the new value.
 */
#include "flow/MenuHolmObject.h"

#include "flow/HolmData.h"
#include "foundation/EventExtensions.h"

namespace holms
{
void MenuHolmObject::isActivated(bool value)
{
    if (value == _isActivated)
        return;
    _isActivated = value;
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
}

}  // namespace holms
