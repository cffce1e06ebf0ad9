/*
 * Checks, clears and repairs the player's graphics overrides by walking one table of member
 * pointers, so its three methods share the same settings and upper limits. The default resolution
 * flag is not in that table, so none of them reads or changes it.
 */
#include "rendering/quality/GraphicsQualitySettings.h"

#include <array>

#include "engine/text/Format.h"

namespace holms
{
namespace
{
struct Member
{
    const char* name;
    int32_t GraphicsQualitySettings::*value;
    // Inclusive upper limit; the lower limit is `kNotSet` for every row.
    int32_t highest;
};

constexpr std::array<Member, 8> kMembers{{
    {"graphicsQuality", &GraphicsQualitySettings::graphicsQuality, 11},
    {"shadowLevel", &GraphicsQualitySettings::shadowLevel, 4},
    {"antiAliasing", &GraphicsQualitySettings::antiAliasing, 3},
    {"anisotropicFiltering", &GraphicsQualitySettings::anisotropicFiltering, 2},
    {"frameLimitingOption", &GraphicsQualitySettings::frameLimitingOption, 2},
    {"reflections", &GraphicsQualitySettings::reflections, 2},
    {"vsync", &GraphicsQualitySettings::vsync, 2},
    {"resolutionScaling", &GraphicsQualitySettings::resolutionScaling, 7},
}};
}  // namespace

bool GraphicsQualitySettings::HasCustomSettings() const
{
    for (const Member& member : kMembers)
    {
        if (this->*member.value != kNotSet)
            return true;
    }
    return false;
}

void GraphicsQualitySettings::Clear()
{
    for (const Member& member : kMembers)
        this->*member.value = kNotSet;
}

std::string GraphicsQualitySettings::ResetUnknownValues()
{
    std::string text;
    for (const Member& member : kMembers)
    {
        int32_t& value = this->*member.value;
        // Both ends pass, so shadowLevel 4 or -1 stays while 5 or -2 is reported and reset.
        if (value >= kNotSet && value <= member.highest)
            continue;
        if (!text.empty())
            text += ", ";
        // Written before the reset so that the text carries the rejected number, as in "vsync 3".
        text += engine::Format("{0} {1}", member.name, value);
        value = kNotSet;
    }
    return text;
}

}  // namespace holms
