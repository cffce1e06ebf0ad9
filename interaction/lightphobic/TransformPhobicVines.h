#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
class LightPhobicVineData;

/// A vine variant that colours its particles by the distance to listed transforms; its visibility and
/// solidification are set by animation or content.
class TransformPhobicVines : public engine::Behaviour
{
public:
    void Update() override;

    /// Own cached, else custom, else the scene lighting's; null without any.
    LightPhobicVineData* vineData();

    template <class V>
    void Fields(V& v)
    {
        v("useCustomLineData", useCustomLineData);
        v("renderer", renderer);
        v("heightRange", heightRange);
        v("particleSystem", particleSystem);
        v("gradientLerpRange", gradientLerpRange);
        v("transformsToHideFrom", transformsToHideFrom);
        v("visibilityAmount", visibilityAmount);
        v("solidificationAmount", solidificationAmount);
    }

    engine::Ref<LightPhobicVineData> useCustomLineData;
    engine::Ref<LightPhobicVineData> _vineData;
    engine::Ref<engine::Renderer> renderer;
    FloatRange heightRange{-1.0f, 1.0f};
    engine::Ref<engine::ParticleSystem> particleSystem;
    /// Metres from the nearest hidden-from transform over which the gradient runs.
    FloatRange gradientLerpRange{1.0f, 2.0f};
    engine::MaterialPropertyBlock properties;
    std::vector<engine::Ref<engine::Transform>> transformsToHideFrom;
    float visibilityAmount = 0.0f;
    float solidificationAmount = 0.0f;

private:
    float NearestDistance(const engine::Vector3& point) const;
};

}  // namespace holms
