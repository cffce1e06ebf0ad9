#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// What kind of clip an entry of a character's animation table is.
enum class CharacterAnimationType : int32_t
{
    Locomotion = 0,
    Action = 1,
    TransitionAction = 2,
    ANY = 3,
};
ENUM_NAMES(CharacterAnimationType, Locomotion, Action, TransitionAction, ANY)

}  // namespace holms
