#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// Authoring data of a jumper's path: its spline, its controller and the sync marker it waits on.
class SplineJumpHelper : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("spline", spline);
        v("controller", controller);
        v("syncMarker", syncMarker);
    }

    engine::Ref<engine::Spline> spline;
    engine::Ref<StageTimeObjectController> controller;
    engine::Ref<StageTimeSyncMarker> syncMarker;
};

}  // namespace holms
