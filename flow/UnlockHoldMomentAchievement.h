#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/Achievement.h"
#include "stagetime/HoldMomentSplineMarker.h"

namespace holms
{

/// Reports its achievement whenever its hold moment is found.
class UnlockHoldMomentAchievement : public engine::Behaviour
{
public:
    /// Takes the hold moment on the same object when none is set, and listens.
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("achievementToUnlock", achievementToUnlock);
        v("holdMomentToUnlockFrom", holdMomentToUnlockFrom);
    }

    Achievement achievementToUnlock = Achievement::Platinum;
    engine::Ref<HoldMomentSplineMarker> holdMomentToUnlockFrom;

private:
    void OnFoundHoldMoment(HoldMomentSplineMarker* moment);

    bool subscribed = false;
};

}  // namespace holms
