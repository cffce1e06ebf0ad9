/*
 * Makes the state-machine components and the two standard actions known by name, so it has to run
 * before content that names them is read.
 */
#include "engine/fsm/FsmTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/fsm/FsmActionRegistry.h"
#include "engine/fsm/FsmStandardActions.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineGUI.h"

namespace engine
{
void RegisterFsmTypes()
{
    TypeRegistry::RegisterComponent<StateMachine>("StateMachine");
    TypeRegistry::RegisterComponent<StateMachineGUI>("StateMachineGUI");
    REGISTER_FSM_ACTION(Wait);
    REGISTER_FSM_ACTION(SendMessage);
}

}  // namespace engine
