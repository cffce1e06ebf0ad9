#pragma once

// The state-machine package's own actions that level content uses.

#include <string>

#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"

namespace engine
{
/// Waits `time` seconds (game time, or real time with `realTime`), then finishes and sends
/// `finishEvent` (when not empty). A time of 0 or less finishes on entering.
class Wait : public FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("time", time);
        v("finishEvent", finishEvent);
        v("realTime", realTime);
    }

    FsmFloat time{1.0f};
    std::string finishEvent;
    bool realTime = false;

private:
    void Done();
    float elapsed = 0.0f;
};

/// On entering, calls the method named `functionName` on the components of the target object (see
/// `Messages`), with `floatParameter` for a method that takes a float and `objectParameter` for one that
/// takes an object, then finishes.
class SendMessage : public FsmStateAction
{
public:
    void OnEnter() override;
    std::string ErrorCheck() override;

    template <class V>
    void Fields(V& v)
    {
        v("gameObject", gameObject);
        v("functionName", functionName);
        v("floatParameter", floatParameter);
        v("objectParameter", objectParameter);
    }

    FsmOwnerDefault gameObject;
    std::string functionName;
    FsmFloat floatParameter;
    FsmObject objectParameter;
};

}  // namespace engine
