#pragma once

#include <cstdint>

#include "flow/levels/PlatformSettings.h"

namespace holms
{
/// Tests of a level's optimisation flags.
class OptimisationSettingsUtils
{
public:
    using OptimisationSettings = PlatformSettings::OptimisationSettings;

    /// Every bit of `flag` is set in `settings`.
    static bool IsSet(OptimisationSettings settings, OptimisationSettings flag)
    {
        const auto bits = static_cast<int32_t>(flag);
        return (static_cast<int32_t>(settings) & bits) == bits;
    }
    static bool ShadowsDisabled(OptimisationSettings settings)
    {
        return IsSet(settings, OptimisationSettings::NoShadows);
    }
    static bool ShadowsEnabled(OptimisationSettings settings) { return !ShadowsDisabled(settings); }
};

}  // namespace holms
