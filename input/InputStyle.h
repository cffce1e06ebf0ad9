#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The kind of controller in use; it picks the scrub sensitivity curve and the controller hints.
enum class InputStyle : int32_t
{
    Unknown = 0,
    Keyboard = 1,
    Generic_ControlPad = 10,
    PS4_Control = 20,
    XboxOneControlPad = 30,
    Switch_DualJoycon = 40,
    Switch_HorzJoycon = 41,
    Switch_ProController = 42,
    Touch = 43,
};
ENUM_NAMES(InputStyle, Unknown, Keyboard, Generic_ControlPad, PS4_Control, XboxOneControlPad,
           Switch_DualJoycon, Switch_HorzJoycon, Switch_ProController, Touch)

}  // namespace holms
