#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// How a paint layer's colour combines with the colours under it.
enum class VertexPaintBlendMode : std::int32_t
{
    Opaque = 0,
    Additive = 1,
    Multiply = 2,
    Overlay = 3,
};
ENUM_NAMES(VertexPaintBlendMode, Opaque, Additive, Multiply, Overlay)

/// When a vertex-paint group applies its baked colours by itself.
enum class AutoApplySchedule : std::int32_t
{
    OnStart = 0,
    OnAwake = 1,
    Never = 2,
};
ENUM_NAMES(AutoApplySchedule, OnStart, OnAwake, Never)

}  // namespace holms
