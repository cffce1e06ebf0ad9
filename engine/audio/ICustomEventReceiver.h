#pragma once

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine
{
/// One custom event that a receiver listens to.
struct CustomEventToReceive
{
    std::string EventName;
};

/// What the sound bank asks of an object registered for its custom events.
class ICustomEventReceiver
{
public:
    virtual ~ICustomEventReceiver() = default;

    /// Reports (through the sound bank's warning log) events it waits for that the bank does not define.
    virtual void CheckForIllegalCustomEvents() = 0;
    virtual void ReceiveEvent(const std::string& customEventName, const Vector3& originPoint) = 0;
    virtual bool SubscribesToEvent(const std::string& customEventName) = 0;
    virtual void RegisterReceiver() = 0;
    virtual void UnregisterReceiver() = 0;
    virtual std::vector<CustomEventToReceive> GetAllEvents() = 0;
};

}  // namespace engine
