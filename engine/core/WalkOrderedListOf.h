#pragma once

#include <vector>

#include "engine/core/SceneQueries.h"
#include "engine/core/WalkOrderedList.h"

namespace engine
{
/// The walk-ordered list of the kind `T`, whose components own their place in it at `slot`. Made once
/// by the kind's `Registry()` and never destroyed: components owned by other statics may be freed during
/// static destruction, and they leave the list as they go.
template <class T, WalkOrderedList::Slot T::*slot>
WalkOrderedList& NewWalkOrderedList()
{
    return *new WalkOrderedList(
        []
        {
            const std::vector<T*> found = FindComponentsInLoadedScenes<T>();
            return std::vector<Component*>(found.begin(), found.end());
        },
        [](Component* component) -> WalkOrderedList::Slot& { return static_cast<T*>(component)->*slot; });
}

/// The components of `list` (of the kind `T`) on objects active in the hierarchy, in walk order: what
/// `FindObjectsOfType<T>()` gives, without walking the scenes.
template <class T>
std::vector<T*> ActiveInWalkOrder(WalkOrderedList& list)
{
    std::vector<T*> found;
    for (Component* component : list.InWalkOrder())
    {
        if (component->GetGameObject()->GetActiveInHierarchy())
            found.push_back(static_cast<T*>(component));
    }
    return found;
}

}  // namespace engine
