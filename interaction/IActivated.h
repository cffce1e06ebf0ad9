#pragma once

#include "engine/event/Event.h"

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

}  // namespace holms
