/*
 * Registers the menu components with the engine's type registry, and one component method under a
 * message name, all from a single function. It keeps no state of its own; a new menu component
 * needs its header included above and a line in the list.
 */
#include "flow/menus/FlowMenusTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "flow/menus/AddOptionsActionButtons.h"
#include "flow/menus/AddOptionsShowPanelButton.h"
#include "flow/menus/AddOptionsVibrationToggle.h"
#include "flow/menus/CaptureShareMenu.h"
#include "flow/menus/CaptureShareTouchInput.h"
#include "flow/menus/DebugOptions.h"
#include "flow/menus/DemoSpreadOnSpline.h"
#include "flow/menus/GameStartMenu.h"
#include "flow/menus/IntroSceneAnimationControl.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/menus/IntroTriggerStartMenu.h"
#include "flow/menus/MenuHolmObject.h"
#include "flow/menus/PauseCameraController.h"
#include "flow/menus/PauseLayerToggle.h"
#include "flow/menus/PauseMenu.h"
#include "flow/menus/PauseMenuCountDown.h"
#include "flow/menus/TimePauseDistortEffect.h"
#include "flow/menus/ToggleForLanguage.h"
#include "flow/scenes/LoadToHolm.h"
#include "ui/share/CaptureShareCamera.h"

namespace holms
{
void RegisterFlowMenusTypes()
{
    // DebugOptions itself has no entry, because it is a plain object reached through Current() and
    // not a Behaviour; this component from the same header has an empty Fields.
    REGISTER_COMPONENT(DebugPanelOptionsGenerator);
    REGISTER_COMPONENT(TimePauseDistortEffect);
    REGISTER_COMPONENT(PauseCameraController);
    REGISTER_COMPONENT(CaptureShareMenu);
    REGISTER_COMPONENT(CaptureShareTouchInput);
    REGISTER_COMPONENT(ToggleForLanguage);
    REGISTER_COMPONENT(PauseMenu);
    REGISTER_COMPONENT(PauseMenuCountDown);
    REGISTER_COMPONENT(PauseLayerToggle);
    REGISTER_COMPONENT(AddOptionsVibrationToggle);
    // This type, like several below, has no header under its own name here and is declared through
    // one of the includes above.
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
    REGISTER_COMPONENT(IntroSceneAnimationControl);
    REGISTER_COMPONENT(IntroStartMenu);
    REGISTER_COMPONENT(IntroTriggerStartMenu);
    REGISTER_COMPONENT(GameStartMenu);
    REGISTER_COMPONENT(MenuHolmObject);
    // The nested BoatMovement struct needs no entry, since its values are visited through this
    // component's Fields.
    REGISTER_COMPONENT(DemoSpreadOnSpline);
    // The text and the member pointer are separate: renaming the method makes the compiler
    // complain about the pointer but leaves the text as it was, so senders that use the name must
    // be kept in step by hand.
    engine::Messages::Register<IntroTriggerStartMenu>("TriggerStartMenu",
                                                      &IntroTriggerStartMenu::TriggerStartMenu);
}

}  // namespace holms
