#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
class IConfigurableStartTime;

/// Every frame gives the start-time configurable components of a target the time of a hold's sync
/// point, or else of a sync marker plus an offset. An unknown time leaves the target as it is.
class StartAnimationFromSyncMarker : public engine::Behaviour
{
public:
    void Update() override;
    void SetTime(float time);

    template <class V>
    void Fields(V& v)
    {
        v("syncPoint", syncPoint);
        v("syncMarker", syncMarker);
        v("timeOffset", timeOffset);
        v("setStartTime", setStartTime);
    }

    StageTimeHoldSyncPoint syncPoint;
    engine::Ref<StageTimeSyncMarker> syncMarker;
    /// Added on the marker's road only.
    float timeOffset = 0.0f;
    /// The components on its object that take a start time are driven.
    engine::Ref<engine::Component> setStartTime;
    std::vector<IConfigurableStartTime*> configurableStartTimes;

private:
    // A target without start-time parts is reported once, not every frame.
    bool reportedNotConfigurable = false;
};

/// The start-time configurable components on the component's object.
void CollectConfigurableStartTimes(const engine::Component* component,
                                   std::vector<IConfigurableStartTime*>& into);

}  // namespace holms
