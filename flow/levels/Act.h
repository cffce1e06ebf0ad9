#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The phase of a level.
enum class Act : int32_t
{
    LevelIntro = 0,
    Act1 = 1,
    Act2 = 2,
    Act3 = 3,
    Act4 = 4,
    Act5 = 5,
    Act6 = 6,
    LevelOuttro = 7,
};
ENUM_NAMES(Act, LevelIntro, Act1, Act2, Act3, Act4, Act5, Act6, LevelOuttro)

}  // namespace holms
