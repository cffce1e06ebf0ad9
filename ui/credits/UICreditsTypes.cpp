/*
 * Registers the four credits components; SectionData and Match are plain structs reached through
 * their owners' Fields, so they have no entry here.
 */
#include "ui/credits/UICreditsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "ui/credits/CreditsLayout.h"
#include "ui/credits/CreditsLineItem.h"
#include "ui/credits/CreditsSection.h"
#include "ui/credits/CreditsSocialIcon.h"

namespace holms
{
void RegisterUICreditsTypes()
{
    REGISTER_COMPONENT(CreditsLayout);
    REGISTER_COMPONENT(CreditsSection);
    REGISTER_COMPONENT(CreditsLineItem);
    REGISTER_COMPONENT(CreditsSocialIcon);
}

}  // namespace holms
