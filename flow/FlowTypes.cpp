/*
 * Gathers the component registrations of this folder and its sub-folders behind one call. The list
 * is kept by hand: a new sub-folder's registration function has to be included and called here, as
 * nothing in this function discovers it.
 */
#include "flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "flow/GameStateManager.h"
#include "flow/achievements/FlowAchievementsTypes.h"
#include "flow/constellation/FlowConstellationTypes.h"
#include "flow/controls/FlowControlsTypes.h"
#include "flow/fsm/FlowFsmTypes.h"
#include "flow/levels/FlowLevelsTypes.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/map/FlowMapTypes.h"
#include "flow/menus/FlowMenusTypes.h"
#include "flow/scenes/FlowScenesTypes.h"

namespace holms
{
void RegisterFlowTypes()
{
    REGISTER_COMPONENT(GameStateManager);
    RegisterFlowAchievementsTypes();
    RegisterFlowConstellationTypes();
    RegisterFlowControlsTypes();
    RegisterFlowFsmTypes();
    RegisterFlowLevelsTypes();
    RegisterFlowMapTypes();
    RegisterFlowMenusTypes();
    RegisterFlowScenesTypes();
}

}  // namespace holms
