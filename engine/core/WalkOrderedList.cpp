#include "engine/core/WalkOrderedList.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"

namespace engine
{
namespace
{
constexpr size_t kMostPlacedOneByOne = 16;

// The objects from the root of `object`'s hierarchy down to `object` itself.
void Lineage(const GameObject* object, std::vector<const GameObject*>& out)
{
    out.clear();
    for (const Transform* at = object->GetTransform(); at; at = at->GetParent())
        out.push_back(at->GetGameObject());
    std::reverse(out.begin(), out.end());
}

int SceneIndex(Scene scene)
{
    for (int i = 0; i < SceneManager::GetSceneCount(); ++i)
    {
        if (SceneManager::GetSceneAt(i) == scene)
            return i;
    }
    return -1;
}

// Whichever of two siblings comes first among `parent`'s children (or the scene's roots, with no parent).
bool SiblingBefore(const GameObject* parent, const GameObject* a, const GameObject* b)
{
    if (parent)
    {
        const Transform* transform = parent->GetTransform();
        for (int i = 0; i < transform->GetChildCount(); ++i)
        {
            const GameObject* child = transform->GetChild(i)->GetGameObject();
            if (child == a || child == b)
                return child == a;
        }
        return false;
    }
    for (const GameObject* root : a->GetScene().GetRootGameObjects())
    {
        if (root == a || root == b)
            return root == a;
    }
    return false;
}

// The scene walk's order of two components of loaded scenes: scenes in the engine's order, roots in
// order, an object's own components before its children's subtrees, children in order.
bool WalkBefore(const Component* a, const Component* b)
{
    const GameObject* objectA = a->GetGameObject();
    const GameObject* objectB = b->GetGameObject();
    if (objectA == objectB)
        return objectA->GetComponentIndex(a) < objectA->GetComponentIndex(b);
    if (objectA->GetScene() != objectB->GetScene())
        return SceneIndex(objectA->GetScene()) < SceneIndex(objectB->GetScene());
    static std::vector<const GameObject*> lineageA;
    static std::vector<const GameObject*> lineageB;
    Lineage(objectA, lineageA);
    Lineage(objectB, lineageB);
    const size_t common = std::min(lineageA.size(), lineageB.size());
    for (size_t i = 0; i < common; ++i)
    {
        if (lineageA[i] != lineageB[i])
            return SiblingBefore(i == 0 ? nullptr : lineageA[i - 1], lineageA[i], lineageB[i]);
    }
    // One lies beneath the other: the one above comes first.
    return lineageA.size() < lineageB.size();
}
}  // namespace

void WalkOrderedList::Track(Component* component)
{
    ++changes;
    Slot& slot = slotOf(component);
    slot.walkIndex = kWaitingForPlace;
    waiting.push_back(component);
    slot.trackedIndex = every.size();
    every.push_back(component);
}

void WalkOrderedList::Untrack(Component* component)
{
    ++changes;
    Slot& slot = slotOf(component);
    Component* last = every.back();
    every[slot.trackedIndex] = last;
    slotOf(last).trackedIndex = slot.trackedIndex;
    every.pop_back();
    if (slot.walkIndex >= 0)
    {
        ordered[static_cast<size_t>(slot.walkIndex)] = nullptr;
        holes = true;
    }
    else if (slot.walkIndex == kWaitingForPlace)
    {
        std::erase(waiting, component);
    }
    slot.walkIndex = kNotInWalk;
}

const std::vector<Component*>& WalkOrderedList::InWalkOrder()
{
    PutInOrder();
    return ordered;
}

void WalkOrderedList::PutInOrder()
{
    const auto renumber = [this](size_t from)
    {
        for (size_t i = from; i < ordered.size(); ++i)
            slotOf(ordered[i]).walkIndex = static_cast<int>(i);
    };
    const uint64_t changes = GetSceneOrderChangeCount();
    // A few new components are slotted in one by one; many at once (a level built) cost one walk.
    const bool rewalk = changes != orderChanges || !walked || waiting.size() > kMostPlacedOneByOne;
    orderChanges = changes;
    walked = true;
    if (rewalk)
    {
        for (Component* component : ordered)
        {
            if (component)
                slotOf(component).walkIndex = kNotInWalk;
        }
        ordered = walk();
        renumber(0);
        holes = false;
    }
    else if (holes)
    {
        std::erase(ordered, nullptr);
        renumber(0);
        holes = false;
    }

    // What is still waiting: placed when its object is in a loaded scene; left waiting while it has no
    // object yet; otherwise its scene is loading, and that scene's load puts it in order.
    std::vector<Component*> stillWaiting = std::exchange(waiting, {});
    for (Component* component : stillWaiting)
    {
        if (slotOf(component).walkIndex != kWaitingForPlace)
            continue;  // found by the walk
        const GameObject* object = component->GetGameObject();
        if (!object)
        {
            waiting.push_back(component);
            continue;
        }
        if (!object->GetScene().IsLoaded())
        {
            slotOf(component).walkIndex = kNotInWalk;
            continue;
        }
        const auto at = std::upper_bound(ordered.begin(), ordered.end(), component, WalkBefore);
        const size_t index = static_cast<size_t>(at - ordered.begin());
        ordered.insert(at, component);
        renumber(index);
    }
}

}  // namespace engine
