#pragma once

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"
#include "engine/fsm/StateMachine.h"

namespace holms
{
/// Component look-ups shared by the game's state-machine actions.
struct FsmHelp
{
    /// The component of type T on the variable's object; null when the variable holds no object.
    template <class T>
    static T* GetComponent(const engine::FsmGameObject& goVar, const engine::StateMachine* machine)
    {
        engine::GameObject* object = goVar.Get(machine).Get();
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// The component of type T on the object an owner-or-object input resolves to for that action.
    template <class T>
    static T* GetOwnerComponent(const engine::FsmOwnerDefault& input, const engine::FsmStateAction& action)
    {
        engine::GameObject* object = action.GetOwnerDefaultTarget(input);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetOwnerComponent(const engine::FsmStateAction& action, const engine::FsmOwnerDefault& input)
    {
        return GetOwnerComponent<T>(input, action);
    }
};

/// A marker component scenes carry; it stores nothing and does nothing.
class CheckFsmVariables : public engine::Behaviour
{
};

}  // namespace holms
