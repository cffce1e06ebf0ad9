#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "splines/SplineObject.h"
#include "splines/SplinePosition.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// Shifts one controller's own clock by a small offset, blended in, whenever its object crosses a place
/// on a spline forwards, and back when it crosses backwards: after the place the object runs slightly
/// ahead of (or behind) the level's stage time.
class StageTimeLerpMarker : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("marker", marker);
        v("controller", controller);
        v("timeOffset", timeOffset);
        v("lerpTime", lerpTime);
    }

    /// The crossing point.
    engine::Ref<SplineObject> marker;
    engine::Ref<StageTimeObjectController> controller;
    /// The controller's object's position in the previous frame.
    SplinePosition lastTrackedPosition;
    /// Seconds added on a forward crossing and taken off on a backward one.
    float timeOffset = 0.05f;
    /// Seconds over which the shift blends in.
    float lerpTime = 0.2f;
};

}  // namespace holms
