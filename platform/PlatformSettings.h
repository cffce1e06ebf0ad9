/*
 * Defines the rendering reductions as single bits, with the two operators that combine and test
 * them, since an `enum class` has none of its own.
 */
#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// Per-platform settings of the game.
class PlatformSettings
{
public:
    /// Rendering reductions of one level, as a set of flags.
    enum class OptimisationSettings : int32_t
    {
        NONE = 0,
        // Same value as NONE, so the two cannot be told apart once stored: full quality is the
        // absence of reductions.
        FULL = 0,
        NoShadows = 1,
        ReducedReflections = 2,
        NOReflections = 4,
        Max30FPS = 8,
    };
};
ENUM_NAMES(PlatformSettings::OptimisationSettings, NONE, FULL, NoShadows, ReducedReflections, NOReflections,
           Max30FPS)

constexpr PlatformSettings::OptimisationSettings operator|(PlatformSettings::OptimisationSettings a,
                                                           PlatformSettings::OptimisationSettings b)
{
    return static_cast<PlatformSettings::OptimisationSettings>(static_cast<int32_t>(a) |
                                                               static_cast<int32_t>(b));
}

// Tests a flag: NoShadows | Max30FPS is 9, and 9 & Max30FPS gives 8 (set) while 9 &
// ReducedReflections gives 0. Testing for NONE this way gives 0 for every value.
constexpr PlatformSettings::OptimisationSettings operator&(PlatformSettings::OptimisationSettings a,
                                                           PlatformSettings::OptimisationSettings b)
{
    return static_cast<PlatformSettings::OptimisationSettings>(static_cast<int32_t>(a) &
                                                               static_cast<int32_t>(b));
}

}  // namespace holms
