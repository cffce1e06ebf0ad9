#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
/// Every frame gives each starter the time of a hold's sync point, or else of a sync marker plus an
/// offset, plus the starter's own offset. An unknown time leaves the starters as they are.
class StartObjectsFromSyncMarker : public engine::Behaviour
{
public:
    struct Starter
    {
        template <class V>
        void Fields(V& v)
        {
            v("starter", starter);
            v("offset", offset);
        }

        /// Skipped unless it takes a start time.
        engine::Ref<engine::Component> starter;
        float offset = 0.0f;
    };

    void Update() override;
    void SetTime(float time);
    /// Switches off and pushes every start out of reach, for good.
    void DisableAndCancelStartTimes();

    template <class V>
    void Fields(V& v)
    {
        v("syncPoint", syncPoint);
        v("syncMarker", syncMarker);
        v("timeOffset", timeOffset);
        v("starters", starters);
    }

    StageTimeHoldSyncPoint syncPoint;
    engine::Ref<StageTimeSyncMarker> syncMarker;
    float timeOffset = 0.0f;
    std::vector<Starter> starters;
};

}  // namespace holms
