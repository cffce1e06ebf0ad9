#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/curve/Gradient.h"
#include "foundation/time/TimeType.h"
#include "rendering/materials/LerpMaterialBlockProperty.h"

namespace holms
{
/// Where a vine's per-particle colour is written.
enum class ParticleColourChannel : int32_t
{
    StartingColor = 0,
    CUSTOM_CHANNEL_1 = 1,
    CUSTOM_CHANNEL_2 = 2,
};
ENUM_NAMES(ParticleColourChannel, StartingColor, CUSTOM_CHANNEL_1, CUSTOM_CHANNEL_2)

/// The look of light-phobic vines: material values between grown (0) and receded (1) and between loose
/// (0) and solid (1), how fast they ease, and the particles' colour by distance to the lights.
class LightPhobicVineData : public engine::DataAsset
{
public:
    /// The data a vine uses: `cache` once set; else `custom`, else the scene lighting's vine data; the
    /// choice is kept in `cache`. Null without any.
    static LightPhobicVineData* Resolve(engine::Ref<LightPhobicVineData>& cache, LightPhobicVineData* custom);

    template <class V>
    void Fields(V& v)
    {
        v("lerpMaterialValues", lerpMaterialValues);
        v("lerpTime", lerpTime);
        v("lerpTimeScale", lerpTimeScale);
        v("particleDistanceGradient", particleDistanceGradient);
        v("particleColourChannel", particleColourChannel);
        v("solidValue", solidValue);
        v("solidPropertyAnimator", solidPropertyAnimator);
        v("solidLerpTime", solidLerpTime);
        v("solidLerpTimeScale", solidLerpTimeScale);
        v("gradientDistanceRange", gradientDistanceRange);
        v("addDistanceNearLight", addDistanceNearLight);
    }

    std::vector<LerpMaterialBlockProperty> lerpMaterialValues;
    /// Seconds of `lerpTimeScale`'s clock.
    float lerpTime = 0.2f;
    TimeType lerpTimeScale = TimeType::RealTime;
    engine::Gradient particleDistanceGradient;
    ParticleColourChannel particleColourChannel = ParticleColourChannel::StartingColor;
    /// Not read at run time.
    float solidValue = 0.0f;
    std::vector<LerpMaterialBlockProperty> solidPropertyAnimator;
    float solidLerpTime = 0.2f;
    TimeType solidLerpTimeScale = TimeType::RealTime;
    /// Metres.
    float gradientDistanceRange = 1.0f;
    float addDistanceNearLight = 3.0f;
};

}  // namespace holms
