/*
 * Runs the wait and message actions: a message is sent and finished within OnEnter, while a wait
 * counts on through OnUpdate.
 */
#include "engine/fsm/FsmStandardActions.h"

#include "engine/core/Messages.h"
#include "engine/fsm/StateMachine.h"
#include "engine/time/Time.h"

namespace engine
{
void Wait::OnEnter()
{
    elapsed = 0.0f;
    // Negated so that a NaN time also finishes here; the comparison in OnUpdate would never hold
    // for it.
    if (!(time.Get(Fsm()) > 0.0f))
        Done();
}

void Wait::OnUpdate()
{
    elapsed += realTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    // The time is fetched anew on each update, not kept from entering.
    if (elapsed >= time.Get(Fsm()))
        Done();
}

void Wait::Done()
{
    Finish();
    SendEvent(finishEvent);
}

void SendMessage::OnEnter()
{
    MessageArgument argument;
    argument.number = floatParameter.Get(Fsm());
    argument.object = objectParameter.Get(Fsm()).Get();
    Messages::Send(GetOwnerDefaultTarget(gameObject), functionName, argument);
    Finish();
}

std::string SendMessage::ErrorCheck()
{
    if (functionName.empty())
        return "no function is named";
    if (!Messages::IsRegistered(functionName))
        return "no component type has a method '" + functionName + "'";
    return {};
}

}  // namespace engine
