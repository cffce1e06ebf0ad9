#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The directions in which the outline and mask blurs sample.
enum class BlurDirections : std::int32_t
{
    Diagonal = 0,
    Straight = 1,
    All = 2,
};
ENUM_NAMES(BlurDirections, Diagonal, Straight, All)

}  // namespace holms
