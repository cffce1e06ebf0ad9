/*
 * Turns the component's enabling and disabling into events, so listeners can follow its state
 * without polling.
 */
#include "interaction/ActivatedBehaviour.h"

#include "foundation/EventExtensions.h"

namespace holms
{
void ActivatedBehaviour::OnEnable()
{
    EventExtensions::CallSafe(OnActivated);
}

void ActivatedBehaviour::OnDisable()
{
    EventExtensions::CallSafe(OnDeactivated);
}

}  // namespace holms
