#pragma once

#include "engine/core/Ref.h"
#include "flow/achievements/UnlockForTargetAchievement.h"
#include "stagetime/objects/StageTimeBlocker.h"

namespace holms
{
/// Reports its achievement whenever its stage-time blocker is deactivated.
class UnlockBlockRemovedAchievement : public UnlockForTargetAchievement<StageTimeBlocker>
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("achievementToUnlock", achievementToUnlock);
        v("stageTimeBlocker", stageTimeBlocker);
    }

    /// Defaults to the one on the same object.
    engine::Ref<StageTimeBlocker> stageTimeBlocker;

protected:
    engine::Ref<StageTimeBlocker>& Watched() override { return stageTimeBlocker; }
    engine::Event<StageTimeBlocker*>& Source() const override
    {
        return StageTimeBlocker::StaticOnDeactivated;
    }
};

}  // namespace holms
