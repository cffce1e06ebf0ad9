/*
 * Turns the engine's enable and disable callbacks into the activated and deactivated events.
 */
#include "foundation/activation/ActivatedBehaviour.h"

#include "foundation/behaviours/EventExtensions.h"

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
