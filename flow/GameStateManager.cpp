#include "flow/GameStateManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/ActManager.h"
#include "flow/GameLevelsInputController.h"
#include "flow/IntroStartMenu.h"
#include "foundation/EventExtensions.h"
#include "interaction/EndBeacon.h"
#include "ui/PauseMenu.h"

namespace holms
{
void GameStateManager::Awake()
{
    SingletonBehaviour<GameStateManager>::Awake();
    if (instance() != this)
        return;
    // The statics are the process's; a fresh engine world starts them over.
    static const int resetHook = engine::Engine::AddResetHook(
        []
        {
            _state = State::Initial_Load;
            _isPaused = false;
            _currentAct = Act::LevelIntro;
        });
    (void)resetHook;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    ActManager::OnActChanged.Add(this, &GameStateManager::OnActChanged);
    PauseMenu::OnGamePaused.Add(this, &GameStateManager::OnGamePaused);
    PauseMenu::OnGameUnpaused.Add(this, &GameStateManager::OnGameUnpaused);
    IntroStartMenu::OnEnableStartMenu.Add(this, &GameStateManager::OnEnableStartMenu);
    IntroStartMenu::OnStartIntroCinematic.Add(this, &GameStateManager::OnStartIntroCinematic);
    Outro::OnOutroStarted.Add(this, &GameStateManager::OnOutroStarted);
    GameLevelsInputController::OnEnteredWorldMap.Add(this, &GameStateManager::OnEnteredWorldMap);
    EndBeacon::OnBeaconLit.Add(this, &GameStateManager::OnBeaconLit);
    subscribed = true;
    _isPaused = false;
}

void GameStateManager::OnDestroy()
{
    if (subscribed)
    {
        ActManager::OnActChanged.Remove(this, &GameStateManager::OnActChanged);
        PauseMenu::OnGamePaused.Remove(this, &GameStateManager::OnGamePaused);
        PauseMenu::OnGameUnpaused.Remove(this, &GameStateManager::OnGameUnpaused);
        IntroStartMenu::OnEnableStartMenu.Remove(this, &GameStateManager::OnEnableStartMenu);
        IntroStartMenu::OnStartIntroCinematic.Remove(this, &GameStateManager::OnStartIntroCinematic);
        Outro::OnOutroStarted.Remove(this, &GameStateManager::OnOutroStarted);
        GameLevelsInputController::OnEnteredWorldMap.Remove(this, &GameStateManager::OnEnteredWorldMap);
        EndBeacon::OnBeaconLit.Remove(this, &GameStateManager::OnBeaconLit);
        subscribed = false;
    }
    SingletonBehaviour<GameStateManager>::OnDestroy();
}

void GameStateManager::SetState(State newState)
{
    if (newState == _state)
        return;
    _state = newState;
    EventExtensions::CallSafe(OnStateChanged, newState);
    engine::StateMachine::BroadcastEvent(EventNames[static_cast<std::size_t>(newState)]);
}

void GameStateManager::OnActChanged(Act act)
{
    _currentAct = act;
}

void GameStateManager::OnGamePaused()
{
    _isPaused = true;
    engine::StateMachine::BroadcastEvent(GAME_PAUSED);
}

void GameStateManager::OnGameUnpaused()
{
    _isPaused = false;
    engine::StateMachine::BroadcastEvent(GAME_RESUMED);
}

void GameStateManager::OnEnableStartMenu()
{
    SetState(State::Menu_Start);
}

void GameStateManager::OnStartIntroCinematic()
{
    SetState(State::Cine_Intro);
}

void GameStateManager::OnOutroStarted(Outro::OutroType)
{
    SetState(State::Cine_Outro);
}

void GameStateManager::OnEnteredWorldMap()
{
    _isPaused = false;
    SetState(State::Map);
}

void GameStateManager::OnBeaconLit(EndBeacon*)
{
    if (ActManager* acts = ActManager::instance())
        acts->currentAct(Act::LevelOuttro);
}

}  // namespace holms
