#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The kinds of controller hint; the value is the index of the hint's blueprint.
enum class ControllerUIType : int32_t
{
    KeyboardMouse = 0,
    GamePad = 1,
    GamePad_PS4 = 2,
    GamePad_XBox = 3,
    GamePad_SwitchHandheld = 4,
    GamePad_SwitchHorzJoycon = 5,
    GamePad_SwitchProController = 6,
    Touch_Portrait = 7,
    Touch_Landscape = 8,
    NONE = 9,
};
ENUM_NAMES(ControllerUIType, KeyboardMouse, GamePad, GamePad_PS4, GamePad_XBox, GamePad_SwitchHandheld,
           GamePad_SwitchHorzJoycon, GamePad_SwitchProController, Touch_Portrait, Touch_Landscape, NONE)

}  // namespace holms
