/*
 * Resolves a noun key through Localisation's noun lookups; an empty key is answered here, without
 * a lookup.
 */
#include "ui/localisation/LocalisedNounString.h"

#include "ui/localisation/Localisation.h"

namespace holms
{
std::string LocalisedNounString::ToString() const
{
    return key.empty() ? std::string() : Localisation::GetNounString(key);
}

bool LocalisedNounString::IsValid() const
{
    return !key.empty() && Localisation::HasNounString(key);
}

}  // namespace holms
