#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "stagetime/particles/StageTimeParticles.h"

namespace holms
{
/// Splashes when the water rises quickly over its object: the splash is a stage-time particle burst on
/// the ocean's clock, started at the moment the water came up.
class BouyancyParticleTrigger : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// The water at the object is above it (by `splashWhenSubmergedBy`) and rose by more than
    /// `heightDelta` over the last `timeDelta` of wave scroll.
    bool IsTimeForSplash() const;
    WorldBouyancyController* bouyancyController();

    template <class V>
    void Fields(V& v)
    {
        v("particles", particles);
        v("timeDelta", timeDelta);
        v("heightDelta", heightDelta);
        v("splashWhenSubmergedBy", splashWhenSubmergedBy);
    }

    engine::Ref<StageTimeParticles> particles;
    /// Wave scroll.
    float timeDelta = 0.2f;
    /// World units.
    float heightDelta = 0.06f;
    float splashWhenSubmergedBy = 0.0f;

private:
    engine::Ref<WorldBouyancyController> controller;
};

}  // namespace holms
