/*
 * Keeps the touch canvas, its pause button and the joysticks matched to game state, pause, loading
 * and input blocking. The handlers use no event data: they query the global state afresh and apply
 * the whole answer, so no earlier result has to be remembered. State and pause changes refresh
 * both canvas and joysticks, while blocking changes and finished loading refresh only the canvas
 * and pause button, as the joystick rule reads neither. Listening lasts from OnEnable to
 * OnDisable.
 */
#include "flow/controls/TouchInputCanvasControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "flow/menus/PauseMenu.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
namespace
{
bool Contains(const std::vector<GameStateManager::State>& states)
{
    return std::find(states.begin(), states.end(), GameStateManager::state()) != states.end();
}
}  // namespace

void TouchInputCanvasControl::OnEnable()
{
    InputManager::OnBlockingChanged.Add(this, &TouchInputCanvasControl::OnBlockingChanged);
    GameStateManager::OnStateChanged.Add(this, &TouchInputCanvasControl::OnStateChanged);
    GameLoadingScreen::OnLoadingCompletelyFinished.Add(this, &TouchInputCanvasControl::ApplyInteractive);
    // The pause menu is the owner of pausing; the controls follow it.
    PauseMenu::OnGamePaused.Add(this, &TouchInputCanvasControl::ApplyBoth);
    PauseMenu::OnGameUnpaused.Add(this, &TouchInputCanvasControl::ApplyBoth);
    // Changes made while the component was disabled reached no handler here, so the current state
    // is applied once after subscribing.
    ApplyBoth();
}

// Mirrors OnEnable entry for entry; a listener added there needs its removal here, or it stays
// registered while the component is disabled.
void TouchInputCanvasControl::OnDisable()
{
    InputManager::OnBlockingChanged.Remove(this, &TouchInputCanvasControl::OnBlockingChanged);
    GameStateManager::OnStateChanged.Remove(this, &TouchInputCanvasControl::OnStateChanged);
    GameLoadingScreen::OnLoadingCompletelyFinished.Remove(this, &TouchInputCanvasControl::ApplyInteractive);
    PauseMenu::OnGamePaused.Remove(this, &TouchInputCanvasControl::ApplyBoth);
    PauseMenu::OnGameUnpaused.Remove(this, &TouchInputCanvasControl::ApplyBoth);
}

void TouchInputCanvasControl::Start()
{
    ApplyInteractive();
}

void TouchInputCanvasControl::EnableOnScreenInput()
{
    if (TouchInputCanvasControl* control = instance())
        control->GetGameObject()->SetActive(true);
}

void TouchInputCanvasControl::DisableOnScreenInput()
{
    if (TouchInputCanvasControl* control = instance())
        control->GetGameObject()->SetActive(false);
}

bool TouchInputCanvasControl::ShouldBeInteractive() const
{
    if (GameStateManager::IsPaused() || GameLoadingScreen::IsLoading())
        return false;
    return Contains(validStates);
}

bool TouchInputCanvasControl::JoystickShouldBeInteractive() const
{
    // Loading is not tested here, unlike for the canvas: in Holm during a load the joysticks count
    // as interactive while the canvas does not.
    if (GameStateManager::IsPaused())
        return false;
    return Contains(joystickValidStates);
}

bool TouchInputCanvasControl::PauseButtonEnabled() const
{
    return !InputManager::IsInputBlocked() && ShouldBeInteractive();
}

void TouchInputCanvasControl::SetInteractive(bool interactive, bool isInputBlocked)
{
    // Runs on each non-interactive call, not just on the change from interactive, and before the
    // canvas stops taking touches.
    if (!interactive)
    {
        if (const engine::TouchController* controller = touchController.Get())
            controller->ClearAllValues();
    }
    if (engine::CanvasGroup* group = canvasGroup.Get())
    {
        group->interactable = interactive;
        group->blocksRaycasts = interactive;
    }
    // Blocked input in Holm leaves the canvas interactive but turns the button off, the same rule
    // as PauseButtonEnabled.
    if (engine::Button* button = pauseButton.Get())
        button->SetInteractable(interactive && !isInputBlocked);
}

void TouchInputCanvasControl::SetJoystickInteractive(bool interactive)
{
    for (const engine::Ref<engine::Selectable>& entry : joystickObjects)
    {
        if (engine::Selectable* joystick = entry.Get())
        {
            joystick->SetInteractable(interactive);
            joystick->GetGameObject()->SetActive(interactive);
        }
    }
}

void TouchInputCanvasControl::ApplyInteractive()
{
    SetInteractive(ShouldBeInteractive(), InputManager::IsInputBlocked());
}

// With the default state lists and nothing paused or loading, Map gives an interactive canvas with
// hidden joysticks, and Holm gives both.
void TouchInputCanvasControl::ApplyBoth()
{
    ApplyInteractive();
    SetJoystickInteractive(JoystickShouldBeInteractive());
}

void TouchInputCanvasControl::OnBlockingChanged(InputManager::BlockReason /*reasons*/)
{
    ApplyInteractive();
}

void TouchInputCanvasControl::OnStateChanged(GameStateManager::State /*state*/)
{
    ApplyBoth();
}

}  // namespace holms
