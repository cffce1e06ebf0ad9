#pragma once

#include "interaction/CharacterTriggerObject.h"

namespace holms
{
/// An old trigger that used to put out a passing lantern. It no longer does: reaching a lantern holder
/// reports an error so that a level still using it can be found and mended.
class TriggerExtinguisher : public CharacterTriggerObject
{
public:
    /// Activated, and the controller's lantern holder carries a lit lantern.
    bool CanTriggerOnTarget(StageTimeObjectController* controller) override;
    /// Reports "EXTINGUISHER IS OBSOLETE" for a lantern holder; always answers false.
    bool TriggerOnTarget(StageTimeObjectController* controller) override;

    template <class V>
    void Fields(V& v)
    {
        CharacterTriggerObject::Fields(v);
    }
};

}  // namespace holms
