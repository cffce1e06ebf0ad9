/*
 * Tells whether the joysticks take input now: a pause overrules everything, then the current state
 * must be listed in `joystickValidStates`.
 */
#include "input/TouchInputCanvasControl.h"

#include <algorithm>

namespace holms
{
bool TouchInputCanvasControl::JoystickShouldBeInteractive() const
{
    if (GameStateManager::IsPaused())
        return false;
    return std::find(joystickValidStates.begin(), joystickValidStates.end(), GameStateManager::state()) !=
           joystickValidStates.end();
}

}  // namespace holms
