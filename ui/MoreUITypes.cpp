/*
 * Registers a batch of UI component types with the type registry, one macro line per class. It
 * keeps no state of its own, and no line uses another's result. The class definitions arrive
 * through UITypeHeaders.h, so a type added here needs its header included there or in this file.
 */
#include "ui/UITypes.h"
#include "ui/UITypeHeaders.h"

#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterMoreUITypes()
{
    // Content files name these types, so renaming or removing an entry can affect content as well
    // as code.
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
    // Its Fields visits those of Selectable first. The running state (isPointerDown, isInputDown,
    // holdTime) is left out, so it starts from its initialisers with nothing held.
    REGISTER_COMPONENT(PressAndHoldButton);
    REGISTER_COMPONENT(ActionSheetAlertHandler);
    REGISTER_COMPONENT(DebugSafeArea);
    REGISTER_COMPONENT(FixAnchorsForPortrait);
    REGISTER_COMPONENT(HidePanelInPortrait);
    REGISTER_COMPONENT(UILightFlower);
    REGISTER_COMPONENT(UIImageCode);
    // Only the component is registered; its nested UpdateStatusEvent is a bus message constructed
    // in code and has no Fields.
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
    // Needs a scaleDownFactor other than 0, since the camera's size is divided by it.
    REGISTER_COMPONENT(UIScale);
    // Needs a parent to take its screen point from; without one it rests at local zero.
    REGISTER_COMPONENT(Hudify);
    REGISTER_COMPONENT(ImageOverlay);
    // Writes its offset and scale over the image's uvRect every frame, so a uvRect set elsewhere
    // does not last.
    REGISTER_COMPONENT(UIImageOffset);
    REGISTER_COMPONENT(AddOptionsCheatsToggle);
    REGISTER_COMPONENT(PinchInputModule);
    // Its Fields visits nothing, not even what Graphic has, so nothing is set on it that way.
    REGISTER_COMPONENT(EmptyGraphic);
    REGISTER_COMPONENT(PS4InputModule);
}

}  // namespace holms
