#include "stagetime/StageTimeTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/DisableBeforeStartTime.h"

namespace holms
{
void RegisterStageTimeTypes()
{
    REGISTER_COMPONENT(DisableBeforeStartTime);
}

}  // namespace holms
