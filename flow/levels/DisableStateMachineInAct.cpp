/*
 * Waits for one particular act and then disables the referenced state machine; the start-up check
 * and the event share one handler.
 */
#include "flow/levels/DisableStateMachineInAct.h"

#include "engine/fsm/StateMachine.h"
#include "flow/levels/ActManager.h"

namespace holms
{
void DisableStateMachineInAct::Start()
{
    ActManager::OnActChanged.Add(this, &DisableStateMachineInAct::OnActChanged);
    subscribed = true;
    // Passed through the handler by hand, so a level already in `act` needs no further change to
    // trigger it.
    if (const ActManager* acts = ActManager::instance())
        OnActChanged(acts->currentAct());
}

void DisableStateMachineInAct::OnDestroy()
{
    if (subscribed)
        ActManager::OnActChanged.Remove(this, &DisableStateMachineInAct::OnActChanged);
    subscribed = false;
}

void DisableStateMachineInAct::OnActChanged(Act newAct)
{
    if (newAct != act)
        return;
    if (engine::StateMachine* machine = stateMachine.Get())
        machine->SetEnabled(false);
}

}  // namespace holms
