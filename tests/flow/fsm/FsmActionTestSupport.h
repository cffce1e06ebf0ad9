#pragma once

// A state machine for action tests: it starts in "Run", which holds the actions under test, and moves
// to "Yes" on "yes", to "No" on "no", and to "Done" when every action of "Run" has finished.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"

namespace flowtest
{
/// Without `finishedMovesOn` the machine stays in "Run" when its actions have finished.
inline engine::StateMachine* MakeTestMachine(const std::string& name = "Logic", bool finishedMovesOn = true)
{
    auto* machine = engine::GameObject::Create(name)->AddComponent<engine::StateMachine>();
    for (const char* state : {"Run", "Yes", "No", "Done", "Idle"})
        machine->AddState(state);
    machine->startState = "Run";
    machine->AddTransition("Run", "yes", "Yes");
    machine->AddTransition("Run", "no", "No");
    if (finishedMovesOn)
        machine->AddTransition("Run", engine::StateMachine::kFinishedEvent, "Done");
    machine->AddGlobalTransition("leave", "Idle");
    machine->AddGlobalTransition("again", "Run");
    return machine;
}

}  // namespace flowtest
