/*
 * Hands the widget components to the type registry in a single call. The macro is given the type
 * itself, so the header that defines it has to be included above; a new widget needs both that
 * include and a line in the function.
 */
#include "ui/widgets/UIWidgetsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "ui/widgets/ButtonWithSelection.h"
#include "ui/widgets/DropdownWithSelection.h"
#include "ui/widgets/EmptyGraphic.h"
#include "ui/widgets/HandleUICancel.h"
#include "ui/widgets/MenuButton.h"
#include "ui/widgets/MenuDropdown.h"
#include "ui/widgets/MenuSlider.h"
#include "ui/widgets/MenuToggle.h"
#include "ui/widgets/PS4InputModule.h"
#include "ui/widgets/PressAndHoldButton.h"
#include "ui/widgets/UIButton.h"

namespace holms
{
void RegisterUIWidgetsTypes()
{
    REGISTER_COMPONENT(PressAndHoldButton);
    REGISTER_COMPONENT(HandleUICancel);
    REGISTER_COMPONENT(ButtonWithSelection);
    REGISTER_COMPONENT(ToggleWithSelection);
    REGISTER_COMPONENT(SliderWithSelection);
    REGISTER_COMPONENT(DropdownWithSelection);
    REGISTER_COMPONENT(ButtonTint);
    REGISTER_COMPONENT(MenuButton);
    REGISTER_COMPONENT(MenuButtonSubtitle);
    REGISTER_COMPONENT(MenuButtonSlider);
    // Defined in MenuSlider.h, beside MenuSlider.
    REGISTER_COMPONENT(MenuText);
    REGISTER_COMPONENT(MenuSlider);
    REGISTER_COMPONENT(MenuDropdown);
    REGISTER_COMPONENT(DropdownWithSelection::DropdownSelection);
    // Its OptionData has no line here: it is not a component, and is visited as part of the
    // options field.
    REGISTER_COMPONENT(MenuToggle);
    REGISTER_COMPONENT(UIButton);
    // This type and the next two come from UIButton.h.
    REGISTER_COMPONENT(UITextSlider);
    REGISTER_COMPONENT(ColouredLabel);
    REGISTER_COMPONENT(UIButterfliesTarget);
    REGISTER_COMPONENT(PressAndHoldButton);
    REGISTER_COMPONENT(EmptyGraphic);
    REGISTER_COMPONENT(PS4InputModule);
}

}  // namespace holms
