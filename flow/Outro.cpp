/*
 * Announces its outro type when the component starts; GameStateManager answers with Cine_Outro.
 */
#include "flow/Outro.h"

#include "foundation/EventExtensions.h"

namespace holms
{
void Outro::Start()
{
    EventExtensions::CallSafe(OnOutroStarted, outroType);
}

}  // namespace holms
