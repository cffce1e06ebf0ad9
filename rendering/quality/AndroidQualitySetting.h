#pragma once

#include <optional>

#include "foundation/text/LocalisedStringKey.h"
#include "rendering/quality/MobileQualitySetting.h"

namespace holms
{
/// One device tier: the minimum scores a device needs for it and the settings it gets.
struct AndroidQualitySetting
{
    /// The tier's settings, built from the last four fields on first use and kept.
    const MobileQualitySetting& Quality()
    {
        if (!quality_)
            quality_ = MobileQualitySetting{quality, resScale, optimisation, postFX};
        return *quality_;
    }

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("deviceRating", deviceRating);
        v("minCPU", minCPU);
        v("minGPU", minGPU);
        v("quality", quality);
        v("resScale", resScale);
        v("optimisation", optimisation);
        v("postFX", postFX);
    }

    /// Shown by the tier dropdown, in the language in use then.
    LocalisedStringKey name;
    /// Minimum average score.
    float deviceRating = 0.0f;
    float minCPU = 0.0f;
    float minGPU = 0.0f;
    MobileQuality quality = MobileQuality::AllOff;
    FixedResScaling resScale = FixedResScaling::_1440p;
    MobileOptimization optimisation = MobileOptimization::Normal;
    PostProcessingEnum postFX = PostProcessingEnum::MAX_COUNT;

private:
    std::optional<MobileQualitySetting> quality_;
};

}  // namespace holms
