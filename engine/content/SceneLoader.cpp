/*
 * Reads a scene's document by name, then opens the scene and builds its objects, either in the
 * call, in a queued step, or after a set number of frames. The document is read before any scene
 * is touched, so a failed read leaves the open scenes as they were. The immediate path opens its
 * scene only when it runs; the asynchronous path opens it at the request and holds the handle
 * until activation. Both end in the same activation step, which is where a single-mode load closes
 * the other scenes.
 */
#include "engine/content/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/content/ContentFolder.h"
#include "engine/content/internal/SceneDocument.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
using internal::SceneDocument;

// Copied into an operation when it is created, so a change affects later requests and not loads
// already under way.
int asyncLoadFrames = SceneLoader::kDefaultAsyncLoadFrames;

const int resetHook = Engine::AddResetHook([] { asyncLoadFrames = SceneLoader::kDefaultAsyncLoadFrames; });

// Every open scene but `keep` and the persistent scene, unloaded in scene order.
void UnloadOtherScenes(Scene keep)
{
    // The scenes are gathered before any is unloaded, so the walk by index does not run over a
    // list that unloading changes.
    std::vector<Scene> others;
    for (int i = 0; i < SceneManager::GetSceneCount(); ++i)
    {
        const Scene scene = SceneManager::GetSceneAt(i);
        if (scene != keep && !SceneManager::IsPersistentScene(scene))
            others.push_back(scene);
    }
    for (Scene scene : others)
        SceneManager::UnloadSceneNow(scene);
}

void Activate(const SceneDocument& document, Scene scene, LoadSceneMode mode)
{
    // The new scene is open by now, hence it is passed as the one to keep.
    if (mode == LoadSceneMode::Single)
        UnloadOtherScenes(scene);
    internal::BuildSceneObjects(document, scene);
    // Unloading and building come before this, so the handle is checked again; a scene that has
    // gone is not finished.
    if (scene.IsValid())
        SceneManager::FinishLoadingScene(scene, mode);
}

void LoadNow(const SceneDocument& document, LoadSceneMode mode)
{
    Activate(document, SceneManager::BeginLoadingScene(document.name), mode);
}

class SceneLoadOperation final : public AsyncOperation
{
public:
    SceneLoadOperation(SceneDocument sceneDocument, LoadSceneMode loadMode, Scene openedScene, int frameCount)
        : document(std::move(sceneDocument)), mode(loadMode), scene(openedScene), frames(frameCount)
    {
    }

    // Returns true when the operation is over. With 3 frames the progress goes 0.3, 0.6, 0.9, and
    // the third call also activates if that is allowed; otherwise later calls stay at 0.9 and try
    // again.
    bool Advance() override
    {
        if (!scene.IsValid())
        {
            LogWarning(fmt::format("Scene '{}' was unloaded before it finished loading; it is not activated",
                                   document.name));
            return true;
        }
        // The count stops at `frames`, however long activation is held back.
        if (framesDone < frames)
            ++framesDone;
        // Exactly the ready value once the frames are done: callers compare against it.
        SetProgress(framesDone >= frames ? SceneLoader::kReadyProgress
                                         : SceneLoader::kReadyProgress * static_cast<float>(framesDone) /
                                               static_cast<float>(frames));
        if (framesDone < frames || !GetAllowSceneActivation())
            return false;
        Activate(document, scene, mode);
        return true;
    }

private:
    SceneDocument document;
    LoadSceneMode mode = LoadSceneMode::Additive;
    Scene scene;
    int frames = 1;
    int framesDone = 0;
};
}  // namespace

bool SceneLoader::LoadScene(std::string_view name, LoadSceneMode mode)
{
    std::optional<SceneDocument> document = internal::ReadSceneDocument(name);
    if (!document)
        return false;
    // Between frames the load completes inside the call; during a frame it is queued instead, so
    // scenes do not change under the running phase.
    if (FrameDriver::GetPhase() == FramePhase::Idle)
    {
        LoadNow(*document, mode);
        return true;
    }
    // The lambda owns the document, since the local one ends with this call.
    auto operation = std::make_shared<StepOperation>(
        [document = std::move(*document), mode]
        {
            LoadNow(document, mode);
            return true;
        });
    SceneManager::QueueOperation(std::move(operation));
    return true;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    std::optional<SceneDocument> document = internal::ReadSceneDocument(name);
    if (!document)
        return nullptr;
    // The name is used here because the next line moves the document away.
    const Scene scene = SceneManager::BeginLoadingScene(document->name);
    auto operation = std::make_shared<SceneLoadOperation>(std::move(*document), mode, scene, asyncLoadFrames);
    SceneManager::QueueOperation(operation);
    return operation;
}

std::vector<std::string> SceneLoader::GetSceneNames()
{
    std::vector<std::string> names;
    if (!ContentFolder::HasRoot())
        return names;
    std::error_code error;
    const std::filesystem::path folder = ContentFolder::GetScenesFolder();
    if (!std::filesystem::is_directory(folder, error))
        return names;
    const std::string_view extension = kSceneExtension;
    // An error while stepping ends the listing, keeping the names found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string file = it->path().filename().string();
        // A file called just ".scene.json" is passed over by the `<=`, as its name would be empty.
        // "Intro.scene.json" has 16 characters, less 11 for the extension, which leaves "Intro".
        if (file.size() <= extension.size() || file.substr(file.size() - extension.size()) != extension)
            continue;
        const std::string name = file.substr(0, file.size() - extension.size());
        std::error_code entryError;
        if (internal::IsSceneName(name, nullptr) && ContentFolder::ResolveInside(it->path()) &&
            !std::filesystem::is_directory(it->path(), entryError))
            names.push_back(name);
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

bool SceneLoader::HasScene(std::string_view name)
{
    // Lists the folder anew on each call, so the answer follows the disk; costly in a loop.
    const std::vector<std::string> names = GetSceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void SceneLoader::SetAsyncLoadFrames(int frames)
{
    // At least 1, which also keeps the progress division away from zero.
    asyncLoadFrames = std::max(1, frames);
}

int SceneLoader::GetAsyncLoadFrames()
{
    return asyncLoadFrames;
}

}  // namespace engine
