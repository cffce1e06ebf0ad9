/*
 * Forwards the game's state, loading, pause and glitch-time notifications to the state machine as
 * events. Each action subscribes on entry, some only with `everyFrame`, and cancels on exit so
 * that no callback reaches an action whose state has been left.
 */
#include "flow/fsm/StateListeners.h"

#include "flow/menus/PauseMenu.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "stagetime/clock/AltTimeManager.h"

namespace holms
{
void OnGameStateChanged::OnEnter()
{
    const bool matches = GameStateManager::state() == state;
    if (everyFrame)
    {
        listening = GameStateManager::OnStateChanged.Subscribe(
            [this](GameStateManager::State newState)
            {
                if (newState == state)
                    SendEvent(onStateChange);
            });
    }
    else
    {
        Finish();
    }
    // The subscription is stored before this event goes out, so an exit that the event causes
    // finds it and cancels it.
    if (matches)
        SendEvent(onStateChange);
}

void OnGameStateChanged::OnExit()
{
    listening.Cancel();
}

void OnLoadLevelStarted::OnEnter()
{
    listening = GameLoadingScreen::OnLoadSceneStarted.Subscribe([this] { SendEvent(onLoadSceneStarted); });
}

void OnLoadLevelStarted::OnExit()
{
    listening.Cancel();
}

void OnGamePaused::OnEnter()
{
    // In this mode only changes are reported; a game already paused on entry sends nothing until
    // it resumes.
    if (everyFrame)
    {
        paused = PauseMenu::OnGamePaused.Subscribe([this] { SendEvent(onPaused); });
        unpaused = PauseMenu::OnGameUnpaused.Subscribe([this] { SendEvent(onUnpaused); });
        return;
    }
    Finish();
    SendEvent(GameStateManager::IsPaused() ? onPaused : onUnpaused);
}

void OnGamePaused::OnExit()
{
    paused.Cancel();
    unpaused.Cancel();
}

void OnGlitchTimeChange::OnEnter()
{
    entered = AltTimeManager::OnEnabledGlitchTime.Subscribe([this] { SendEvent(onEnterGlitchTime); });
    // The arguments of the notification are ignored, and the one passed by reference is left
    // unchanged.
    exited = AltTimeManager::OnDisabledGlitchTime.Subscribe([this](float, float&)
                                                            { SendEvent(onExitedGlitchTime); });
    if (checkOnEnter)
        SendEvent(AltTimeManager::IsActive ? onEnterGlitchTime : onExitedGlitchTime);
}

void OnGlitchTimeChange::OnExit()
{
    entered.Cancel();
    exited.Cancel();
}

}  // namespace holms
