#include "ui/UITypes.h"
#include "ui/CreditsLayout.h"
#include "ui/CreditsLineItem.h"
#include "ui/CreditsSection.h"
#include "ui/CreditsSocialIcon.h"
#include "ui/InteractiveGUI.h"
#include "ui/InteractiveTutorialGUI.h"

#include "camera/ApplyCameraDeltaSettings.h"
#include "camera/CameraMain.h"
#include "camera/PauseCameraController.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/AddOptionsActionButtons.h"
#include "ui/AddOptionsButton.h"
#include "ui/AddOptionsCheatsToggle.h"
#include "ui/AddOptionsDropdown.h"
#include "ui/AddOptionsGraphicsDropdowns.h"
#include "ui/AddOptionsGraphicsToggles.h"
#include "ui/AddOptionsLinkButton.h"
#include "ui/AddOptionsShowPanelButton.h"
#include "ui/AddOptionsToggle.h"
#include "ui/AddOptionsVibrationToggle.h"
#include "ui/AddOptionsVolumeSlider.h"
#include "ui/AddResolutionRows.h"
#include "ui/Alert.h"
#include "ui/ButtonWithSelection.h"
#include "ui/CanvasDisableHiddenCanvas.h"
#include "ui/CanvasGroupForceSelection.h"
#include "ui/CanvasGroupShowHideAnimator.h"
#include "ui/CaptureShareCamera.h"
#include "ui/CaptureShareMenu.h"
#include "ui/CaptureShareTouchInput.h"
#include "ui/CheatPanel.h"
#include "ui/CurvedText.h"
#include "ui/DropdownWithSelection.h"
#include "ui/EmptyGraphic.h"
#include "ui/FadeCanvasOnLevelLoad.h"
#include "ui/HandleUICancel.h"
#include "ui/InlineTextImage.h"
#include "ui/Language.h"
#include "ui/LanguageTable.h"
#include "ui/LetterSpacing.h"
#include "ui/Localisation.h"
#include "ui/LocalisedUIImage.h"
#include "ui/LocalisedUIText.h"
#include "ui/MenuButton.h"
#include "ui/MenuDropdown.h"
#include "ui/MenuSlider.h"
#include "ui/MenuToggle.h"
#include "ui/OptionsDebugToggle.h"
#include "ui/PS4InputModule.h"
#include "ui/PanelBackButton.h"
#include "ui/PanelButtonSelectionContext.h"
#include "ui/PanelCreator.h"
#include "ui/PanelQuitGameButton.h"
#include "ui/PauseLayerToggle.h"
#include "ui/PauseMenu.h"
#include "ui/PauseMenuCountDown.h"
#include "ui/PinchInputModule.h"
#include "ui/PressAndHoldButton.h"
#include "ui/ScreenSpaceComponents.h"
#include "ui/ShowHideCanvasManager.h"
#include "ui/SpacedText.h"
#include "ui/SpacedTextWithIcon.h"
#include "ui/StatusUpdates.h"
#include "ui/ToggleForLanguage.h"
#include "ui/UIButton.h"
#include "ui/UIImageCode.h"
#include "ui/UILanguageDropdown.h"
#include "ui/UILayoutComponents.h"
#include "ui/UILightFlower.h"
#include "ui/UINamedColour.h"
#include "ui/UIRectAvoidSafeArea.h"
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
    REGISTER_COMPONENT(UIButterfliesTarget);
    REGISTER_COMPONENT(UINamedColour);
    REGISTER_COMPONENT(UINamedColourWithAlpha);
    REGISTER_COMPONENT(UIMultiNamedColour);
    REGISTER_COMPONENT(UIMultiNamedColourBlend);
    REGISTER_COMPONENT(UIAnimatedNamedColourBlend);
    REGISTER_COMPONENT(UINamedButtonColour);
    REGISTER_COMPONENT(UINamedSelectionColour);
    REGISTER_COMPONENT(UINamedSelectionToggleColour);
    REGISTER_COMPONENT(AddOptionsButton);
    REGISTER_COMPONENT(AddOptionsToggle);
    REGISTER_COMPONENT(AddOptionsText);
    REGISTER_COMPONENT(AddOptionsSpace);
    REGISTER_COMPONENT(AddOptionsVolumeSlider);
    REGISTER_COMPONENT(MenuUIVolumeSlider);
    REGISTER_COMPONENT(AddOptionsVibrationToggle);
    REGISTER_COMPONENT(AddOptionsControllerSoundsToggle);
    REGISTER_COMPONENT(AddOptionsTouchUIToggle);
    REGISTER_COMPONENT(AddOptionsShowPanelButton);
    REGISTER_COMPONENT(AddOptionsShowGraphicsPanelButton);
    REGISTER_COMPONENT(AddOptionsShowControllerMap);
    REGISTER_COMPONENT(AddOptionsShowHideButton);
    REGISTER_COMPONENT(AddContinueGameButton);
    REGISTER_COMPONENT(AddOptionsAchievementsButton);
    REGISTER_COMPONENT(AddStartMenuContinueButton);
    REGISTER_COMPONENT(AddStartMenuCreditsButton);
    REGISTER_COMPONENT(AddSwitchProfileButton);
    REGISTER_COMPONENT(AddOptionsReconnectControllerButton);
    REGISTER_COMPONENT(AddOptionsReturnToTitleMenu);
    REGISTER_COMPONENT(AddOptionsSignInToContinue);
    REGISTER_COMPONENT(AddOptionsLinkButton);
    REGISTER_COMPONENT(AddOptionsLinkButtonLocalised);
    REGISTER_COMPONENT(UIOptionsLinkButtonPriority);
    REGISTER_COMPONENT(UIRectAvoidSafeArea);
    REGISTER_COMPONENT(AlertHandler);
    REGISTER_COMPONENT(OptionsDebugToggle);
    REGISTER_COMPONENT(OptionsDebugPanel);
    REGISTER_COMPONENT(OptionsMenu);
    REGISTER_COMPONENT(PressAndHoldButton);
    REGISTER_COMPONENT(ActionSheetAlertHandler);
    REGISTER_COMPONENT(DebugSafeArea);
    REGISTER_COMPONENT(FixAnchorsForPortrait);
    REGISTER_COMPONENT(HidePanelInPortrait);
    REGISTER_COMPONENT(UILightFlower);
    REGISTER_COMPONENT(UIImageCode);
    REGISTER_COMPONENT(StatusUpdates);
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
    REGISTER_COMPONENT(AddOptionVsyncDropdown);
    REGISTER_COMPONENT(AddOptionsAndroidQualityDropdown);
    REGISTER_COMPONENT(AddResolutionDropDown);
    REGISTER_COMPONENT(AddResolutionScaleDropDown);
    REGISTER_COMPONENT(AddOptionsFullscreenToggle);
    REGISTER_COMPONENT(CanvasUndoClamping);
    REGISTER_COMPONENT(UIUpdateTextLayoutForNewlines);
    REGISTER_COMPONENT(RelayoutTextOnEnable);
    REGISTER_COMPONENT(UIScale);
    REGISTER_COMPONENT(Hudify);
    REGISTER_COMPONENT(ImageOverlay);
    REGISTER_COMPONENT(UIImageOffset);
    REGISTER_COMPONENT(AddOptionsCheatsToggle);
    REGISTER_COMPONENT(PinchInputModule);
    REGISTER_COMPONENT(EmptyGraphic);
    REGISTER_COMPONENT(PS4InputModule);
}

}  // namespace holms
