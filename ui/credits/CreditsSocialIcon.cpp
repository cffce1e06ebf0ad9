/*
 * Picks an icon by searching the lower-cased line for each entry in order, so a more specific text
 * must stand before a shorter one it contains.
 */
#include "ui/credits/CreditsSocialIcon.h"

#include "foundation/text/StringUtils.h"

namespace holms
{
engine::Sprite* CreditsSocialIcon::Get(std::string_view line) const
{
    const std::string lower = StringUtils::Modify(StringUtils::ModifyCase::LowerCase, line);
    for (const Match& match : matches)
    {
        if (lower.find(match.contains) != std::string::npos)
            return match.sprite.Get();
    }
    return nullptr;
}

}  // namespace holms
