#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "interaction/interactives/InteractionZoneBase.h"

namespace holms
{
/// A zone around an engine collider: the first usable controller whose spline object is inside the
/// collider activates; the nearby controller is the first usable one within `bufferSize` of the collider
/// (else the first other one), weighted from 1 at the surface down to 0 at the buffer's edge.
class InteractionTriggerZone : public InteractionZoneBase
{
public:
    /// Takes every controller that the spline network knows.
    void Start() override;

    void GetControllersInZone_FAST(StageTimeObjectController*& activating,
                                   std::optional<NearbyController>& nearby) override;

    template <class V>
    void Fields(V& v)
    {
        InteractionZoneBase::Fields(v);
        v("collider", collider);
        v("bufferSize", bufferSize);
    }

    engine::Ref<engine::Collider> collider;
    /// World units outside the collider within which a controller counts as nearby.
    float bufferSize = 1.0f;
    /// The controllers watched, in order; filled when the zone starts.
    std::vector<engine::Ref<StageTimeObjectController>> controllers;
    /// Storage of the nearby records, one for usable and one for other controllers.
    NearbyController nearbyZoneController;
    NearbyController nonInteractiveNearbyZoneController;

private:
    /// 1 - distance / buffer; a buffer of no size has weight 1 on the surface and nothing beyond it.
    float WeightAt(float distance) const;

    bool reportedMissingCollider = false;
};

}  // namespace holms
