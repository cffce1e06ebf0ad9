#pragma once

#include "rendering/effects/PostProcessingEnum.h"
#include "rendering/quality/FixedResScaling.h"
#include "rendering/quality/GraphicsQualityEnums.h"

namespace holms
{
/// What one device tier asks of the renderer: its quality level (the default row), its resolution step,
/// what the characters leave out and which screen effects may run.
struct MobileQualitySetting
{
    template <class V>
    void Fields(V& v)
    {
        v("quality", quality);
        v("resScale", resScale);
        v("optimisation", optimisation);
        v("postFX", postFX);
    }

    MobileQuality quality = MobileQuality::AllOff;
    FixedResScaling resScale = FixedResScaling::_1440p;
    MobileOptimization optimisation = MobileOptimization::Normal;
    PostProcessingEnum postFX = PostProcessingEnum::MAX_COUNT;
};

}  // namespace holms
