/*
 * Compares scene references and puts their names to the engine, to load a scene or to ask whether
 * it is open. The guid counts only in the comparison here.
 */
#include "flow/scenes/SceneReference.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/AsyncOperation.h"

namespace holms
{
bool SceneReference::Equals(const SceneReference* other) const
{
    if (!other)
        return false;
    return sceneName == other->sceneName && guid == other->guid;
}

bool SceneReference::Equals(const SceneReference* a, const SceneReference* b)
{
    // Reached with at least one side missing, so the result is true only for two nulls; null
    // against a reference gives false.
    if (!a || !b)
        return !a && !b;
    return a->Equals(b);
}

std::shared_ptr<engine::AsyncOperation> SceneReference::LoadAsync(engine::LoadSceneMode mode) const
{
    return engine::SceneLoader::LoadSceneAsync(sceneName, mode);
}

bool SceneReference::IsSceneOpen() const
{
    const engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
    // A scene that is known but still loading does not count as open.
    return scene.IsValid() && scene.IsLoaded();
}

std::vector<engine::Scene> SceneReference::GetOpenScenes()
{
    std::vector<engine::Scene> scenes;
    const int count = engine::SceneManager::GetSceneCount();
    scenes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scenes.push_back(engine::SceneManager::GetSceneAt(i));
    return scenes;
}

}  // namespace holms
