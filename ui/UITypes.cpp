#include "ui/UITypes.h"
#include "ui/UITypeHeaders.h"

#include "engine/content/TypeRegistry.h"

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
    engine::TypeRegistry::RegisterComponent<engine::Toggle>("Toggle");
    engine::TypeRegistry::RegisterComponent<engine::Slider>("Slider");
    engine::TypeRegistry::RegisterComponent<engine::Text>("Text");
    engine::TypeRegistry::RegisterComponent<engine::Image>("Image");
    engine::TypeRegistry::RegisterComponent<engine::RectTransform>("RectTransform");
    engine::TypeRegistry::RegisterComponent<engine::LayoutElement>("LayoutElement");
    engine::TypeRegistry::RegisterComponent<engine::RawImage>("RawImage");
    REGISTER_DATA_ASSET(engine::Sprite);
    REGISTER_DATA_ASSET(engine::Font);
    REGISTER_COMPONENT(SpacedText);
    REGISTER_COMPONENT(SpacedTextWithIcon);
    REGISTER_COMPONENT(InlineTextImage);
    REGISTER_COMPONENT(CurvedText);
    REGISTER_COMPONENT(LetterSpacing);
    REGISTER_COMPONENT(CaptureShareCamera);
    REGISTER_COMPONENT(CaptureShareMenu);
    REGISTER_COMPONENT(CaptureShareTouchInput);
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
    REGISTER_COMPONENT(PanelBackButton);
    REGISTER_COMPONENT(PanelButtonSelectionContext);
    REGISTER_COMPONENT(PanelQuitGameButton);
    REGISTER_COMPONENT(PanelCreator);
    REGISTER_COMPONENT(HandleUICancel);
    REGISTER_COMPONENT(CanvasGroupForceSelection);
    REGISTER_COMPONENT(DefaultButtonSelection);
    REGISTER_COMPONENT(ButtonStartSelected);
    REGISTER_COMPONENT(ButtonWithSelection);
    REGISTER_COMPONENT(ToggleWithSelection);
    REGISTER_COMPONENT(SliderWithSelection);
    REGISTER_COMPONENT(DropdownWithSelection);
    REGISTER_COMPONENT(ButtonTint);
    REGISTER_COMPONENT(MenuButton);
    REGISTER_COMPONENT(MenuButtonSubtitle);
    REGISTER_COMPONENT(MenuButtonSlider);
    REGISTER_COMPONENT(MenuText);
    REGISTER_COMPONENT(MenuSlider);
    REGISTER_COMPONENT(MenuDropdown);
    REGISTER_COMPONENT(DropdownWithSelection::DropdownSelection);
    REGISTER_COMPONENT(MenuToggle);
    REGISTER_COMPONENT(UIButton);
    REGISTER_COMPONENT(UITextSlider);
    REGISTER_COMPONENT(ColouredLabel);
    RegisterMoreUITypes();
}

}  // namespace holms
