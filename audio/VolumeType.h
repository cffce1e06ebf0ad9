#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// Flags of the two player volumes; operations test single bits, so `BOTH` acts on both channels.
enum class VolumeType : int32_t
{
    MUSIC = 1,
    SFX = 2,
    BOTH = 3,
};
ENUM_NAMES(VolumeType, MUSIC, SFX, BOTH)

}  // namespace holms
