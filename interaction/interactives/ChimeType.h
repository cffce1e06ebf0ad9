#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// What a chime broadcasts, as bits: 1 light, 2 dark.
enum class ChimeType : int32_t
{
    LIGHT = 1,
    DARK = 2,
    BOTH = 3,
};

ENUM_NAMES(ChimeType, LIGHT, DARK, BOTH)

}  // namespace holms
