#pragma once

#include <cstdint>
#include <string>

#include "engine/content/EnumNames.h"

namespace holms
{
/// Which character a controller carries. The values index per-character arrays (path filter exits,
/// the character registry), so they are fixed.
enum class CharacterIdentifier : int32_t
{
    /// No character.
    Unknown = -1,
    Odile = 0,
    Cassor = 1,
    Jumper = 2,
};
ENUM_NAMES(CharacterIdentifier, Unknown, Odile, Cassor, Jumper)

/// The value's name; a value without a name reads as its number.
std::string ToString(CharacterIdentifier identifier);

}  // namespace holms
