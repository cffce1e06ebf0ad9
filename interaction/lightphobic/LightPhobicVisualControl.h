#pragma once

#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "foundation/math/NearestPositionList.h"

namespace holms
{
class InteractiveFlower;
class LightPhobicInvisibleLight;
class LightPhobicVines;

/// The control of a patch of light-phobic vines. Every frame it looks for the nearest lights (the lit
/// level lantern, flowers holding a glob, invisible light markers); while one of them is inside one of
/// its volumes the vines are inactive (they recede), otherwise active (they grow over paths and make the
/// objects they constrict unusable).
class LightPhobicVisualControl : public engine::Behaviour
{
public:
    /// Searches the lights and tells the unlocked vines.
    void Update() override;

    /// False while the control is not active and enabled; otherwise false exactly while one of the
    /// lights of its last search is inside one of its volumes.
    virtual bool VinesAreActive() const;
    /// Refills `nearestLights` with at most `count` lights nearer than the square root of
    /// `maxDistanceSq` to the control, nearest first.
    const NearestPositionList& GetNearestXLightsUnderDistSq(int count, float maxDistanceSq);
    /// The same without the distance limit.
    const NearestPositionList& GetNearestXLights(int count);

    template <class V>
    void Fields(V& v)
    {
        v("vines", vines);
        v("centerOfVolume", centerOfVolume);
        v("radius", radius);
        v("gizmoColour", gizmoColour);
        v("nearbyFlowers", nearbyFlowers);
        v("invisibleLights", invisibleLights);
        v("maxRadiusCheck_Sq", maxRadiusCheck_Sq);
        v("maxFlowersToWatch", maxFlowersToWatch);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("maxFlowersToWatch", maxFlowersToWatch, 0, kMaxFlowers);
    }
    static constexpr int kMaxFlowers = 1000;

    std::vector<engine::Ref<LightPhobicVines>> vines;
    /// The volumes: each one's radius is `radius` times its local scale x.
    std::vector<engine::Ref<engine::Transform>> centerOfVolume;
    float radius = 2.5f;
    /// Editor display.
    engine::Color gizmoColour{0.0f, 0.0f, 0.0f, 0.44f};
    std::vector<engine::Ref<InteractiveFlower>> nearbyFlowers;
    std::vector<engine::Ref<LightPhobicInvisibleLight>> invisibleLights;
    /// Lights 5 m or more from the control are ignored.
    float maxRadiusCheck_Sq = 25.0f;
    /// At most this many nearest lights are held.
    int maxFlowersToWatch = 2;
    NearestPositionList nearestLights;

protected:
    /// After the vines are told: what a kind does with the answer (blocking).
    virtual void OnVinesUpdated(bool /*vinesActive*/) {}

private:
    const NearestPositionList& SearchLights(int count, const float* maxDistanceSq);
    bool AnyLightInVolume() const;
};

}  // namespace holms
