/*
 * Reads a marker's selectable behind a null check, so callers may pass an absent marker.
 */
#include "flow/map/HolmRefUtils.h"

#include "flow/map/HolmReferenceObject.h"
#include "flow/map/SelectableInteractiveObject.h"

namespace holms
{
SelectableInteractiveObject* HolmRefUtils::GetSelectable(const HolmReferenceObject* marker)
{
    return marker ? marker->selectable.Get() : nullptr;
}

}  // namespace holms
