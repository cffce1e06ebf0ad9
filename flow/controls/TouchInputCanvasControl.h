#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/TouchController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "flow/GameStateManager.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "input/InputManager.h"

namespace holms
{
/// The on-screen touch controls' switch by game state, pause, loading and input blocking: the canvas
/// takes touches only in play states, the joysticks show only where the player scrubs, and the pause
/// button works only while input is not blocked.
class TouchInputCanvasControl : public SingletonBehaviour<TouchInputCanvasControl>
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Activate or deactivate the instance's scene object, when there is one.
    static void EnableOnScreenInput();
    static void DisableOnScreenInput();

    /// False while paused or loading; otherwise whether the game state is in `validStates`.
    bool ShouldBeInteractive() const;
    /// False while paused; otherwise whether the game state shows the joysticks.
    bool JoystickShouldBeInteractive() const;
    bool PauseButtonEnabled() const;
    /// Not interactive clears every value of the touch controller first.
    void SetInteractive(bool interactive, bool isInputBlocked);
    /// Each joystick widget's interactable switch and its object's active state.
    void SetJoystickInteractive(bool interactive);

    template <class V>
    void Fields(V& v)
    {
        v("canvasGroup", canvasGroup);
        v("joystickObjects", joystickObjects);
        v("pauseButton", pauseButton);
        v("touchController", touchController);
        v("validStates", validStates);
        v("joystickValidStates", joystickValidStates);
    }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Selectable>> joystickObjects;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::TouchController> touchController;
    /// States in which the touch canvas is interactive.
    std::vector<GameStateManager::State> validStates = {
        GameStateManager::State::Holm, GameStateManager::State::Map, GameStateManager::State::Snapshot};
    /// States in which the joysticks show.
    std::vector<GameStateManager::State> joystickValidStates = {GameStateManager::State::Holm,
                                                                GameStateManager::State::Snapshot};

private:
    void ApplyInteractive();
    void ApplyBoth();
    void OnBlockingChanged(InputManager::BlockReason reasons);
    void OnStateChanged(GameStateManager::State state);
};

}  // namespace holms
