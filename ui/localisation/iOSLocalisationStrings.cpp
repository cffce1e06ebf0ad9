/*
 * Finds a key's export name by comparing key text in list order, so an earlier duplicate hides
 * later ones.
 */
#include "ui/localisation/iOSLocalisationStrings.h"

namespace holms
{
std::string iOSLocalisationStrings::GetKey(const LocalisedString& key) const
{
    for (const StringRemapping& remapping : remappings)
    {
        if (remapping.first.Key() == key.Key())
            return remapping.second;
    }
    return key.Key();
}

}  // namespace holms
