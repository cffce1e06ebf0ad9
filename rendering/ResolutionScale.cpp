/*
 * Picks a scale preset by pixel count, testing thresholds from high to low.
 */
#include "rendering/ResolutionScale.h"

namespace holms
{
const ResolutionScale::ResolutionScaleData ResolutionScale::DefaultData = {
    2073600, 1, 1, 1.0f, 1.0f, BlurDirections::All, 2};

ResolutionScale::ResolutionScaleData ResolutionScale::GetPlatformScale(std::int32_t totalPixels) const
{
    if (totalPixels >= _PhoneScaleHigh.totalPixels)
        return _PhoneScaleHigh;
    if (totalPixels >= _PhoneScaleMid.totalPixels)
        return _PhoneScaleMid;
    // A count equal to the low threshold gets _PhoneScaleLow; one pixel fewer gets
    // _PhoneScaleVeryLow.
    if (totalPixels < _PhoneScaleLow.totalPixels)
        return _PhoneScaleVeryLow;
    return _PhoneScaleLow;
}

}  // namespace holms
