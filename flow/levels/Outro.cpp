/*
 * Raises the static outro event once at scene start, passing the configured ending to its
 * listeners.
 */
#include "flow/levels/Outro.h"

#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
void Outro::Start()
{
    EventExtensions::CallSafe(OnOutroStarted, outroType);
}

}  // namespace holms
