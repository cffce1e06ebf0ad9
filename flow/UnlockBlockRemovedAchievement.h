#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/Achievement.h"
#include "stagetime/StageTimeBlocker.h"

namespace holms
{

/// Reports its achievement whenever its stage-time blocker is deactivated.
class UnlockBlockRemovedAchievement : public engine::Behaviour
{
public:
    /// Takes the blocker on the same object when none is set, and listens.
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("achievementToUnlock", achievementToUnlock);
        v("stageTimeBlocker", stageTimeBlocker);
    }

    Achievement achievementToUnlock = Achievement::Platinum;
    engine::Ref<StageTimeBlocker> stageTimeBlocker;

private:
    void OnBlockerDeactivated(StageTimeBlocker* blocker);

    bool subscribed = false;
};

}  // namespace holms
