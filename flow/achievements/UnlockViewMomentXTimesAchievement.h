#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/achievements/Achievement.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"

namespace holms
{

/// Counts how often a spline object enters a marker's range (a view) and reports its achievement on
/// the view that reaches `viewsRequiredToUnlock`, and on every view after it. Lingering in the range
/// counts once.
class UnlockViewMomentXTimesAchievement : public engine::Behaviour
{
public:
    /// Takes the marker on the same object when none is set.
    void Awake() override;
    void Update() override;

    /// Whether views count now.
    virtual bool IsUnlockingAllowed() const { return true; }

    template <class V>
    void Fields(V& v)
    {
        v("achievementToUnlock", achievementToUnlock);
        v("splineMarkerToCheck", splineMarkerToCheck);
        v("splineObjectToCheck", splineObjectToCheck);
        v("viewsRequiredToUnlock", viewsRequiredToUnlock);
        v("isViewingMoment", isViewingMoment);
        v("currentViewCount", currentViewCount);
    }

    Achievement achievementToUnlock = Achievement::Platinum;
    engine::Ref<SplineMarker> splineMarkerToCheck;
    engine::Ref<SplineObject> splineObjectToCheck;
    int32_t viewsRequiredToUnlock = 0;
    /// The object is inside the range since its last counted entry.
    bool isViewingMoment = false;
    int32_t currentViewCount = 0;
};

}  // namespace holms
