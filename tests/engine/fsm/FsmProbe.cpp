/*
 * Implements an action that logs each enter, update and exit to one shared list, then sends events
 * or finishes as its fields direct.
 */
#include "tests/engine/fsm/FsmProbe.h"

#include <utility>

#include "engine/fsm/FsmActionRegistry.h"
#include "engine/fsm/FsmTypes.h"

namespace fsmtest
{
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Returns the log and leaves it empty, so the next check sees only later calls.
std::vector<std::string> TakeCalls()
{
    return std::exchange(Calls(), {});
}

void FsmProbe::Reset()
{
    ++resets;
    // As an editor default: the probe starts with a literal amount of 1.
    amount = engine::FsmFloat(1.0f);
}

void FsmProbe::OnEnter()
{
    updates = 0;
    Calls().push_back(label + " enter");
    if (!sendOnEnter.empty())
        SendEvent(sendOnEnter);
    if (finishOnEnter)
        Finish();
}

void FsmProbe::OnUpdate()
{
    Calls().push_back(label + " update");
    if (!sendOnUpdate.empty())
        SendEvent(sendOnUpdate);
    // With 3, the third update since OnEnter finishes; 0 skips the counting altogether.
    if (finishAfterUpdates > 0 && ++updates >= finishAfterUpdates)
        Finish();
}

void FsmProbe::OnExit()
{
    Calls().push_back(label + " exit");
}

void RegisterFsmTestTypes()
{
    engine::RegisterFsmTypes();
    REGISTER_FSM_ACTION(FsmProbe);
}

}  // namespace fsmtest
