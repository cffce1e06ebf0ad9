/*
 * Opens, activates, loads and unloads scenes by working on the records in the shared engine state.
 * A record opens without roots, is marked loaded and woken by FinishLoadingScene, and leaves
 * through SceneOps::Unload, which destroys the roots, drops the record and then notifies. Unloads
 * asked for while handlers run wait with other multi-frame work in a queue that ProcessOperations
 * steps once per call. Handlers called along the way may open or close scenes, so a scene is
 * looked up again by handle after such calls.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/internal/EngineState.h"
#include "engine/core/internal/Guard.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/SceneOps.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
using internal::SceneRecord;

// A destruction handler that keeps creating root objects in the scene being unloaded is cut off.
constexpr int kMaxUnloadRounds = 64;

// The name is stored twice: in the record, and in sceneNames, which an unload does not clear, so
// that a closed handle can still read its name. Neither an unload nor SceneOps::Reset turns the
// handle counter back, so an old handle does not come to name a newer scene.
SceneRecord* OpenScene(std::string name, bool loaded, bool persistent)
{
    internal::EngineState& state = internal::State();
    auto record = std::make_unique<SceneRecord>();
    record->handle = state.nextSceneHandle++;
    record->name = std::move(name);
    record->loaded = loaded;
    record->persistent = persistent;
    state.sceneNames[record->handle] = record->name;
    // Taken before the move. The list holds pointers to records, so this one stays good when the
    // list grows or shifts.
    SceneRecord* raw = record.get();
    // The persistent scene stays last.
    auto at =
        std::find_if(state.scenes.begin(), state.scenes.end(), [](const auto& s) { return s->persistent; });
    // With [A, persistent] open, B goes in before the persistent scene and gives [A, B,
    // persistent]. Without a persistent scene the search ends at the end of the list, and B is
    // appended.
    state.scenes.insert(persistent ? state.scenes.end() : at, std::move(record));
    return raw;
}

// Asks for the same things as SetActiveScene, so the scene that takes over after an unload is one
// a caller could have chosen.
SceneRecord* FirstLoadedOrdinaryScene()
{
    for (auto& scene : internal::State().scenes)
    {
        if (scene->loaded && !scene->persistent)
            return scene.get();
    }
    return nullptr;
}

void ChangeActiveScene(int handle)
{
    internal::EngineState& state = internal::State();
    if (state.activeScene == handle)
        return;
    const Scene previous(state.activeScene);
    // Switched before the event is raised, so a handler that asks for the active scene already
    // gets the new one.
    state.activeScene = handle;
    internal::Guard("An activeSceneChanged handler",
                    [&] { SceneManager::activeSceneChanged.Raise(previous, Scene(handle)); });
}

// Collected into a list of its own because waking runs handlers, and these may change the scene's
// root list.
std::vector<GameObject*> DormantRoots(const SceneRecord& scene)
{
    std::vector<GameObject*> roots;
    for (const auto& root : scene.roots)
    {
        if (root->IsDormant())
            roots.push_back(root.get());
    }
    return roots;
}
}  // namespace

namespace internal
{
// Tries the requested scene, then the active one, and as a last resort creates a default scene.
// That scene becomes active on its own, because FinishLoadingScene fills an empty active slot, and
// its creation raises the usual events.
SceneRecord* SceneOps::TargetScene(int handle)
{
    if (SceneRecord* scene = FindScene(handle))
        return scene;
    if (SceneRecord* active = FindScene(State().activeScene))
        return active;
    SceneManager::CreateScene(SceneManager::kDefaultSceneName);
    return FindScene(State().activeScene);
}

// Callers must rule out the persistent scene first, as it is not checked here. An unknown handle
// is ignored, so a scene queued for unloading twice is closed by the first operation and the
// second does nothing.
void SceneOps::Unload(int handle)
{
    SceneRecord* scene = FindScene(handle);
    if (!scene)
        return;
    for (int round = 0; !scene->roots.empty(); ++round)
    {
        if (round == kMaxUnloadRounds)
        {
            LogError(fmt::format("Unloading scene '{}': destruction handlers keep creating objects in it",
                                 scene->name));
            break;
        }
        // Roots in order; each destruction takes the root out of the list.
        while (!scene->roots.empty())
        {
            GameObject* root = scene->roots.front().get();
            if (root->IsBeingDestroyed())
            {
                // A destruction handler further up the stack is tearing this root down: finish the
                // unload once it is done.
                SceneManager::UnloadSceneAsync(Scene(handle));
                return;
            }
            Lifecycle::DestroyObject(root);
        }
        scene = FindScene(handle);
        if (!scene)
            return;
    }
    EngineState& state = State();
    // The record goes before sceneUnloaded is raised: handlers find the handle invalid, yet can
    // read its name from sceneNames.
    std::erase_if(state.scenes, [handle](const auto& s) { return s->handle == handle; });
    Guard("A sceneUnloaded handler", [handle] { SceneManager::sceneUnloaded.Raise(Scene(handle)); });
    // Tested after the event, so if a sceneUnloaded handler has already made another scene active,
    // that choice stands. Handle 0 is stored when no loaded ordinary scene remains.
    if (state.activeScene == handle)
    {
        SceneRecord* next = FirstLoadedOrdinaryScene();
        ChangeActiveScene(next ? next->handle : 0);
    }
}

void SceneOps::Reset()
{
    EngineState& state = State();
    // Every scene's objects get their handlers, as in an unload, but no notifications are raised.
    for (int round = 0; round < kMaxUnloadRounds && !state.scenes.empty(); ++round)
    {
        // Goes by index because a destruction handler may open a scene, and growing the list would
        // invalidate an iterator.
        for (size_t i = 0; i < state.scenes.size(); ++i)
        {
            SceneRecord* scene = state.scenes[i].get();
            while (!scene->roots.empty())
                Lifecycle::DestroyObject(scene->roots.front().get());
        }
        // A handler in a later scene can add roots to a scene already emptied in this pass, so
        // passes repeat until one leaves every list empty or the round limit is reached.
        bool anyLeft = false;
        for (const auto& scene : state.scenes)
            anyLeft = anyLeft || !scene->roots.empty();
        if (!anyLeft)
            break;
    }
    // Unlike an unload, this drops the names as well, so handles from before the reset no longer
    // read one.
    state.scenes.clear();
    state.sceneNames.clear();
    state.activeScene = 0;
}

void SceneOps::MoveRoot(GameObject* object, SceneRecord* target)
{
    SceneRecord* source = FindScene(object->sceneHandle);
    if (!source || source == target)
        return;
    auto it = std::find_if(source->roots.begin(), source->roots.end(),
                           [object](const auto& r) { return r.get() == object; });
    if (it == source->roots.end())
        return;
    // The owning pointer is taken out before the erase; erasing it in place would delete the
    // object and its whole subtree.
    std::unique_ptr<GameObject> owned = std::move(*it);
    source->roots.erase(it);
    object->SetSceneRecursive(target->handle);
    target->roots.push_back(std::move(owned));
    OrderChanged();
}

// Walks the live lists, so the visitor must not open or close scenes or add or remove roots.
// Returning true stops the walk and becomes the result, which is how a search ends at its first
// match.
bool SceneOps::VisitLoadedRoots(const std::function<bool(GameObject*)>& visit)
{
    for (const auto& scene : State().scenes)
    {
        if (!scene->loaded)
            continue;
        for (const auto& root : scene->roots)
        {
            if (visit(root.get()))
                return true;
        }
    }
    return false;
}
}  // namespace internal

int SceneManager::GetSceneCount()
{
    return static_cast<int>(internal::State().scenes.size());
}

Scene SceneManager::GetSceneAt(int index)
{
    const auto& scenes = internal::State().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size()))
    {
        LogError(fmt::format("Scene index {} is out of range ({} open scenes)", index, scenes.size()));
        return Scene();
    }
    return Scene(scenes[static_cast<size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name)
{
    for (const auto& scene : internal::State().scenes)
    {
        if (scene->name == name)
            return Scene(scene->handle);
    }
    return Scene();
}

Scene SceneManager::GetActiveScene()
{
    const int handle = internal::State().activeScene;
    // The stored handle can briefly name a closed scene, for instance while sceneUnloaded handlers
    // run; that is reported as no scene.
    return internal::FindScene(handle) ? Scene(handle) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene)
{
    const SceneRecord* record = internal::FindScene(scene.GetHandle());
    if (!record || !record->loaded || record->persistent)
    {
        LogError(fmt::format("Scene '{}' cannot be made the active scene: it is not an open, loaded scene",
                             scene.GetName()));
        return false;
    }
    ChangeActiveScene(record->handle);
    return true;
}

Scene SceneManager::CreateScene(std::string name)
{
    // Uses the same two steps as a content load, with nothing to wake in between. Additive mode
    // leaves an active scene that is still open in place.
    const Scene scene = BeginLoadingScene(std::move(name));
    FinishLoadingScene(scene, LoadSceneMode::Additive);
    return scene;
}

Scene SceneManager::BeginLoadingScene(std::string name)
{
    return Scene(OpenScene(std::move(name), false, false)->handle);
}

void SceneManager::FinishLoadingScene(Scene scene, LoadSceneMode mode)
{
    SceneRecord* record = internal::FindScene(scene.GetHandle());
    if (!record || record->loaded)
    {
        LogError(fmt::format("Scene '{}' is not a scene that is loading", scene.GetName()));
        return;
    }
    // Set before the objects wake, so that queries over loaded scenes made in their handlers
    // already include this scene.
    record->loaded = true;
    // The scene's objects join the walk at its place in the list, which can be ahead of the
    // persistent scene, so lists kept in walk order are out of date.
    internal::SceneOps::OrderChanged();
    internal::Lifecycle::Wake(DormantRoots(*record));
    // A handler run by Wake may have closed the scene; it then neither becomes active nor raises
    // sceneLoaded.
    if (!scene.IsValid())
        return;
    if (mode == LoadSceneMode::Single || !internal::FindScene(internal::State().activeScene))
        ChangeActiveScene(scene.GetHandle());
    internal::Guard("A sceneLoaded handler", [&] { sceneLoaded.Raise(scene, mode); });
    internal::Guard("A start-up hook", [] { StartupHooks::RunAfterSceneLoad(); });
}

void SceneManager::UnloadSceneNow(Scene scene)
{
    const SceneRecord* record = internal::FindScene(scene.GetHandle());
    if (!record)
        return;
    if (record->persistent)
    {
        LogError("The persistent scene cannot be unloaded");
        return;
    }
    if (FrameDriver::IsRunningHandlers())
    {
        LogWarning(
            fmt::format("Scene '{}' is unloaded at the end of the frame: an immediate unload is not possible "
                        "while the frame's handlers run",
                        record->name));
        UnloadSceneAsync(scene);
        return;
    }
    internal::SceneOps::Unload(scene.GetHandle());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene)
{
    const SceneRecord* record = internal::FindScene(scene.GetHandle());
    if (!record || record->persistent)
    {
        LogError(fmt::format("Scene '{}' cannot be unloaded: it is not an open scene", scene.GetName()));
        return nullptr;
    }
    // The step keeps the handle and not the record, which may be gone by the time the queue runs.
    const int handle = scene.GetHandle();
    auto operation = std::make_shared<StepOperation>(
        [handle]
        {
            internal::SceneOps::Unload(handle);
            return true;
        });
    QueueOperation(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name)
{
    // If several open scenes share the name, the first in the list is unloaded.
    const Scene scene = GetSceneByName(name);
    if (!scene.IsValid())
    {
        LogError(fmt::format("Scene '{}' cannot be unloaded: no open scene has that name", name));
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene)
{
    if (!object)
        return;
    SceneRecord* target = internal::FindScene(scene.GetHandle());
    if (!target)
    {
        LogError(fmt::format("'{}' cannot move to a scene that is not open", object->GetName()), object);
        return;
    }
    // A child is owned by its parent's list and not by the scene's root list, so MoveRoot would
    // not find it.
    if (object->GetTransform()->GetParent())
    {
        LogError(
            fmt::format("Only a root object can move to another scene; '{}' has a parent", object->GetName()),
            object);
        return;
    }
    internal::SceneOps::MoveRoot(object, target);
}

Scene SceneManager::GetPersistentScene()
{
    for (const auto& scene : internal::State().scenes)
    {
        if (scene->persistent)
            return Scene(scene->handle);
    }
    // Opened as already loaded, without FinishLoadingScene, so no sceneLoaded is raised and the
    // active scene stays as it is.
    return Scene(OpenScene(kPersistentSceneName, true, true)->handle);
}

bool SceneManager::IsPersistentScene(Scene scene)
{
    const SceneRecord* record = internal::FindScene(scene.GetHandle());
    return record && record->persistent;
}

void SceneManager::QueueOperation(std::shared_ptr<AsyncOperation> operation)
{
    // An operation that is already done is dropped here, and ProcessOperations does not call
    // Complete on it.
    if (operation && !operation->IsDone())
        internal::State().sceneOperations.push_back(std::move(operation));
}

void SceneManager::ProcessOperations()
{
    auto& queue = internal::State().sceneOperations;
    if (queue.empty())
        return;
    std::vector<std::shared_ptr<AsyncOperation>> batch;
    // Swapping the batch out lets a running operation queue others: they land in the emptied queue
    // and do not disturb the loop.
    batch.swap(queue);
    std::vector<std::shared_ptr<AsyncOperation>> waiting;
    for (auto& operation : batch)
    {
        // An operation may have become done since it was queued; it is then completed and dropped
        // without another Advance.
        bool finished = operation->IsDone();
        if (!finished)
        {
            try
            {
                finished = operation->Advance();
            }
            catch (const std::exception& e)
            {
                LogError(fmt::format("A scene operation threw and was ended: {}", e.what()));
                // A throwing operation counts as finished, so it is still completed and is not
                // tried again on the next frame.
                finished = true;
            }
        }
        if (finished)
            operation->Complete();
        else
            waiting.push_back(std::move(operation));
    }
    // Operations queued while these ran come after them.
    waiting.insert(waiting.end(), std::make_move_iterator(queue.begin()),
                   std::make_move_iterator(queue.end()));
    // If A, B and C were queued, B finishes and A queues D, the queue is now A, C, D, and D is
    // first advanced by the next call.
    queue.swap(waiting);
}

size_t SceneManager::GetPendingOperationCount()
{
    // During ProcessOperations the current batch is out of the queue, so this then counts only
    // what was queued meanwhile.
    return internal::State().sceneOperations.size();
}

}  // namespace engine
