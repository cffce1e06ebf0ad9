#pragma once

#include "engine/core/Behaviour.h"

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
};

}  // namespace holms
