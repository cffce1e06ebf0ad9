/*
 * Resolves a noun key to text, treating an empty key as empty text and as not valid.
 */
#include "ui/LocalisedNounString.h"

#include "ui/Localisation.h"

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
