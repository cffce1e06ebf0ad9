#pragma once

#include "interaction/triggers/CharacterTriggerObject.h"

namespace holms
{
/// Lights the empty lantern of a character that walks into it.
class TriggerLighter : public CharacterTriggerObject
{
public:
    /// Activated, and the controller's lantern holder carries an unlit lantern.
    bool CanTriggerOnTarget(StageTimeObjectController* controller) override;
    /// Lights the holder's lantern; always answers false.
    bool TriggerOnTarget(StageTimeObjectController* controller) override;
};

/// An old trigger that used to put out a passing lantern. It no longer does: reaching a lantern holder
/// reports an error so that a level still using it can be found and mended.
class TriggerExtinguisher : public CharacterTriggerObject
{
public:
    /// Activated, and the controller's lantern holder carries a lit lantern.
    bool CanTriggerOnTarget(StageTimeObjectController* controller) override;
    /// Reports "EXTINGUISHER IS OBSOLETE" for a lantern holder; always answers false.
    bool TriggerOnTarget(StageTimeObjectController* controller) override;
};

}  // namespace holms
