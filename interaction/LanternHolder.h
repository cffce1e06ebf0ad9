#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace holms
{
/// The attachment point of the level's lantern on a character or a lantern stand. What is here so far
/// is the holder's answer about what it carries; the lantern itself, its light and the hand-overs
/// between holders complete it. Until then a holder carries no lantern.
class LanternHolder : public engine::Behaviour
{
public:
    /// Carries a lantern.
    virtual bool HasLantern() const { return false; }
    /// Carries a lantern that is lit.
    virtual bool HasLight() const { return false; }

    /// Raised when what the holder carries changes: the lantern arrives or leaves, or its light does.
    engine::Event<> OnElementalStateChanged;
};

}  // namespace holms
