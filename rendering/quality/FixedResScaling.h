#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The render resolution steps of phones, named by their short edge in lines.
enum class FixedResScaling : std::int32_t
{
    _1440p = 0,
    _1152p = 1,
    _1080p = 2,
    _960p = 3,
    _720p = 4,
    _540p = 5,
    _480p = 6,
    _360p = 7,
};
ENUM_NAMES(FixedResScaling, _1440p, _1152p, _1080p, _960p, _720p, _540p, _480p, _360p)

/// The percentage names of the same eight step numbers, as other platforms scale the screen. On phones a
/// field of this type carries `FixedResScaling` numbers.
enum class ScreenResScaling : std::int32_t
{
    NotSet = -1,
    Normal = 0,
    EightyPercent = 1,
    SeventyFivePercent = 2,
    SixtySixPercent = 3,
    FiftyPercent = 4,
    ThreeSevenFivePercent = 5,
    ThirtyThreePercent = 6,
    TwentyFivePercent = 7,
};
ENUM_NAMES(ScreenResScaling, NotSet, Normal, EightyPercent, SeventyFivePercent, SixtySixPercent, FiftyPercent,
           ThreeSevenFivePercent, ThirtyThreePercent, TwentyFivePercent)

}  // namespace holms
