#include "flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "flow/GlobalGameSettings.h"

namespace holms
{
void RegisterFlowTypes()
{
    REGISTER_DATA_ASSET(GlobalGameSettings);
}

}  // namespace holms
