#pragma once

namespace holms
{
class PortraitFOVSettings;

class PortraitFOVUtils
{
public:
    /// landscapeFOV / aspect times the settings' multiplier at `time`, or the default multiplier when
    /// there are no settings or their curve has no key. An aspect that is not positive and finite
    /// leaves the field of view as it is.
    static float ConvertFOVToPortrait(const PortraitFOVSettings* settings, float time, float landscapeFOV,
                                      float aspect);
};

}  // namespace holms
