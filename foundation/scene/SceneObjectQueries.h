#pragma once

// SceneObjectUtils, second half: look-ups across one open scene or all of them by type, tag or layer; a
// post-order walk over a subtree; point-against-collider tests.
//
// The sequences are lazy: nothing is looked up when they are made, each walk starts afresh from the
// arguments and takes its snapshot (root objects, tagged objects, active objects) at its first step.
// Components destroyed earlier in the frame, still listed by the engine until the end-of-frame flush,
// are skipped by the type walks. Main thread only.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "foundation/collections/Enumerable.h"

namespace engine
{
class Collider;
}

namespace holms::SceneObjectUtils
{
namespace detail
{
/// Present and not queued for destruction. The id is checked first, so `object` may be a pointer
/// remembered from an earlier frame.
bool IsPresent(const engine::Object* object, engine::ObjectId id);

/// Pointers remembered with their ids, for walks that may be resumed after the objects are gone.
template <class T>
std::vector<std::pair<T*, engine::ObjectId>> Remember(const std::vector<T*>& items)
{
    std::vector<std::pair<T*, engine::ObjectId>> remembered;
    remembered.reserve(items.size());
    for (T* item : items)
    {
        const engine::Object* object = dynamic_cast<const engine::Object*>(item);
        remembered.emplace_back(item, object ? object->GetObjectId() : engine::ObjectId{});
    }
    return remembered;
}
/// The open scenes in the engine's order that have finished loading.
std::vector<engine::Scene> LoadedScenes();
/// Every object active in the hierarchy, over the loaded scenes, roots first and then depth-first.
std::vector<engine::GameObject*> AllActiveObjects();
}  // namespace detail

/// Every T in the scene's objects, inactive ones included; nothing when the scene is not valid or not
/// loaded.
template <class T>
Enumerable<T*> EnumerateAllObjectsOfTypeInScene(engine::Scene scene)
{
    return Enumerable<T*>::FromGenerator(
        [scene]() -> Generator<T*>
        {
            if (!scene.IsValid() || !scene.IsLoaded())
                co_return;
            const auto roots = detail::Remember(scene.GetRootGameObjects());
            for (const auto& [root, rootId] : roots)
            {
                if (!detail::IsPresent(root, rootId))
                    continue;
                const auto found = detail::Remember(root->template GetComponentsInChildren<T>(true));
                for (const auto& [component, id] : found)
                {
                    if (detail::IsPresent(dynamic_cast<const engine::Object*>(component), id))
                        co_yield component;
                }
            }
        });
}

template <class T>
std::vector<T*> GetAllObjectsOfTypeInScene(engine::Scene scene)
{
    std::vector<T*> list;
    for (T* component : EnumerateAllObjectsOfTypeInScene<T>(scene))
        list.push_back(component);
    return list;
}

/// In the active scene.
template <class T>
std::vector<T*> GetAllObjectsOfTypeInScene()
{
    return GetAllObjectsOfTypeInScene<T>(engine::SceneManager::GetActiveScene());
}

template <class T>
T* GetFirstObjectOfTypeInScene(engine::Scene scene)
{
    for (T* component : EnumerateAllObjectsOfTypeInScene<T>(scene))
        return component;
    return nullptr;
}

/// The run-time type forms match components whose own type is exactly `type`.
std::vector<engine::Object*> GetAllObjectsOfTypeInScene(engine::Scene scene, const std::type_info& type);
engine::Object* GetFirstObjectOfTypeInScene(engine::Scene scene, const std::type_info& type);

template <class T>
Enumerable<T*> EnumerateAllObjectsOfTypeInAllScenes()
{
    return Enumerable<T*>::FromGenerator(
        []() -> Generator<T*>
        {
            for (const engine::Scene& scene : detail::LoadedScenes())
                for (T* component : EnumerateAllObjectsOfTypeInScene<T>(scene))
                    co_yield component;
        });
}

template <class T>
std::vector<T*> GetAllObjectsOfTypeInAllScenes()
{
    std::vector<T*> list;
    for (T* component : EnumerateAllObjectsOfTypeInAllScenes<T>())
        list.push_back(component);
    return list;
}

/// For each loaded scene, its first T when it has one.
template <class T>
Enumerable<T*> GetFirstObjectOfTypeInEachScene()
{
    return Enumerable<T*>::FromGenerator(
        []() -> Generator<T*>
        {
            for (const engine::Scene& scene : detail::LoadedScenes())
                if (T* first = GetFirstObjectOfTypeInScene<T>(scene))
                    co_yield first;
        });
}

/// The active objects with the tag that belong to the context object's scene.
Enumerable<engine::GameObject*> EnumerateSceneObjectsWithTagInScene(std::string tag,
                                                                    engine::GameObject* context);
/// The active objects whose layer's bit is set in the mask.
Enumerable<engine::GameObject*> FindSceneObjectsOnLayer(int32_t layerMask);
/// The direct children with the tag.
Enumerable<engine::Transform*> FindChildrenWithTag(engine::Transform* transform, std::string tag);
/// Post-order: each child's whole subtree in child order, then the transform itself.
Enumerable<engine::Transform*> EnumerateChildrenRecursively(engine::Transform* transform);

/// Filled at the call: every T of each object of the post-order walk, in component order.
template <class T>
std::vector<T*> GetAllComponentsInAllChildren(engine::GameObject* object)
{
    std::vector<T*> list;
    if (!object)
        return list;
    for (engine::Transform* transform : EnumerateChildrenRecursively(object->GetTransform()))
        for (T* component : transform->GetGameObject()->template GetComponents<T>())
            list.push_back(component);
    return list;
}

/// Along the line from the point to the centre of the collider's bounds: the distance to the surface
/// crossed on the way, 0 when none is (the point is inside, or at the centre).
float DistanceFrom(const engine::Collider& collider, const engine::Vector3& position);
/// No surface between the point and the centre of the collider's bounds.
bool IsPositionInsideCollider(const engine::Collider& collider, const engine::Vector3& position);
/// Inside with at least `leeway` to spare along the line from the centre.
bool IsPositionNearCollider(const engine::Collider& collider, const engine::Vector3& position, float leeway);

}  // namespace holms::SceneObjectUtils
