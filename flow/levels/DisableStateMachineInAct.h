#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/fsm/StateMachine.h"
#include "flow/levels/Act.h"

namespace holms
{
/// Switches a state machine off for good once the level reaches exactly `act`.
class DisableStateMachineInAct : public engine::Behaviour
{
public:
    /// Listens to act changes and checks the level's current act, when there is an act manager.
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("stateMachine", stateMachine);
        v("act", act);
    }

    engine::Ref<engine::StateMachine> stateMachine;
    Act act = Act::Act6;

private:
    void OnActChanged(Act newAct);

    bool subscribed = false;
};

}  // namespace holms
