#pragma once

#include <vector>

#include "engine/input/Controller.h"

namespace engine
{
/// The elements every pad reports, by element id (axes first, then buttons). Stick axes are -1..1 with
/// +1 right and up; triggers 0..1.
enum class PadElement
{
    LeftStickX = 0,
    LeftStickY = 1,
    RightStickX = 2,
    RightStickY = 3,
    LeftTrigger = 4,
    RightTrigger = 5,
    A = 6,
    B = 7,
    X = 8,
    Y = 9,
    LeftShoulder = 10,
    RightShoulder = 11,
    Back = 12,
    Start = 13,
    LeftStickButton = 14,
    RightStickButton = 15,
    DPadUp = 16,
    DPadDown = 17,
    DPadLeft = 18,
    DPadRight = 19,
};

/// The mouse's elements: its movement this frame in pixels and its three buttons.
enum class MouseElement
{
    AxisX = 0,
    AxisY = 1,
    LeftButton = 2,
    RightButton = 3,
    MiddleButton = 4,
};

/// The element definitions (ids, names as above, kinds) of a pad and of the mouse.
const std::vector<ControllerElementDef>& PadElements();
const std::vector<ControllerElementDef>& MouseElements();

}  // namespace engine
