/*
 * Builds a state machine that logs which broadcasts reach it. A name passed in becomes a state
 * with a RecordEntry action and a global transition triggered by that same name, so hearing the
 * name enters the state and appends it to the caller's vector.
 */
#include "tests/flow/BroadcastRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"

namespace flowtest
{
namespace
{
class RecordEntry : public engine::FsmStateAction
{
public:
    void OnEnter() override
    {
        heard->push_back(Fsm()->GetActiveStateName());
        Finish();
    }

    std::vector<std::string>* heard = nullptr;
};
}  // namespace

engine::StateMachine* MakeBroadcastRecorder(const std::vector<std::string>& names,
                                            std::vector<std::string>& heard)
{
    auto* machine = engine::GameObject::Create("Recorder")->AddComponent<engine::StateMachine>();
    machine->startState = "Listening";
    machine->AddState("Listening");
    for (const std::string& name : names)
    {
        machine->AddState(name);
        // The action keeps the address of `heard`, so the caller's vector has to outlive the
        // machine.
        machine->AddAction<RecordEntry>(name)->heard = &heard;
        machine->AddGlobalTransition(name, name);
    }
    return machine;
}

}  // namespace flowtest
