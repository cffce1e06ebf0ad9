#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace holms
{
class InteractiveFlower;
class MiniLightFlower;

/// A bed of decorative mini flowers that open near the lit lantern or an open light flower.
class MiniLightFlowers : public engine::Behaviour
{
public:
    /// Collects its child mini flowers.
    void Start() override;
    /// On request collects again (and every light flower of the loaded scenes); then opens each flower
    /// that is near a light.
    void Update() override;

    /// The squared distance from the point to the lit level lantern or the nearest open light flower;
    /// the largest float without one.
    float NearestLightDistanceSq(const engine::Vector3& point) const;

    template <class V>
    void Fields(V& v)
    {
        v("flowers", flowers);
        v("nearbyFlowers", nearbyFlowers);
        v("lightRadius", lightRadius);
        v("update", update);
    }

    std::vector<engine::Ref<MiniLightFlower>> flowers;
    std::vector<engine::Ref<InteractiveFlower>> nearbyFlowers;
    /// Compared with the squared distance, as the content is tuned (4 opens flowers within 2 m).
    float lightRadius = 1.0f;
    /// A request to collect again on the next frame.
    bool update = false;

private:
    void CollectChildren();
};

}  // namespace holms
