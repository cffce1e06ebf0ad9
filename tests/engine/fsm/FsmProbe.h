#pragma once

#include <string>
#include <vector>

#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"

namespace fsmtest
{
/// The calls the probes made since the last `TakeCalls`, as "<label> enter" and so on.
std::vector<std::string>& Calls();
std::vector<std::string> TakeCalls();

/// A state-machine action that records its steps and can be told to send events and finish.
class FsmProbe : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    std::string ErrorCheck() override { return problem; }

    template <class V>
    void Fields(V& v)
    {
        v("label", label);
        v("sendOnEnter", sendOnEnter);
        v("sendOnUpdate", sendOnUpdate);
        v("finishOnEnter", finishOnEnter);
        v("finishAfterUpdates", finishAfterUpdates);
        v("amount", amount);
        v("target", target);
    }

    std::string label;
    std::string sendOnEnter;
    std::string sendOnUpdate;
    bool finishOnEnter = false;
    /// 0: never finishes in the per-frame step.
    int finishAfterUpdates = 0;
    engine::FsmFloat amount;
    engine::FsmOwnerDefault target;
    std::string problem;
    int resets = 0;

private:
    int updates = 0;
};

/// Registers `FsmProbe` as "FsmProbe" and the state-machine components.
void RegisterFsmTestTypes();

}  // namespace fsmtest
