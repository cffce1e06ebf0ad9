/*
 * Filters the class-wide hold-moment event down to one marker, between Awake and OnDestroy.
 */
#include "flow/UnlockHoldMomentAchievement.h"

#include "engine/core/GameObject.h"
#include "flow/AchievementsManager.h"
#include "stagetime/HoldMomentSplineMarker.h"

namespace holms
{
void UnlockHoldMomentAchievement::Awake()
{
    // A reference that is already set wins over the component on the same object. While neither
    // exists the subscription stands, but no event passes the comparison in the handler.
    if (!holdMomentToUnlockFrom)
        holdMomentToUnlockFrom = GetGameObject()->GetComponent<HoldMomentSplineMarker>();
    HoldMomentSplineMarker::OnFoundHoldMoment.Add(this, &UnlockHoldMomentAchievement::OnFoundHoldMoment);
    subscribed = true;
}

void UnlockHoldMomentAchievement::OnDestroy()
{
    if (subscribed)
        HoldMomentSplineMarker::OnFoundHoldMoment.Remove(this,
                                                         &UnlockHoldMomentAchievement::OnFoundHoldMoment);
    subscribed = false;
}

void UnlockHoldMomentAchievement::OnFoundHoldMoment(HoldMomentSplineMarker* moment)
{
    if (moment && moment == holdMomentToUnlockFrom.Get())
        UnlockAchievementIfManaged(achievementToUnlock);
}

}  // namespace holms
