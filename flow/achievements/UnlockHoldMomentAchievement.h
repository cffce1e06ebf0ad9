#pragma once

#include "engine/core/Ref.h"
#include "flow/achievements/UnlockForTargetAchievement.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"

namespace holms
{
/// Reports its achievement whenever its hold moment is found.
class UnlockHoldMomentAchievement : public UnlockForTargetAchievement<HoldMomentSplineMarker>
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("achievementToUnlock", achievementToUnlock);
        v("holdMomentToUnlockFrom", holdMomentToUnlockFrom);
    }

    /// Defaults to the one on the same object.
    engine::Ref<HoldMomentSplineMarker> holdMomentToUnlockFrom;

protected:
    engine::Ref<HoldMomentSplineMarker>& Watched() override { return holdMomentToUnlockFrom; }
    engine::Event<HoldMomentSplineMarker*>& Source() const override
    {
        return HoldMomentSplineMarker::OnFoundHoldMoment;
    }
};

}  // namespace holms
