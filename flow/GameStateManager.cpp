#include "flow/GameStateManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "flow/ActManager.h"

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
    _isPaused = false;
}

void GameStateManager::OnDestroy()
{
    ActManager::OnActChanged.Remove(this, &GameStateManager::OnActChanged);
    SingletonBehaviour<GameStateManager>::OnDestroy();
}

void GameStateManager::OnActChanged(Act act)
{
    _currentAct = act;
}

}  // namespace holms
