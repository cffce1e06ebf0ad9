#include "input/InputTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchController.h"
#include "engine/ui/ScrollRect.h"
#include "input/ActiveControllerUI.h"
#include "input/AnimationInputBlocking.h"
#include "input/ButtonRespondsToKeypress.h"
#include "input/ButtonRumble.h"
#include "input/CreatePlatformControllerGUI.h"
#include "input/CustomAnimatedJoystickUI.h"
#include "input/DebugInputTextGUI.h"
#include "input/EventSystemChecker.h"
#include "input/ExternalInputController.h"
#include "input/HideInactiveMouseCursor.h"
#include "input/HolmInputManager.h"
#include "input/InputManager.h"
#include "input/InteractionZoneRumble.h"
#include "input/LineGraphManager.h"
#include "input/MapInputManager.h"
#include "input/MappedInput.h"
#include "input/MappedStandaloneInputModule.h"
#include "input/MultiTouchInputRegion.h"
#include "input/PushbackRumble.h"
#include "input/RumbleFile.h"
#include "input/RumbleManager.h"
#include "input/RumbleModifier.h"
#include "input/RumbleOnEvent.h"
#include "input/ScrollbarHolmInput.h"
#include "input/SingleFingerInputModule.h"
#include "input/SnapshotInputManager.h"
#include "input/SwitchControllerAppletButton.h"
#include "input/TouchInputCanvasControl.h"
#include "input/TouchInputCanvasScaler.h"
#include "input/iOSKeyboardCustomController.h"

namespace holms
{
void RegisterInputTypes()
{
    REGISTER_COMPONENT(HolmInputManager);
    REGISTER_COMPONENT(SnapshotInputManager);
    REGISTER_COMPONENT(MapInputManager);
    REGISTER_COMPONENT(MappedInput);
    REGISTER_COMPONENT(ActiveControllerUI);
    REGISTER_COMPONENT(AnimationInputBlocking);
    REGISTER_COMPONENT(InputManager);
    REGISTER_COMPONENT(CreatePlatformControllerGUI);
    REGISTER_COMPONENT(HideInactiveMouseCursor);
    REGISTER_COMPONENT(EventSystemChecker);
    REGISTER_COMPONENT(MappedStandaloneInputModule);
    REGISTER_COMPONENT(ButtonRespondsToKeypress);
    REGISTER_COMPONENT(SwitchControllerAppletButton);
    REGISTER_DATA_ASSET(RumbleFile);
    REGISTER_DATA_ASSET(RumbleModifier);
    REGISTER_COMPONENT(RumbleManager);
    REGISTER_COMPONENT(PushbackRumble);
    REGISTER_COMPONENT(RumbleOnEvent);
    REGISTER_COMPONENT(InteractionZoneRumble);
    REGISTER_COMPONENT(ButtonSubmitRumble);
    REGISTER_COMPONENT(ButtonCancelRumble);
    REGISTER_COMPONENT(DebugInputTextGUI);
    REGISTER_COMPONENT(LineGraphManager);
    REGISTER_COMPONENT(ExternalInputController);
    REGISTER_COMPONENT(iOSKeyboardCustomController);
    REGISTER_COMPONENT(TouchInputCanvasControl);
    REGISTER_COMPONENT(TouchInputCanvasScaler);
    // The mapping package's and the UI's parts that only the touch controls use.
    engine::TypeRegistry::RegisterComponent<engine::TouchController>("TouchController");
    engine::TypeRegistry::RegisterComponent<engine::TouchButton>("TouchButton");
    engine::TypeRegistry::RegisterComponent<engine::ScrollRect>("ScrollRect");
    REGISTER_COMPONENT(MultiTouchInputRegion);
    REGISTER_COMPONENT(CustomAnimatedJoystickUI);
    REGISTER_COMPONENT(SingleFingerInputModule);
    REGISTER_COMPONENT(ScrollbarHolmInput);
    // Editor-bound events name these.
    engine::Messages::Register<RumbleOnEvent>("DoRumble", &RumbleOnEvent::DoRumble);
    engine::Messages::Register<RumbleOnEvent>("Fire", &RumbleOnEvent::Fire);
}

}  // namespace holms
