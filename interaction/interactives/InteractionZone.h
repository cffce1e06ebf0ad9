#pragma once

#include "engine/core/Ref.h"
#include "interaction/interactives/InteractionZoneBase.h"
#include "splines/SplineMarker.h"

namespace holms
{
/// A zone on a spline marker: among the controllers on the marker's spline, the first usable one at full
/// strength (above 0.999) activates, and the first usable one with any strength is the nearby one, with
/// its strength as weight; when no usable controller is near, the first other one with some strength is.
class InteractionZone : public InteractionZoneBase
{
public:
    /// A marker's strength above this is full: the controller is on it.
    static constexpr float kActivatingStrength = 0.999f;

    void GetControllersInZone_FAST(StageTimeObjectController*& activating,
                                   std::optional<NearbyController>& nearby) override;

    /// The marker strength of the activating controller's spline object; 0 without one. Camera shots use
    /// it.
    float GetActiveStrength() const;

    template <class V>
    void Fields(V& v)
    {
        InteractionZoneBase::Fields(v);
        v("secondaryZoneMultiplier", secondaryZoneMultiplier);
        v("zone", zone);
    }

    /// Authoring only.
    float secondaryZoneMultiplier = 1.0f;
    engine::Ref<SplineMarker> zone;

private:
    bool reportedMissingMarker = false;
};

}  // namespace holms
