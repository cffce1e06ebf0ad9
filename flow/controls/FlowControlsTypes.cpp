/*
 * Makes the components of this folder known to the type registry and binds two `RumbleOnEvent`
 * methods to message names. It has to run before content that names these types or messages is
 * loaded.
 */
#include "flow/controls/FlowControlsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "flow/controls/ButtonRumble.h"
#include "flow/controls/CustomAnimatedJoystickUI.h"
#include "flow/controls/HideInactiveMouseCursor.h"
#include "flow/controls/InteractionZoneRumble.h"
#include "flow/controls/InteractionZoneTutorial.h"
#include "flow/controls/InteractiveGUI.h"
#include "flow/controls/InteractiveTutorialGUI.h"
#include "flow/controls/MultiTouchInputRegion.h"
#include "flow/controls/PushbackRumble.h"
#include "flow/controls/RumbleManager.h"
#include "flow/controls/RumbleOnEvent.h"
#include "flow/controls/TouchInputCanvasControl.h"
#include "flow/controls/iOSKeyboardCustomController.h"
#include "input/ExternalInputController.h"

namespace holms
{
void RegisterFlowControlsTypes()
{
    REGISTER_COMPONENT(HideInactiveMouseCursor);
    REGISTER_COMPONENT(RumbleManager);
    REGISTER_COMPONENT(PushbackRumble);
    REGISTER_COMPONENT(RumbleOnEvent);
    REGISTER_COMPONENT(InteractionZoneRumble);
    // Only the two concrete button rumbles are registered: their base has a protected constructor
    // that needs a rumble file, so it cannot be created by itself.
    REGISTER_COMPONENT(ButtonSubmitRumble);
    REGISTER_COMPONENT(ButtonCancelRumble);
    REGISTER_COMPONENT(iOSKeyboardCustomController);
    REGISTER_COMPONENT(TouchInputCanvasControl);
    REGISTER_COMPONENT(MultiTouchInputRegion);
    REGISTER_COMPONENT(CustomAnimatedJoystickUI);
    // Editor-bound events name these.
    engine::Messages::Register<RumbleOnEvent>("DoRumble", &RumbleOnEvent::DoRumble);
    // The string is the key that content refers to. The C++ method can be renamed freely, but
    // changing the string breaks the events bound to it.
    engine::Messages::Register<RumbleOnEvent>("Fire", &RumbleOnEvent::Fire);
    REGISTER_COMPONENT(InteractionZoneTutorial);
    REGISTER_COMPONENT(InteractiveGUI);
    REGISTER_COMPONENT(InteractiveTutorialGUI);
}

}  // namespace holms
