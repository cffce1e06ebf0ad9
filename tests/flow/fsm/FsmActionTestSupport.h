#pragma once

// A state machine for action tests: it starts in "Run", which holds the actions under test, and moves
// to "Yes" on "yes", to "No" on "no", and to "Done" when every action of "Run" has finished.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fsm/FsmValue.h"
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

/// An owner-or-object input that names `object`.
inline engine::FsmOwnerDefault On(engine::GameObject* object)
{
    engine::FsmOwnerDefault input;
    input.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    input.gameObject = engine::FsmGameObject(engine::Ref<engine::GameObject>(object));
    return input;
}

/// A scene-object input holding `object`.
inline engine::FsmGameObject Var(engine::GameObject* object)
{
    return engine::FsmGameObject(engine::Ref<engine::GameObject>(object));
}

}  // namespace flowtest
