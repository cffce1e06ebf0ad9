/*
 * Moves act values between state-machine variables and the act manager, and compares them. Each
 * action does its work on entry and finishes at once, and a missing manager is tolerated without a
 * message. Inputs that come from variables pass through ReadAct, whose empty result means that the
 * value must not be used.
 */
#include "flow/fsm/ActActions.h"

#include <optional>
#include <string>

#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "flow/levels/ActManager.h"

namespace holms
{
namespace
{
// An enum variable that says it holds another enumeration is not read as an act: its number would
// name an unrelated act.
std::optional<Act> ReadAct(const engine::FsmValue<Act>& input, const engine::FsmStateAction& action)
{
    // Only an input bound to a variable can carry a foreign enumeration; a variable with an empty
    // enumType is accepted as an act.
    if (input.IsBound())
    {
        const engine::FsmVariable* variable = engine::FindFsmVariable(action.Fsm(), input.variable);
        if (variable && variable->type == engine::FsmVariableType::Enum && !variable->enumType.empty() &&
            variable->enumType != "Act")
        {
            engine::LogError("State-machine variable '" + input.variable + "' holds a " + variable->enumType +
                                 ", not an Act",
                             action.Owner());
            return std::nullopt;
        }
    }
    return input.Get(action.Fsm());
}
}  // namespace

void SetAct::OnEnter()
{
    if (ActManager* acts = ActManager::instance())
        acts->currentAct(act);
    Finish();
}

void SetActFromVariable::OnEnter()
{
    ActManager* acts = ActManager::instance();
    if (acts)
    {
        if (const std::optional<Act> value = ReadAct(actValue, *this))
            acts->currentAct(*value);
    }
    Finish();
}

void GetCurrentAct::OnEnter()
{
    if (ActManager* acts = ActManager::instance())
        actValue.Set(Fsm(), acts->currentAct());
    Finish();
}

void TestAct::OnEnter()
{
    const std::optional<Act> value = ReadAct(actValue, *this);
    // Read even when testCurrentAct is set, so it remains the operand if there is no manager.
    std::optional<Act> other = ReadAct(testValue, *this);
    if (testCurrentAct)
    {
        if (ActManager* acts = ActManager::instance())
            other = acts->currentAct();
    }
    Finish();
    // If either act could not be read, neither event is sent, though the action has finished.
    if (value && other)
        SendEvent(*value == *other ? actEqual : actDifferent);
}

}  // namespace holms
