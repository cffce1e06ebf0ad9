#include "flow/FlowTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/fsm/FsmTypes.h"
#include "flow/ActManager.h"
#include "flow/ActivateInAct.h"
#include "flow/DisableInDemoMode.h"
#include "flow/DisableStateMachineInAct.h"
#include "flow/EnableSceneObjectInAct.h"
#include "flow/GameStateManager.h"
#include "flow/GlobalGameSettings.h"
#include "flow/IntroSceneAnimationControl.h"
#include "flow/Outro.h"

namespace holms
{
void RegisterFlowTypes()
{
    // The level logic of every scene runs on the state machines.
    engine::RegisterFsmTypes();
    REGISTER_COMPONENT(ActManager);
    REGISTER_COMPONENT(GameStateManager);
    REGISTER_DATA_ASSET(GlobalGameSettings);
    REGISTER_COMPONENT(DisableInDemoMode);
    REGISTER_COMPONENT(ActivateInAct);
    REGISTER_COMPONENT(EnableSceneObjectInAct);
    REGISTER_COMPONENT(DisableStateMachineInAct);
    REGISTER_COMPONENT(IntroSceneAnimationControl);
    REGISTER_COMPONENT(Outro);
}

}  // namespace holms
