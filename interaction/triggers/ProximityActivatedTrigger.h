#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/triggers/SceneGatedVolume.h"

namespace holms
{
/// Opens or closes a gated volume's gates by whether light is near: a lit lantern or a lit ignitable
/// closer than `radius`. By default light closes them; with `blockedByProximity` light opens them. It
/// switches the gates directly, leaving the gated volume's own flag and events alone.
class ProximityActivatedTrigger : public engine::Behaviour
{
public:
    /// Finds every lantern and ignitable in the scene.
    void Start() override;
    void Update() override;

    /// A lit lantern or ignitable of the lists is closer than `radius`.
    bool IsLightNear() const;

    template <class V>
    void Fields(V& v)
    {
        v("radius", radius);
        v("gizmoColour", gizmoColour);
        v("blockedByProximity", blockedByProximity);
        v("gatedVolume", gatedVolume);
    }

    float radius = 0.0f;
    /// Editor drawing of the radius when its alpha is above 0.
    engine::Color gizmoColour{0.0f, 0.0f, 0.0f, 0.0f};
    bool blockedByProximity = false;
    engine::Ref<SceneGatedVolume> gatedVolume;
    std::vector<engine::Ref<InteractiveIgnitable>> ignitables;
    std::vector<engine::Ref<Lantern>> lanterns;
};

}  // namespace holms
