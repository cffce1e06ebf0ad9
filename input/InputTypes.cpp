/*
 * Enters the input behaviours, and two rumble data assets, in the engine's type registry, so that
 * a content file can refer to them by class name. It also binds two animation event names to
 * member functions of AnimationInputBlocking. It only fills tables: no component is created and no
 * input is read here.
 */
#include "input/InputTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "input/ActiveControllerUI.h"
#include "input/AnimationInputBlocking.h"
#include "input/ButtonRespondsToKeypress.h"
#include "input/CreatePlatformControllerGUI.h"
#include "input/EventSystemChecker.h"
#include "input/ExternalInputController.h"
#include "input/InputManager.h"
#include "input/LineGraphManager.h"
#include "input/MapInputManager.h"
#include "input/MappedInput.h"
#include "input/MappedStandaloneInputModule.h"
#include "input/RumbleFile.h"
#include "input/RumbleModifier.h"
#include "input/ScrollbarHolmInput.h"
#include "input/SingleFingerInputModule.h"
#include "input/SwitchControllerAppletButton.h"
#include "input/TouchInputCanvasScaler.h"

namespace holms
{
void RegisterInputTypes()
{
    REGISTER_COMPONENT(MapInputManager);
    REGISTER_COMPONENT(MappedInput);
    REGISTER_COMPONENT(ActiveControllerUI);
    REGISTER_COMPONENT(AnimationInputBlocking);
    REGISTER_COMPONENT(InputManager);
    REGISTER_COMPONENT(CreatePlatformControllerGUI);
    REGISTER_COMPONENT(EventSystemChecker);
    REGISTER_COMPONENT(MappedStandaloneInputModule);
    REGISTER_COMPONENT(ButtonRespondsToKeypress);
    REGISTER_COMPONENT(SwitchControllerAppletButton);
    // The rumble types go in as data assets, not components: other objects point at them, as
    // LineGraphManager does with its rumbleFile.
    REGISTER_DATA_ASSET(RumbleFile);
    REGISTER_DATA_ASSET(RumbleModifier);
    REGISTER_COMPONENT(LineGraphManager);
    REGISTER_COMPONENT(ExternalInputController);
    REGISTER_COMPONENT(TouchInputCanvasScaler);
    REGISTER_COMPONENT(SingleFingerInputModule);
    REGISTER_COMPONENT(ScrollbarHolmInput);
    // Animation events.
    engine::Messages::Register<AnimationInputBlocking>("BlockInput", &AnimationInputBlocking::BlockInput);
    // The string is what an animation event must carry, so renaming the method leaves existing
    // clips working as long as the string stays. It reaches AnimationInputBlocking, not the
    // InputManager method of the same name that takes a reason.
    engine::Messages::Register<AnimationInputBlocking>("UnblockInput", &AnimationInputBlocking::UnblockInput);
}

}  // namespace holms
