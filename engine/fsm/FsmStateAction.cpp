#include "engine/fsm/FsmStateAction.h"

#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/StateMachine.h"

namespace engine
{
void FsmStateAction::Finish()
{
    finished = true;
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
