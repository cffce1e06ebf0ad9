/*
 * Gives the picture settings fixed numbers, which the quality manager stores as plain integers,
 * casts back to these types and applies to the renderer. The quality level doubles as an index
 * into the table of default rows, so its numbers are data and must not be reordered.
 */
#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The quality levels; on phones only `Low`, `Medium` and `High` (and the tiers' `MobileQuality`
/// numbers) index the default rows.
enum class GraphicsQuality : std::int32_t
{
    // As a stored override, -1 means the player has chosen nothing, and the value then comes from
    // the device tier.
    NotSet = -1,
    Low = 0,
    Medium = 1,
    High = 2,
    PS4Pro = 3,
    PS4Pro4K = 4,
    PS4 = 5,
    Switch = 6,
    Switch1080 = 7,
    XboxOne = 8,
    XboxOneS = 9,
    XboxOneX = 10,
    Mobile = 11,
};
ENUM_NAMES(GraphicsQuality, NotSet, Low, Medium, High, PS4Pro, PS4Pro4K, PS4, Switch, Switch1080, XboxOne,
           XboxOneS, XboxOneX, Mobile)

enum class MobileQuality : std::int32_t
{
    AllOff = 0,
    Shadows = 1,
    ReducedReflections = 2,
    AllReflections = 3,
    FPS_60 = 4,
    FPS_60_HighQualShadows = 5,
};
ENUM_NAMES(MobileQuality, AllOff, Shadows, ReducedReflections, AllReflections, FPS_60, FPS_60_HighQualShadows)

enum class ShadowLevel : std::int32_t
{
    NotSet = -1,
    Off = 0,
    Low = 1,
    Medium = 2,
    High = 3,
    VeryHigh = 4,
};
ENUM_NAMES(ShadowLevel, NotSet, Off, Low, Medium, High, VeryHigh)

enum class AntiAliasing : std::int32_t
{
    NotSet = -1,
    Off = 0,
    X2 = 1,
    X4 = 2,
    X8 = 3,
};
ENUM_NAMES(AntiAliasing, NotSet, Off, X2, X4, X8)

enum class AnisotropicFilteringQuality : std::int32_t
{
    NotSet = -1,
    Disable = 0,
    Enable = 1,
    ForceEnable = 2,
};
ENUM_NAMES(AnisotropicFilteringQuality, NotSet, Disable, Enable, ForceEnable)

enum class FrameLimitingOption : std::int32_t
{
    NotSet = -1,
    Off = 0,
    FPS30 = 1,
    FPS60 = 2,
};
ENUM_NAMES(FrameLimitingOption, NotSet, Off, FPS30, FPS60)

enum class ReflectionQuality : std::int32_t
{
    NotSet = -1,
    // Zero means on here, while zero in ShadowLevel, AntiAliasing and FrameLimitingOption means
    // off, so a test against zero cannot be shared between them.
    On = 0,
    Off = 1,
    Reduced = 2,
};
ENUM_NAMES(ReflectionQuality, NotSet, On, Off, Reduced)

enum class VSync : std::int32_t
{
    NotSet = -1,
    DontSync = 0,
    EveryVBlank = 1,
    EverySecondVBlank = 2,
};
ENUM_NAMES(VSync, NotSet, DontSync, EveryVBlank, EverySecondVBlank)

/// What a tier switches off in the characters (flags).
enum class MobileOptimization : std::int32_t
{
    // The values are bits to be combined: a tier holding 3 switches off both inverse kinematics
    // and secondary motion, and 0 switches off neither.
    Normal = 0,
    DisableIK = 1,
    DisableSecondaryMotion = 2,
};
ENUM_NAMES(MobileOptimization, Normal, DisableIK, DisableSecondaryMotion)

}  // namespace holms
