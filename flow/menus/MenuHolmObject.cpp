/*
 * Tracks whether a level's spot on a menu is active, announcing each change and setting its line
 * to match.
 */
#include "flow/menus/MenuHolmObject.h"

#include "flow/levels/HolmData.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
void MenuHolmObject::isActivated(bool value)
{
    if (value == _isActivated)
        return;
    // Stored before the event, so listeners that query the spot see the new value.
    _isActivated = value;
    EventExtensions::CallSafe(value ? OnActivated : OnDeactivated);
    if (ScreenSpaceLines* line = lines.Get())
        line->lerpMaterialValue = value ? 1.0f : 0.0f;
}

void MenuHolmObject::Awake()
{
    if (!lines)
        lines = GetComponentInChildren<ScreenSpaceLines>(true);
}

}  // namespace holms
