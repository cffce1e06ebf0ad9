#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms::StencilSystem
{
/// The four masks an object can be drawn into (flags; a group renderer draws one single mask).
enum class StencilGroup : std::int32_t
{
    StencilNone = 0,
    Stencil0 = 1,
    Stencil1 = 2,
    Stencil2 = 4,
    Stencil3 = 8,
};
ENUM_NAMES(StencilGroup, StencilNone, Stencil0, Stencil1, Stencil2, Stencil3)

constexpr StencilGroup operator|(StencilGroup a, StencilGroup b)
{
    return static_cast<StencilGroup>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// True when every flag of `check` is in `value` (so always for `StencilNone`).
constexpr bool HasAllGroups(StencilGroup value, StencilGroup check)
{
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(check)) ==
           static_cast<std::int32_t>(check);
}

}  // namespace holms::StencilSystem
