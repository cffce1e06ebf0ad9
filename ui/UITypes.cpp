#include "ui/UITypes.h"
#include "ui/CreditsLayout.h"
#include "ui/CreditsLineItem.h"
#include "ui/CreditsSection.h"
#include "ui/CreditsSocialIcon.h"
#include "ui/InteractiveGUI.h"
#include "ui/InteractiveTutorialGUI.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "ui/CanvasDisableHiddenCanvas.h"
#include "ui/CanvasGroupShowHideAnimator.h"
#include "ui/CheatPanel.h"
#include "ui/FadeCanvasOnLevelLoad.h"
#include "ui/Language.h"
#include "ui/LanguageTable.h"
#include "ui/Localisation.h"
#include "ui/LocalisedUIImage.h"
#include "ui/LocalisedUIText.h"
#include "ui/PauseLayerToggle.h"
#include "ui/PauseMenu.h"
#include "ui/PauseMenuCountDown.h"
#include "ui/PressAndHoldButton.h"
#include "ui/ShowHideCanvasManager.h"
#include "ui/ToggleForLanguage.h"
#include "ui/UILanguageDropdown.h"
#include "ui/iOSLocalisationStrings.h"

namespace holms
{
void RegisterUITypes()
{
    engine::TypeRegistry::RegisterComponent<engine::EventSystem>("EventSystem");
    engine::TypeRegistry::RegisterComponent<engine::StandaloneInputModule>("StandaloneInputModule");
    engine::TypeRegistry::RegisterComponent<engine::Selectable>("Selectable");
    engine::TypeRegistry::RegisterComponent<engine::Button>("Button");
    engine::TypeRegistry::RegisterComponent<engine::Canvas>("Canvas");
    engine::TypeRegistry::RegisterComponent<engine::CanvasScaler>("CanvasScaler");
    engine::TypeRegistry::RegisterComponent<engine::Dropdown>("Dropdown");
    engine::TypeRegistry::RegisterComponent<engine::Text>("Text");
    engine::TypeRegistry::RegisterComponent<engine::Image>("Image");
    engine::TypeRegistry::RegisterComponent<engine::RectTransform>("RectTransform");
    REGISTER_DATA_ASSET(engine::Sprite);
    REGISTER_DATA_ASSET(Language);
    REGISTER_DATA_ASSET(LanguageTable);
    REGISTER_DATA_ASSET(Localisation);
    REGISTER_DATA_ASSET(iOSLocalisationStrings);
    REGISTER_COMPONENT(LocalisedUIText);
    REGISTER_COMPONENT(LocalisedUIImage);
    REGISTER_COMPONENT(ToggleForLanguage);
    REGISTER_COMPONENT(PressAndHoldButton);
    REGISTER_COMPONENT(UILanguageDropdown);
    REGISTER_COMPONENT(CanvasGroupShowHideAnimator);
    REGISTER_COMPONENT(ShowHideCanvasManager);
    REGISTER_COMPONENT(CanvasDisableHiddenCanvas);
    REGISTER_COMPONENT(FadeCanvasOnLevelLoad);
    REGISTER_COMPONENT(InteractiveGUI);
    REGISTER_COMPONENT(InteractiveTutorialGUI);
    REGISTER_COMPONENT(PauseMenu);
    REGISTER_COMPONENT(PauseMenuCountDown);
    REGISTER_COMPONENT(PauseLayerToggle);
    REGISTER_COMPONENT(CheatPanel);
    REGISTER_COMPONENT(CreditsLayout);
    REGISTER_COMPONENT(CreditsSection);
    REGISTER_COMPONENT(CreditsLineItem);
    REGISTER_COMPONENT(CreditsSocialIcon);
}

}  // namespace holms
