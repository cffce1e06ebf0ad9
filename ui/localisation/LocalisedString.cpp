/*
 * Resolves a string key through Localisation on each call; an empty key is answered without a
 * lookup.
 */
#include "ui/localisation/LocalisedString.h"

#include "ui/localisation/Localisation.h"

namespace holms
{
std::string LocalisedString::ToString() const
{
    return key.empty() ? std::string() : Localisation::GetString(key);
}

bool LocalisedString::IsValid() const
{
    return !key.empty() && Localisation::HasString(key);
}

}  // namespace holms
