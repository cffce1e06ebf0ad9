#pragma once

#include "engine/event/Event.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
/// The activation signal that puzzle parts send to their targets. Setting `isActivated` to its current
/// value raises nothing; an implementer raises `OnActivated` or `OnDeactivated` when the value changes.
class IActivated
{
public:
    virtual ~IActivated() = default;

    virtual bool isActivated() const = 0;
    virtual void SetIsActivated(bool value) = 0;
    /// Handlers subscribe and unsubscribe through these.
    virtual engine::Event<>& GetOnActivated() = 0;
    virtual engine::Event<>& GetOnDeactivated() = 0;
};

/// The flag kind's setter: a new value is stored and raises its event (`onActivated` for true), the same
/// value does nothing. True when the value changed.
inline bool StoreActivation(bool& state, bool value, engine::Event<>& onActivated,
                            engine::Event<>& onDeactivated)
{
    if (value == state)
        return false;
    state = value;
    EventExtensions::CallSafe(value ? onActivated : onDeactivated);
    return true;
}

}  // namespace holms
