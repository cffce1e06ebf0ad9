#pragma once

#include "stagetime/characters/CharacterActionAnimationPair.h"
#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
/// A direction at which a walking character plays a transition animation whose root motion moves it
/// on; the motion comes from the animation's own data. Where no such animation applies it generates
/// nothing, and the controller keeps the object on its last period.
class StageTimeTransition : public StageTimeDirection
{
public:
    StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller) override;
    StageTimePeriod InternalGenerateNextPeriod(const PeriodPointer& previous,
                                               StageTimeObjectController* controller) override;

    template <class V>
    void Fields(V& v)
    {
        StageTimeDirection::Fields(v);
        v("animId", animId);
    }

    /// Editor data; no generation reads it.
    CharacterActionAnimationPair animId;
};

}  // namespace holms
