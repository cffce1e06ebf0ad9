/*
 * Puts the engine's world back to its starting state and keeps the hooks through which other
 * modules do the same. Routines and scenes go first, then the lists, queues, clocks and events,
 * and the hooks run last, on a world already emptied.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/HookList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/internal/EngineState.h"
#include "engine/core/internal/SceneOps.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
HookList& ResetHooks()
{
    static HookList* hooks = new HookList;
    return *hooks;
}
}  // namespace

void Engine::Reset()
{
    if (FrameDriver::GetPhase() != FramePhase::Idle)
    {
        LogError("The engine cannot be reset while a frame is running");
        return;
    }
    internal::EngineState& state = internal::State();
    RoutineScheduler::Reset();
    // With the list empty, objects that destroy handlers create during the teardown are not
    // recorded in a batch opened earlier.
    state.openBatches.clear();
    internal::SceneOps::Reset();
    // Routines started by destruction handlers (on objects outside the torn-down scenes) go too.
    RoutineScheduler::Reset();

    // Cleared after the teardown, because its handlers can still subscribe or queue work.
    state.fixedUpdate.Clear();
    state.update.Clear();
    state.lateUpdate.Clear();
    state.applicationPause.Clear();
    state.applicationFocus.Clear();
    state.applicationQuit.Clear();
    state.startQueue.clear();
    state.destroyQueue.clear();
    state.sceneOperations.clear();

    Time::Reset();
    Application::Reset();
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    SceneManager::activeSceneChanged.Clear();

    ResetHooks().Run();
}

int Engine::AddResetHook(std::function<void()> hook)
{
    return ResetHooks().Add(std::move(hook));
}

void Engine::RemoveResetHook(int id)
{
    ResetHooks().Remove(id);
}

}  // namespace engine
