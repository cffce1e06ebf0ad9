/*
 * Looks a value up in its ENUM_NAMES names first and falls back to decimal text, so a 7 read from
 * data gives "7".
 */
#include "foundation/game/CharacterIdentifier.h"

namespace holms
{
std::string ToString(CharacterIdentifier identifier)
{
    const std::string_view name = engine::EnumToName(identifier);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<int32_t>(identifier));
}

}  // namespace holms
