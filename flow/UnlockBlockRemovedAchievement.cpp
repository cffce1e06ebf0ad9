/*
 * Matches a class-wide deactivation event against one blocker, subscribing in Awake and
 * unsubscribing in OnDestroy.
 */
#include "flow/UnlockBlockRemovedAchievement.h"

#include "engine/core/GameObject.h"
#include "flow/AchievementsManager.h"
#include "stagetime/StageTimeBlocker.h"

namespace holms
{
void UnlockBlockRemovedAchievement::Awake()
{
    if (!stageTimeBlocker)
        stageTimeBlocker = GetGameObject()->GetComponent<StageTimeBlocker>();
    StageTimeBlocker::StaticOnDeactivated.Add(this, &UnlockBlockRemovedAchievement::OnBlockerDeactivated);
    subscribed = true;
}

void UnlockBlockRemovedAchievement::OnDestroy()
{
    if (subscribed)
        StageTimeBlocker::StaticOnDeactivated.Remove(this,
                                                     &UnlockBlockRemovedAchievement::OnBlockerDeactivated);
    subscribed = false;
}

void UnlockBlockRemovedAchievement::OnBlockerDeactivated(StageTimeBlocker* blocker)
{
    // The event is static, so other blockers' deactivations arrive here too. Testing the argument
    // for null first keeps an unset reference from matching a null blocker.
    if (blocker && blocker == stageTimeBlocker.Get())
        UnlockAchievementIfManaged(achievementToUnlock);
}

}  // namespace holms
