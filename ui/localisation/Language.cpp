/*
 * Looks up one language's texts, with empty text for a miss.
 */
#include "ui/localisation/Language.h"

namespace holms
{
std::string Language::GetValue(const std::string& key) const
{
    std::string value;
    db.TryGetValue(key, value);
    return value;
}

}  // namespace holms
