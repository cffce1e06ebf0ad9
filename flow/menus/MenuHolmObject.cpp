#include "flow/menus/MenuHolmObject.h"

#include "flow/levels/HolmData.h"
#include "foundation/behaviours/EventExtensions.h"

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
