/*
 * Resolves the handle against the open scene records on each call, so nothing here holds on to a
 * record. Once the scene is closed, the handle reads as invalid, not loaded and without roots,
 * while its name still comes from a separate table.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/internal/EngineState.h"

namespace engine
{
bool Scene::IsValid() const
{
    return internal::FindScene(handle) != nullptr;
}

bool Scene::IsLoaded() const
{
    const internal::SceneRecord* scene = internal::FindScene(handle);
    return scene && scene->loaded;
}

const std::string& Scene::GetName() const
{
    // Callers get a reference, so the fallback for an unknown handle is one string that is never
    // freed.
    static const std::string* none = new std::string;
    if (const internal::SceneRecord* scene = internal::FindScene(handle))
        return scene->name;
    const auto& names = internal::State().sceneNames;
    auto it = names.find(handle);
    return it != names.end() ? it->second : *none;
}

int Scene::GetRootCount() const
{
    const internal::SceneRecord* scene = internal::FindScene(handle);
    return scene ? static_cast<int>(scene->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    if (const internal::SceneRecord* scene = internal::FindScene(handle))
    {
        roots.reserve(scene->roots.size());
        for (const auto& root : scene->roots)
            roots.push_back(root.get());
    }
    return roots;
}

}  // namespace engine
