/*
 * Passes an action's calls on to the machine it is bound to; while none is bound, lookups give
 * null and events are dropped.
 */
#include "engine/fsm/FsmStateAction.h"

#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/StateMachine.h"

namespace engine
{
void FsmStateAction::Finish()
{
    if (finished)
        return;
    // Set before the machine is told, because its check reads this flag and may run a transition
    // at once.
    finished = true;
    if (machine && entered)
        machine->OnActionFinished();
}

bool FsmStateAction::IsEntered() const
{
    return entered && !(machine && machine->HasPendingTransition());
}

GameObject* FsmStateAction::Owner() const
{
    return machine ? machine->GetGameObject() : nullptr;
}

void FsmStateAction::SendEvent(std::string_view eventName) const
{
    if (machine && !eventName.empty())
        machine->SendEvent(eventName);
}

void FsmStateAction::SendEvent(const FsmEvent& event) const
{
    SendEvent(event.name);
}

GameObject* FsmStateAction::GetOwnerDefaultTarget(const FsmOwnerDefault& input) const
{
    return machine ? machine->GetOwnerDefaultTarget(input) : nullptr;
}

}  // namespace engine
