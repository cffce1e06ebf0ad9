#pragma once

#include <vector>

#include "flow/GameStateManager.h"
#include "foundation/SingletonBehaviour.h"

namespace holms
{
/// The on-screen touch controls' switch by game state. What stands so far is the question the external
/// keyboard asks to tell play from menus; the canvas switching itself is still to come.
class TouchInputCanvasControl : public SingletonBehaviour<TouchInputCanvasControl>
{
public:
    /// False while paused; otherwise whether the game state shows the joysticks.
    bool JoystickShouldBeInteractive() const;

    template <class V>
    void Fields(V& v)
    {
        v("validStates", validStates);
        v("joystickValidStates", joystickValidStates);
    }

    /// States in which the touch canvas is interactive.
    std::vector<GameStateManager::State> validStates = {
        GameStateManager::State::Holm, GameStateManager::State::Map, GameStateManager::State::Snapshot};
    /// States in which the joysticks show.
    std::vector<GameStateManager::State> joystickValidStates = {GameStateManager::State::Holm,
                                                                GameStateManager::State::Snapshot};
};

}  // namespace holms
