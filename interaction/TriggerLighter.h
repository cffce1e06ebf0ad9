#pragma once

#include "interaction/CharacterTriggerObject.h"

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

    template <class V>
    void Fields(V& v)
    {
        CharacterTriggerObject::Fields(v);
    }
};

}  // namespace holms
