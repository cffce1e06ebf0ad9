#pragma once

// Queries over the open scenes. Order everywhere: scenes in the engine's order; in a scene its root
// objects in order; for each root its own components, then its children's subtrees depth-first.
// A component queued for destruction is still found until the end-of-frame flush; the returned
// pointers are valid until then.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/internal/SceneOps.h"

namespace engine
{
/// Changes so far that can reorder the walk below among the objects that stay in it: a reparenting, a
/// sibling move, a root moved to another scene, a scene finishing its load. Objects made or destroyed do
/// not count: a new object joins at the end of its parent's (or scene's) list and the others keep their
/// order. While it stands still, a list kept in walk order stays in walk order.
inline uint64_t GetSceneOrderChangeCount()
{
    return internal::SceneOps::OrderChangeCount();
}

/// Every component that is a T (class or interface) in one scene, inactive ones included; empty when
/// the scene is not open or still loading.
template <class T>
std::vector<T*> FindComponentsInScene(Scene scene)
{
    std::vector<T*> found;
    if (!scene.IsLoaded())
        return found;
    for (GameObject* root : scene.GetRootGameObjects())
    {
        for (T* component : root->GetComponentsInChildren<T>(true))
            found.push_back(component);
    }
    return found;
}

/// Every T over the loaded scenes; only on active objects unless `includeInactive`.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> found;
    internal::SceneOps::VisitLoadedRoots(
        [&found, includeInactive](GameObject* root)
        {
            for (T* component : root->GetComponentsInChildren<T>(includeInactive))
                found.push_back(component);
            return false;
        });
    return found;
}

/// The same as `FindComponentsInScene` over every loaded scene, the persistent scene included.
template <class T>
std::vector<T*> FindComponentsInLoadedScenes()
{
    return FindObjectsOfType<T>(true);
}

/// The first T on an object active in the hierarchy, over the loaded scenes; null when there is none.
template <class T>
T* FindObjectOfType()
{
    T* found = nullptr;
    internal::SceneOps::VisitLoadedRoots(
        [&found](GameObject* root)
        {
            found = root->GetComponentInChildren<T>(false);
            return found != nullptr;
        });
    return found;
}

}  // namespace engine
