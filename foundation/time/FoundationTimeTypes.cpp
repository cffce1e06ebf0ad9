/*
 * Enters one component, the time block registry, through the engine's registration macro.
 */
#include "foundation/time/FoundationTimeTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/time/StageTimeBlockers.h"

namespace holms
{
void RegisterFoundationTimeTypes()
{
    REGISTER_COMPONENT(StageTimeBlockers);
}

}  // namespace holms
