#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms::StencilSystem
{
/// The sample count of a mask texture.
enum class AntiAliasing : std::int32_t
{
    QualitySettings = 0,
    Disabled = 1,
    MSAA2x = 2,
    MSAA4x = 3,
    MSAA8x = 4,
};
ENUM_NAMES(AntiAliasing, QualitySettings, Disabled, MSAA2x, MSAA4x, MSAA8x)

}  // namespace holms::StencilSystem
