/*
 * Holds one active scale row for the whole process and picks a phone row from a pixel count.
 * SetActiveData copies into that row and GetActiveData returns a reference to it, so a held
 * reference sees later changes.
 */
#include "rendering/quality/ResolutionScale.h"

#include "engine/core/Engine.h"

namespace holms
{
const ResolutionScale::ResolutionScaleData ResolutionScale::DefaultData = {
    2073600, 1, 1, 1.0f, 1.0f, BlurDirections::All, 2};

namespace
{
ResolutionScale::ResolutionScaleData& Active()
{
    static ResolutionScale::ResolutionScaleData* active = []
    {
        // Never deleted, so the pointer captured by the reset hook stays valid.
        auto* created = new ResolutionScale::ResolutionScaleData(ResolutionScale::DefaultData);
        engine::Engine::AddResetHook([created] { *created = ResolutionScale::DefaultData; });
        return created;
    }();
    return *active;
}
}  // namespace

const ResolutionScale::ResolutionScaleData& ResolutionScale::GetActiveData()
{
    return Active();
}

void ResolutionScale::SetActiveData(const ResolutionScaleData& data)
{
    Active() = data;
}

ResolutionScale::ResolutionScaleData ResolutionScale::GetPlatformScale(std::int32_t totalPixels) const
{
    // Order matters: with thresholds of 3000000 and 2000000, a count of 2500000 fails here and
    // takes the mid row.
    if (totalPixels >= _PhoneScaleHigh.totalPixels)
        return _PhoneScaleHigh;
    if (totalPixels >= _PhoneScaleMid.totalPixels)
        return _PhoneScaleMid;
    if (totalPixels < _PhoneScaleLow.totalPixels)
        return _PhoneScaleVeryLow;
    return _PhoneScaleLow;
}

}  // namespace holms
