#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "splines/SplineMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// Slows the player's scrubbing while a controller's object is inside a marker's zone, in proportion to
/// the marker's strength at the object, and gives the normal speed back once it leaves.
class SplineSlowMotionControl : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("splineMarker", splineMarker);
        v("controller", controller);
        v("speedMultiplier", speedMultiplier);
    }

    engine::Ref<SplineMarker> splineMarker;
    engine::Ref<StageTimeObjectController> controller;
    /// Scrub-speed multiplier at full strength.
    float speedMultiplier = 1.0f;
    bool wasInside = false;
};

}  // namespace holms
