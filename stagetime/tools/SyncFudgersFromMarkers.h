#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "splines/ChildOffsetSplineMarkers.h"
#include "stagetime/clock/GlitchTimeZones.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
/// Editor data: the level tool that places glitch-time fudge zones from the time between two sync
/// markers. Nothing reads it in play.
class SyncFudgersFromMarkers : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("syncA", syncA);
        v("syncB", syncB);
        v("timeDifference", timeDifference);
        v("keyOffsetter", keyOffsetter);
        v("preFudgeFix", preFudgeFix);
        v("postFudgeFix", postFudgeFix);
        v("childOffsetMultipliers", childOffsetMultipliers);
        v("ratio1", ratio1);
        v("ratio2", ratio2);
    }

    engine::Ref<StageTimeSyncMarker> syncA;
    engine::Ref<StageTimeSyncMarker> syncB;
    float timeDifference = 0.0f;
    engine::Ref<ChildOffsetSplineMarkers> keyOffsetter;
    engine::Ref<InvalidGlitchTimeZone> preFudgeFix;
    engine::Ref<InvalidGlitchTimeZone> postFudgeFix;
    std::array<float, 4> childOffsetMultipliers = {-0.5f, 0.5f, -1.0f, 1.0f};
    float ratio1 = 0.5f;
    float ratio2 = 0.5f;
};

}  // namespace holms
