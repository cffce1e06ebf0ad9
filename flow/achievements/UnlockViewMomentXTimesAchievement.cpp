/*
 * Turns a per-frame range test into counted entries: a view starts on the first frame inside the
 * range and ends on the first frame outside.
 */
#include "flow/achievements/UnlockViewMomentXTimesAchievement.h"

#include "engine/core/GameObject.h"
#include "flow/achievements/AchievementsManager.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"

namespace holms
{
void UnlockViewMomentXTimesAchievement::Awake()
{
    if (!splineMarkerToCheck)
        splineMarkerToCheck = GetGameObject()->GetComponent<SplineMarker>();
}

void UnlockViewMomentXTimesAchievement::Update()
{
    const SplineMarker* marker = splineMarkerToCheck.Get();
    const SplineObject* object = splineObjectToCheck.Get();
    if (!IsUnlockingAllowed() || !marker || !object)
        return;
    const bool inRange = marker->IsInRange(object);
    if (isViewingMoment)
    {
        if (!inRange)
            isViewingMoment = false;
        return;
    }
    if (!inRange)
        return;
    isViewingMoment = true;
    ++currentViewCount;
    // With 3 views required, entries 1 and 2 only count, and entries 3, 4 and later ones report;
    // with the default of 0 the first entry already reports.
    if (currentViewCount >= viewsRequiredToUnlock)
        UnlockAchievementIfManaged(achievementToUnlock);
}

}  // namespace holms
