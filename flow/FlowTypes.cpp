#include "flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "flow/ActManager.h"
#include "flow/DisableInDemoMode.h"
#include "flow/GameStateManager.h"
#include "flow/GlobalGameSettings.h"

namespace holms
{
void RegisterFlowTypes()
{
    REGISTER_COMPONENT(ActManager);
    REGISTER_COMPONENT(GameStateManager);
    REGISTER_DATA_ASSET(GlobalGameSettings);
    REGISTER_COMPONENT(DisableInDemoMode);
}

}  // namespace holms
