#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/event/Event.h"

namespace engine
{
class AsyncOperation;
class GameObject;

enum class LoadSceneMode
{
    Single,
    Additive,
};

/// The open scenes, the active scene (where new root objects go) and the persistent scene (objects
/// kept across scene loads). Scenes are listed in the engine's order: in the order they were opened,
/// the persistent scene always last once it exists.
///
/// Scenes built in code use `CreateScene`. Content loading uses the two-step form: `BeginLoadingScene`
/// opens a scene whose objects stay dormant while they are created, `FinishLoadingScene` wakes them
/// all and raises `sceneLoaded`. Multi-frame work (asynchronous loads, unloads) is an `AsyncOperation`
/// queued with `QueueOperation`; the frame driver advances the queue at the end of every frame, after
/// the destruction flush.
class SceneManager
{
public:
    static int GetSceneCount();
    /// The open scene at an index (no scene, and a logged error, when out of range).
    static Scene GetSceneAt(int index);
    /// The first open scene with exactly this name, or no scene.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetActiveScene();
    /// Only a loaded scene other than the persistent scene can be active; false (and a logged error)
    /// otherwise. Raises `activeSceneChanged` when the active scene changes.
    static bool SetActiveScene(Scene scene);

    /// Opens an empty, loaded scene and raises `sceneLoaded` (additive). It becomes the active scene
    /// when there is none.
    static Scene CreateScene(std::string name);
    /// Opens a scene that is still loading: objects created in it are dormant and it takes no part in
    /// queries over loaded scenes until `FinishLoadingScene`.
    static Scene BeginLoadingScene(std::string name);
    /// Marks a loading scene loaded, wakes its objects (awake, enable; they start next frame), makes it
    /// the active scene in `Single` mode (or when there is none) and raises `sceneLoaded`. Closing the
    /// other scenes of a single-mode load is the caller's part, so that it controls the order.
    static void FinishLoadingScene(Scene scene, LoadSceneMode mode);

    /// Destroys every object of the scene at once (disable and destroy handlers run), closes it and
    /// raises `sceneUnloaded`; when it was active, the first remaining loaded scene becomes active.
    /// Meant for the end of the frame (scene operations) and outside frames: called while the frame's
    /// handlers run, it is turned into a queued unload with a warning. The persistent scene is never
    /// unloaded.
    static void UnloadSceneNow(Scene scene);
    /// Queues an unload that completes at the end of this frame; null (and a logged error) for a
    /// scene that is not open, or for the persistent scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    /// Moves a root object into another open scene (last among its roots).
    static void MoveGameObjectToScene(GameObject* object, Scene scene);
    /// The scene of objects kept across loads; opened on first use, always loaded.
    static Scene GetPersistentScene();
    static bool IsPersistentScene(Scene scene);

    /// Queues an operation to be advanced once per frame at the end of the frame.
    static void QueueOperation(std::shared_ptr<AsyncOperation> operation);
    /// Advances every queued operation once, in queue order; finished ones complete and leave the
    /// queue. Operations queued meanwhile wait for the next frame. Called by the frame driver.
    static void ProcessOperations();
    static size_t GetPendingOperationCount();

    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
    static constexpr const char* kDefaultSceneName = "Untitled";

    /// Raised when a scene has finished loading, after its objects have woken and before they start.
    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    /// Raised after a scene's objects are destroyed and it is closed (the handle still reads its name).
    static inline Event<Scene> sceneUnloaded;
    /// Raised with the previous and the new active scene.
    static inline Event<Scene, Scene> activeSceneChanged;
};

}  // namespace engine
