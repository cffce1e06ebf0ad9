#pragma once

#include "engine/event/Event.h"

namespace holms
{
class LanternHolder;

/// What stage time and the characters ask of the attachment bones that carry the level's lantern: the
/// lantern holder (interaction/lantern) implements it, and the stage-time object controller, the
/// character and its animator reach the holder on their object through it.
class ILanternHolder
{
public:
    virtual ~ILanternHolder() = default;

    /// Carries a lantern.
    virtual bool HasLantern() const = 0;
    /// Carries a lantern that is lit.
    virtual bool HasLight() const = 0;
    /// Raised when the holder gains or loses the lantern or the lantern gains or loses its glob;
    /// handlers subscribe and unsubscribe through it.
    virtual engine::Event<>& GetOnElementalStateChanged() = 0;
    /// The holder itself, for the layers that know its type.
    virtual LanternHolder* AsLanternHolder() = 0;
};

}  // namespace holms
