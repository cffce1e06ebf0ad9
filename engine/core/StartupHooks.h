#pragma once

#include <functional>
#include <string>

namespace engine
{
/// Code that runs once per launch, right after the first scene has loaded from content: its objects have
/// woken but not yet started (the engine's after-first-scene-load initialisation). Hooks are wiring,
/// registered with the types and kept across `Engine::Reset`; each reset begins a new launch, so the
/// hooks run again after the next first load. Scenes made in code (`SceneManager::CreateScene`) do not
/// count as loads.
class StartupHooks
{
public:
    /// Adds a hook; one already added under the name is replaced, so registering twice runs it once.
    /// Hooks run in the order their names were first added.
    static void AddAfterFirstSceneLoad(const std::string& name, std::function<void()> hook);
    static void Remove(const std::string& name);

    /// Runs the hooks the first time it is called after a reset; nothing afterwards. Called by the scene
    /// manager when a scene finishes loading.
    static void RunAfterSceneLoad();
    /// The hooks have run in this launch.
    static bool HaveRun();
};

}  // namespace engine
