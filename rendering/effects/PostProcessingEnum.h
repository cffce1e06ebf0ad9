#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// Which screen-effect families may run (flags): 1 the outline glow, 2 the stencil masks, 4 the game's
/// own single-material effect, 8 the effect stack.
enum class PostProcessingEnum : std::int32_t
{
    NONE = 0,
    HIGHLIGHTING = 1,
    STENCIL = 2,
    STENCIL_HIGHLGHT = 3,
    POSTFX = 4,
    POSTFX_HIGHLIGHT = 5,
    POSTFX_STENCIL = 6,
    POSTFX_STENCIL_HIGHLGHT = 7,
    EFFECT_STACK = 8,
    STACK_HIGHLIGHT = 9,
    STACK_STENCIL = 10,
    STACK_STENCIL_HIGHLGHT = 11,
    STACK_POSTFX = 12,
    STACK_POSTFX_HIGHLIGHT = 13,
    STACK_POSTFX_STENCIL = 14,
    STACK_POSTFX_STENCIL_HIGHLGHT = 15,
    MAX_COUNT = 15,
};
ENUM_NAMES(PostProcessingEnum, NONE, HIGHLIGHTING, STENCIL, STENCIL_HIGHLGHT, POSTFX, POSTFX_HIGHLIGHT,
           POSTFX_STENCIL, POSTFX_STENCIL_HIGHLGHT, EFFECT_STACK, STACK_HIGHLIGHT, STACK_STENCIL,
           STACK_STENCIL_HIGHLGHT, STACK_POSTFX, STACK_POSTFX_HIGHLIGHT, STACK_POSTFX_STENCIL,
           STACK_POSTFX_STENCIL_HIGHLGHT, MAX_COUNT)

}  // namespace holms
