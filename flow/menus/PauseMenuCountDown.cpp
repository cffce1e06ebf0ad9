/*
 * Runs the exit label and the idle pause as a small state machine over `_state` and `timer`.
 * Showing the main panel returns the label to `Normal` unless a count is running,
 * `PauseMenu::OnPressRestart` sets `Confirm`, and the idle callback opens the menu and sets
 * `Counting`. While the menu shows, `Update` rewrites the label every frame and, once a count has
 * run out, asks the loading screen for the start scene.
 */
#include "flow/menus/PauseMenuCountDown.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "flow/GameStateManager.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/menus/DebugOptions.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/game/GlobalGameSettings.h"
#include "input/InputManager.h"
#include "ui/text/FormatParameters.h"

namespace holms
{
namespace
{
bool DoResetCountdown()
{
    const DemoBuildData* data = DemoBuildData::instance();
    // Without build-variant data its default holds: the idle pause counts down.
    return data ? data->DoResetCountdown : true;
}
}  // namespace

void PauseMenuCountDown::Start()
{
    DebugOptions::OnDemoTimeoutChanged.Add(this, &PauseMenuCountDown::OnDemoTimeoutChanged);
    const GlobalGameSettings* settings = GlobalGameSettings::instance();
    if (settings && settings->DoPauseTimeout())
        ArmIdlePause();
    const PauseMenu* menu = pauseMenu.Get();
    if (CanvasGroupShowHideAnimator* panel = menu ? menu->mainMenu.Get() : nullptr)
    {
        panel->OnWillShow.Add(this, &PauseMenuCountDown::OnMainMenuWillShow);
        panel->OnDidShow.Add(this, &PauseMenuCountDown::OnMainMenuDidShow);
        panel->OnDidHide.Add(this, &PauseMenuCountDown::OnMainMenuDidHide);
        subscribedPanel = panel;
    }
    started = true;
}

void PauseMenuCountDown::OnDestroy()
{
    if (!started)
        return;
    InputManager::ClearInactionTimer();
    DebugOptions::OnDemoTimeoutChanged.Remove(this, &PauseMenuCountDown::OnDemoTimeoutChanged);
    if (CanvasGroupShowHideAnimator* panel = subscribedPanel.Get())
    {
        panel->OnWillShow.Remove(this, &PauseMenuCountDown::OnMainMenuWillShow);
        panel->OnDidShow.Remove(this, &PauseMenuCountDown::OnMainMenuDidShow);
        panel->OnDidHide.Remove(this, &PauseMenuCountDown::OnMainMenuDidHide);
    }
    started = false;
}

void PauseMenuCountDown::ArmIdlePause()
{
    const GlobalGameSettings* settings = GlobalGameSettings::instance();
    if (!settings)
        return;
    // Owned by this component: a callback left behind by a scene that has gone is dropped.
    InputManager::CallFunctionAfterTimeWithNoInput([this] { InactionHappened(); },
                                                   settings->inactionPauseTimer(), this);
}

void PauseMenuCountDown::OnDemoTimeoutChanged(bool enabled)
{
    // The switch does not consult `DoPauseTimeout`, as `Start` does: turning it on arms the idle
    // pause even when the settings ask for none.
    if (enabled)
        ArmIdlePause();
    else
        InputManager::ClearInactionTimer();
}

const LocalisedString& PauseMenuCountDown::restartString() const
{
    return GameStateManager::IsInOverworld() ? exitFromMap : exitHolm;
}

float PauseMenuCountDown::CountdownTime() const
{
    return engine::Application::IsEditor() ? _countdownTimeInEditor : _countdownTime;
}

void PauseMenuCountDown::OnMainMenuWillShow()
{
    // A question left unanswered falls back to `Normal`, so the exit button asks again after the
    // panel reopens. A running count keeps its state, but its timer is refilled below like any
    // other.
    if (_state != State::Counting)
    {
        _state = State::Normal;
        WriteText();
    }
    timer = CountdownTime();
}

void PauseMenuCountDown::OnMainMenuDidShow()
{
    // Repeated once the panel is up, so a `Confirm` set between the two show events is dropped
    // too.
    if (_state != State::Counting)
    {
        _state = State::Normal;
        WriteText();
    }
}

void PauseMenuCountDown::OnMainMenuDidHide()
{
    Reset();
}

void PauseMenuCountDown::Reset()
{
    // Hiding the panel ends only a running count; a `Confirm` stays until the panel next shows.
    if (_state != State::Counting)
        return;
    timer = CountdownTime();
    _state = State::Normal;
    WriteText();
}

void PauseMenuCountDown::Update()
{
    const PauseMenu* menu = pauseMenu.Get();
    // A closed menu also holds the timer where it is.
    if (!menu || !menu->IsShowing())
        return;
    if (_state == State::Counting)
    {
        timer -= engine::Time::GetDeltaTime();
        // Asked again every frame while the time is out; the loading screen refuses while it loads.
        if (timer < 0.0f)
            GameLoadingScreen::LoadStartScene();
    }
    WriteText();
}

void PauseMenuCountDown::WriteText()
{
    LocalisedUIText* text = restartText.Get();
    if (!text)
        return;
    switch (_state)
    {
        case State::Normal:
            text->UpdateFormatted(restartString(), FormatParameters());
            break;
        case State::Confirm:
            text->UpdateFormatted(restartConfirm, FormatParameters());
            break;
        case State::Counting:
            // The time runs out below zero while the start scene loads behind the open menu; the label
            // stops at zero rather than counting on into negative seconds.
            text->UpdateFormatted(countdownFormat, FormatParameters(std::max(timer, 0.0f)));
            break;
    }
}

void PauseMenuCountDown::InactionHappened()
{
    PauseMenu* menu = pauseMenu.Get();
    if (!menu || menu->IsShowing())
        return;
    const bool reset = DoResetCountdown();
    const bool inHolm = GameStateManager::state() == GameStateManager::State::Holm;
    const bool inSnapshot = GameStateManager::state() == GameStateManager::State::Snapshot;
    // A Holm pauses even when no reset is wanted, just without a count. States such as the map are
    // left alone, although the player can pause there.
    if (!inHolm && !(inSnapshot && reset))
        return;
    menu->Show(nullptr);
    if (reset)
    {
        // Set after `Show`, which first snaps the panels hidden: a hide event from the main panel
        // would run `Reset` and end a count begun earlier. Show events that arrive later leave
        // `Counting` untouched.
        _state = State::Counting;
        timer = CountdownTime();
    }
}

}  // namespace holms
