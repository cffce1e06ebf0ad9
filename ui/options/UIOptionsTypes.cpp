/*
 * Enters the option page's component types in the engine's type registry, one after another and
 * under no condition, so the same set is registered on each platform. A component of this folder
 * that content files name needs its line here as well as the include that declares it.
 */
#include "ui/options/UIOptionsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "ui/options/AddOptionsButton.h"
#include "ui/options/AddOptionsCheatsToggle.h"
#include "ui/options/AddOptionsDropdown.h"
#include "ui/options/AddOptionsGraphicsDropdowns.h"
#include "ui/options/AddOptionsGraphicsToggles.h"
#include "ui/options/AddOptionsLinkButton.h"
#include "ui/options/AddOptionsToggle.h"
#include "ui/options/AddResolutionRows.h"
#include "ui/options/CheatPanel.h"
#include "ui/options/OptionsDebugToggle.h"
#include "ui/options/PanelCreator.h"

namespace holms
{
void RegisterUIOptionsTypes()
{
    REGISTER_COMPONENT(CheatPanel);
    REGISTER_COMPONENT(PanelCreator);
    REGISTER_COMPONENT(AddOptionsButton);
    REGISTER_COMPONENT(AddOptionsToggle);
    // AddOptionsText and AddOptionsSpace have no include named after them above; their
    // declarations arrive through the other headers, so dropping an include can break lines that
    // seem unrelated to it.
    REGISTER_COMPONENT(AddOptionsText);
    REGISTER_COMPONENT(AddOptionsSpace);
    REGISTER_COMPONENT(AddOptionsLinkButton);
    REGISTER_COMPONENT(AddOptionsLinkButtonLocalised);
    REGISTER_COMPONENT(UIOptionsLinkButtonPriority);
    REGISTER_COMPONENT(OptionsDebugToggle);
    REGISTER_COMPONENT(OptionsDebugPanel);
    REGISTER_COMPONENT(OptionsMenu);
    REGISTER_COMPONENT(AddOptionsQualityToggle);
    REGISTER_COMPONENT(AddOptionsRecommendedToggle);
    REGISTER_COMPONENT(AddOptionsShadowsToggle);
    REGISTER_COMPONENT(AddOptionsReflectionsToggle);
    REGISTER_COMPONENT(AddOptionsFPSToggle);
    REGISTER_COMPONENT(AddOptionsQualityDropdown);
    REGISTER_COMPONENT(AddOptionsShadowQualityDropdown);
    REGISTER_COMPONENT(AddOptionsAntiAliasingDropdown);
    REGISTER_COMPONENT(AddOptionsAnisotropicFilteringDropdown);
    REGISTER_COMPONENT(AddOptionsFrameLimitDropdown);
    // Spelled with `Option`, not `Options` as its neighbours are; the name has to match the class.
    REGISTER_COMPONENT(AddOptionVsyncDropdown);
    REGISTER_COMPONENT(AddOptionsAndroidQualityDropdown);
    REGISTER_COMPONENT(AddResolutionDropDown);
    REGISTER_COMPONENT(AddResolutionScaleDropDown);
    REGISTER_COMPONENT(AddOptionsFullscreenToggle);
    REGISTER_COMPONENT(AddOptionsCheatsToggle);
}

}  // namespace holms
