#include "camera/aspect/PortraitFOVUtils.h"

#include <cmath>

#include "camera/aspect/PortraitFOVSettings.h"

namespace holms
{
float PortraitFOVUtils::ConvertFOVToPortrait(const PortraitFOVSettings* settings, float time,
                                             float landscapeFOV, float aspect)
{
    // A degenerate camera would otherwise turn the field of view into infinity or NaN.
    if (!(aspect > 0.0f) || !std::isfinite(aspect))
        return landscapeFOV;
    const float multiplier = settings && settings->fovMultiplierOverTime.GetLength() > 0
                                 ? settings->fovMultiplierOverTime.Evaluate(time)
                                 : PortraitFOVSettings::DEFAULT_MULTIPLIER;
    return landscapeFOV / aspect * multiplier;
}

}  // namespace holms
