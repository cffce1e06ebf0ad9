/*
 * Supplies the lazy scene walks, the look-ups by run-time type and the point-against-collider
 * tests. Walks that start from an object keep it as a handle and resolve it at their first step.
 * The tag-in-scene and layer walks then take a snapshot of pointers with ids and pass each entry
 * through detail::IsPresent just before yielding it, because the caller may destroy objects
 * between steps. The collider tests share one ray cast from the point to the centre of the bounds.
 */
#include "foundation/scene/SceneObjectQueries.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace holms::SceneObjectUtils
{
namespace detail
{
bool IsPresent(const engine::Object* object, engine::ObjectId id)
{
    return object && engine::Object::IsAlive(id) && !object->IsDestroyRequested();
}

std::vector<engine::Scene> LoadedScenes()
{
    std::vector<engine::Scene> scenes;
    for (int i = 0; i < engine::SceneManager::GetSceneCount(); ++i)
    {
        const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        if (scene.IsValid() && scene.IsLoaded())
            scenes.push_back(scene);
    }
    return scenes;
}

namespace
{
// An object that is switched off ends its branch, so whatever is added has every ancestor switched
// on too. Parents go in before their children.
void CollectActive(engine::GameObject* object, std::vector<engine::GameObject*>& out)
{
    if (!object->GetActiveSelf())
        return;
    out.push_back(object);
    engine::Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i)
        CollectActive(transform->GetChild(i)->GetGameObject(), out);
}
}  // namespace

std::vector<engine::GameObject*> AllActiveObjects()
{
    std::vector<engine::GameObject*> objects;
    for (const engine::Scene& scene : LoadedScenes())
        for (engine::GameObject* root : scene.GetRootGameObjects())
            CollectActive(root, objects);
    return objects;
}

}  // namespace detail

std::vector<engine::Object*> GetAllObjectsOfTypeInScene(engine::Scene scene, const std::type_info& type)
{
    std::vector<engine::Object*> list;
    // Dereferencing inside typeid yields the component's run-time type, so one of a class derived
    // from the requested type does not match.
    for (engine::Component* component : EnumerateAllObjectsOfTypeInScene<engine::Component>(scene))
        if (typeid(*component) == type)
            list.push_back(component);
    return list;
}

engine::Object* GetFirstObjectOfTypeInScene(engine::Scene scene, const std::type_info& type)
{
    // Returning here abandons the lazy walk, so the roots after the match are not searched.
    for (engine::Component* component : EnumerateAllObjectsOfTypeInScene<engine::Component>(scene))
        if (typeid(*component) == type)
            return component;
    return nullptr;
}

Enumerable<engine::GameObject*> EnumerateSceneObjectsWithTagInScene(std::string tag,
                                                                    engine::GameObject* context)
{
    // The walk may start long after this call, so the context is held as a handle; if it no longer
    // resolves by then, the sequence is empty.
    const engine::Ref<engine::GameObject> contextRef(context);
    return Enumerable<engine::GameObject*>::FromGenerator(
        [tag = std::move(tag), contextRef]() -> Generator<engine::GameObject*>
        {
            engine::GameObject* context = contextRef.Get();
            if (!context)
                co_return;
            // Read at the first step, so the scene is the one the context belongs to when the walk
            // starts, not when the sequence was made.
            const engine::Scene scene = context->GetScene();
            const auto tagged = detail::Remember(engine::GameObject::FindGameObjectsWithTag(tag));
            for (const auto& [object, id] : tagged)
                if (detail::IsPresent(object, id) && object->GetScene() == scene)
                    co_yield object;
        });
}

Enumerable<engine::GameObject*> FindSceneObjectsOnLayer(int32_t layerMask)
{
    return Enumerable<engine::GameObject*>::FromGenerator(
        [layerMask]() -> Generator<engine::GameObject*>
        {
            // Unsigned, so that bit 31 can be tested like the others. A mask of 5 has bits 0 and 2
            // set: layer 2 gives 5 & 4 = 4 and passes, layer 1 gives 5 & 2 = 0 and does not.
            const uint32_t mask = static_cast<uint32_t>(layerMask);
            const auto objects = detail::Remember(detail::AllActiveObjects());
            for (const auto& [object, id] : objects)
            {
                if (!detail::IsPresent(object, id))
                    continue;
                const int layer = object->GetLayer();
                // The range test has to come before the shift, since shifting a 32-bit value by a
                // negative amount or by 32 or more is undefined.
                if (layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0)
                    co_yield object;
            }
        });
}

Enumerable<engine::Transform*> FindChildrenWithTag(engine::Transform* transform, std::string tag)
{
    const engine::Ref<engine::Transform> start(transform);
    return Enumerable<engine::Transform*>::FromGenerator(
        [start, tag = std::move(tag)]() -> Generator<engine::Transform*>
        {
            engine::Transform* parent = start.Get();
            if (!parent)
                co_return;
            // Count and child are read live at each step, with no snapshot, so changing the child
            // list during the walk shifts the indices still to come.
            for (int i = 0; i < parent->GetChildCount(); ++i)
            {
                engine::Transform* child = parent->GetChild(i);
                if (child && child->GetGameObject()->CompareTag(tag))
                    co_yield child;
            }
        });
}

namespace
{
// Each level is a generator that passes on what the deeper ones yield. If R has children A and B,
// and A has child C, the order is C, A, B, R. The transform must not be null.
Generator<engine::Transform*> WalkPostOrder(engine::Transform* transform)
{
    for (int i = 0; i < transform->GetChildCount(); ++i)
        for (engine::Transform* below : WalkPostOrder(transform->GetChild(i)))
            co_yield below;
    co_yield transform;
}
}  // namespace

Enumerable<engine::Transform*> EnumerateChildrenRecursively(engine::Transform* transform)
{
    const engine::Ref<engine::Transform> start(transform);
    return Enumerable<engine::Transform*>::FromGenerator(
        [start]() -> Generator<engine::Transform*>
        {
            engine::Transform* root = start.Get();
            if (!root)
                co_return;
            for (engine::Transform* each : WalkPostOrder(root))
                co_yield each;
        });
}

namespace
{
// Below eight times the smallest positive float the point counts as at the centre.
constexpr float kAtCentre = 8.0f * std::numeric_limits<float>::denorm_min();

// The length limit ends the ray at the centre, so a surface on the far side is not counted.
// Callers pass a direction of unit length, which makes that limit a world distance.
bool CastTowardsCentre(const engine::Collider& collider, const engine::Vector3& from,
                       const engine::Vector3& direction, float length, engine::RaycastHit& hit)
{
    return collider.Raycast(engine::Ray(from, direction), hit, length);
}
}  // namespace

// For a sphere of radius 1 at the origin and the point (3, 0, 0), the offset is (-3, 0, 0) and its
// length 3; the ray meets the surface at (1, 0, 0), so the result is 2.
float DistanceFrom(const engine::Collider& collider, const engine::Vector3& position)
{
    const engine::Vector3 d = collider.GetBounds().center - position;
    const float lengthSq = glm::dot(d, d);
    // Leaves before the division below, as an offset this small gives no usable direction.
    if (lengthSq < kAtCentre)
        return 0.0f;
    const float length = std::sqrt(lengthSq);
    engine::RaycastHit hit;
    if (!CastTowardsCentre(collider, position, d / length, length, hit))
        return 0.0f;
    return glm::length(hit.point - position);
}

bool IsPositionInsideCollider(const engine::Collider& collider, const engine::Vector3& position)
{
    const engine::Vector3 d = collider.GetBounds().center - position;
    const float lengthSq = glm::dot(d, d);
    if (lengthSq < kAtCentre)
        return true;
    const float length = std::sqrt(lengthSq);
    engine::RaycastHit hit;
    // A miss means inside: the ray reached the centre without meeting the surface.
    return !CastTowardsCentre(collider, position, d / length, length, hit);
}

bool IsPositionNearCollider(const engine::Collider& collider, const engine::Vector3& position, float leeway)
{
    const engine::Vector3 d = collider.GetBounds().center - position;
    const float lengthSq = glm::dot(d, d);
    if (lengthSq < kAtCentre)
        return true;
    const float length = std::sqrt(lengthSq);
    const engine::Vector3 u = d / length;
    engine::RaycastHit hit;
    // The start is pushed outwards by the leeway and the ray lengthened to match, so it still ends
    // at the centre. For a sphere of radius 1 and a leeway of 0.25, a point 0.5 from the centre
    // starts at 0.75 and meets nothing, giving true; one at 0.9 starts at 1.15 and hits, giving
    // false.
    return !CastTowardsCentre(collider, position - u * leeway, u, length + leeway, hit);
}

}  // namespace holms::SceneObjectUtils
