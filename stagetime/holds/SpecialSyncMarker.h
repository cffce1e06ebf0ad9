#pragma once

#include "engine/core/Behaviour.h"
#include "splines/SplineObject.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"

namespace holms
{
/// Editor data: marks a hold's sync point in the level view. Nothing reads it in play.
class SpecialSyncMarker : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("holdPoint", holdPoint);
        v("mode", mode);
    }

    StageTimeHoldSyncPoint holdPoint;
    SplineObject::GizmoMode mode = SplineObject::GizmoMode::DEFAULT;
};

}  // namespace holms
