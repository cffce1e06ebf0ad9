/*
 * Enters the localisation types in the type registry, with one macro for data assets and another
 * for components attached to scene objects.
 */
#include "ui/localisation/UILocalisationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "ui/localisation/Language.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/Localisation.h"
#include "ui/localisation/LocalisedUIImage.h"
#include "ui/localisation/LocalisedUIText.h"
#include "ui/localisation/UILanguageDropdown.h"
#include "ui/localisation/iOSLocalisationStrings.h"

namespace holms
{
void RegisterUILocalisationTypes()
{
    // A new asset or component that content names needs its own line here.
    REGISTER_DATA_ASSET(Language);
    REGISTER_DATA_ASSET(LanguageTable);
    REGISTER_DATA_ASSET(Localisation);
    REGISTER_DATA_ASSET(iOSLocalisationStrings);
    REGISTER_COMPONENT(LocalisedUIText);
    REGISTER_COMPONENT(LocalisedUIImage);
    REGISTER_COMPONENT(UILanguageDropdown);
}

}  // namespace holms
