/*
 * Ties an achievement report to the object's own activation event, from start to destruction; the
 * subscribed flag keeps destruction before start from removing a handler that was not added.
 */
#include "flow/achievements/UnlockAchievementOnActivated.h"

#include "flow/achievements/AchievementsManager.h"

namespace holms
{
void UnlockAchievementOnActivated::Start()
{
    OnActivated.Add(this, &UnlockAchievementOnActivated::Unlock);
    subscribed = true;
}

void UnlockAchievementOnActivated::OnDestroy()
{
    if (subscribed)
        OnActivated.Remove(this, &UnlockAchievementOnActivated::Unlock);
    subscribed = false;
}

void UnlockAchievementOnActivated::Unlock()
{
    UnlockAchievementIfManaged(achievementToUnlock);
}

}  // namespace holms
