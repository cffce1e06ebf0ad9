#include "engine/physics/PhysicsTriggers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine
{
namespace
{
using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

std::vector<Pair>& Overlaps()
{
    static auto* overlaps = new std::vector<Pair>;
    return *overlaps;
}

// Every collider that exists, and, put in order when a step needs them, those of loaded scenes in the order
// the scene walk (`FindObjectsOfType`) gives them and those made since. Never destroyed: colliders owned by
// other statics may be freed during static destruction.
struct ColliderRegistry
{
    // In no order, for the question whether any trigger is live.
    std::vector<Collider*> every;
    // Null where a collider was destroyed since the list was last put in order.
    std::vector<Collider*> ordered;
    std::vector<Collider*> waiting;
    bool holes = false;
    // The scene order change count the list was last put in order at.
    uint64_t orderChanges = 0;
    bool walked = false;
};

ColliderRegistry& Registry()
{
    static auto* registry = new ColliderRegistry;
    return *registry;
}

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

// The scene walk's order of two colliders of loaded scenes: scenes in the engine's order, roots in order,
// an object's own components before its children's subtrees, children in order.
bool WalkBefore(const Collider* a, const Collider* b)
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

bool Live(const Collider* collider)
{
    const GameObject* object = collider ? collider->GetGameObject() : nullptr;
    return object && collider->enabled && object->GetActiveInHierarchy() && !object->IsBeingDestroyed();
}

template <class Call>
void Tell(Collider* receiverSide, Collider* other, Call call)
{
    if (!Live(receiverSide) || !other)
        return;
    GameObject* object = receiverSide->GetGameObject();
    for (int i = 0; i < object->GetComponentCount(); ++i)
    {
        if (auto* handler = dynamic_cast<ITriggerHandler*>(object->GetComponentAt(i)))
            call(*handler, *other);
    }
}

bool SamePair(const Pair& a, Collider* trigger, Collider* other)
{
    return a.first.Get() == trigger && a.second.Get() == other;
}
}  // namespace

void PhysicsTriggers::Simulate()
{
    // Without a live trigger there is no overlap, and the colliders need not be put in order. A live
    // trigger in a scene not yet loaded only costs that.
    const std::vector<Collider*>& every = Registry().every;
    const bool anyTrigger =
        std::any_of(every.begin(), every.end(),
                    [](const Collider* collider) { return collider->isTrigger && Live(collider); });
    if (!anyTrigger && Overlaps().empty())
        return;
    // The live colliders in scene order, the order overlaps are found and delivered in.
    std::vector<Collider*> colliders;
    if (anyTrigger)
    {
        PutInOrder();
        for (Collider* collider : Registry().ordered)
        {
            if (collider && Live(collider))
                colliders.push_back(collider);
        }
    }
    // Each box once: nothing moves during the search.
    std::vector<Bounds> boxes;
    if (anyTrigger)
    {
        boxes.reserve(colliders.size());
        for (const Collider* collider : colliders)
            boxes.push_back(collider->GetBounds());
    }
    std::vector<Pair> now;
    for (size_t t = 0; t < colliders.size(); ++t)
    {
        Collider* trigger = colliders[t];
        if (!trigger->isTrigger)
            continue;
        for (size_t o = 0; o < colliders.size(); ++o)
        {
            Collider* other = colliders[o];
            if (other == trigger || other->GetGameObject() == trigger->GetGameObject())
                continue;
            // Two triggers meet once, as (the earlier found, the other).
            if (other->isTrigger && std::any_of(now.begin(), now.end(),
                                                [&](const Pair& p) { return SamePair(p, other, trigger); }))
                continue;
            if (boxes[t].Intersects(boxes[o]))
                now.emplace_back(trigger, other);
        }
    }

    // Overlaps keep the order in which they were first found.
    std::vector<Pair>& previous = Overlaps();
    std::vector<Pair> kept;
    std::vector<Pair> ended;
    for (const Pair& pair : previous)
    {
        const bool still =
            std::any_of(now.begin(), now.end(),
                        [&](const Pair& p) { return SamePair(p, pair.first.Get(), pair.second.Get()); });
        (still ? kept : ended).push_back(pair);
    }
    std::vector<Pair> started;
    for (const Pair& pair : now)
    {
        const bool known =
            std::any_of(kept.begin(), kept.end(),
                        [&](const Pair& p) { return SamePair(p, pair.first.Get(), pair.second.Get()); });
        if (!known)
            started.push_back(pair);
    }
    std::vector<Pair> next = kept;
    next.insert(next.end(), started.begin(), started.end());
    previous = next;

    for (const Pair& pair : ended)
    {
        Tell(pair.first.Get(), pair.second.Get(),
             [](ITriggerHandler& h, Collider& o) { h.OnTriggerExit(o); });
        Tell(pair.second.Get(), pair.first.Get(),
             [](ITriggerHandler& h, Collider& o) { h.OnTriggerExit(o); });
    }
    for (const Pair& pair : started)
    {
        Tell(pair.first.Get(), pair.second.Get(),
             [](ITriggerHandler& h, Collider& o) { h.OnTriggerEnter(o); });
        Tell(pair.second.Get(), pair.first.Get(),
             [](ITriggerHandler& h, Collider& o) { h.OnTriggerEnter(o); });
    }
    for (const Pair& pair : kept)
    {
        Tell(pair.first.Get(), pair.second.Get(),
             [](ITriggerHandler& h, Collider& o) { h.OnTriggerStay(o); });
        Tell(pair.second.Get(), pair.first.Get(),
             [](ITriggerHandler& h, Collider& o) { h.OnTriggerStay(o); });
    }
}

std::vector<std::pair<Ref<Collider>, Ref<Collider>>> PhysicsTriggers::GetTriggerOverlaps()
{
    return Overlaps();
}

void PhysicsTriggers::Reset()
{
    Overlaps().clear();
}

void PhysicsTriggers::Track(Collider* collider)
{
    ColliderRegistry& registry = Registry();
    collider->triggerSlot = Collider::kWaitingForPlace;
    registry.waiting.push_back(collider);
    collider->trackedIndex = registry.every.size();
    registry.every.push_back(collider);
}

void PhysicsTriggers::Untrack(Collider* collider)
{
    ColliderRegistry& registry = Registry();
    Collider* last = registry.every.back();
    registry.every[collider->trackedIndex] = last;
    last->trackedIndex = collider->trackedIndex;
    registry.every.pop_back();
    if (collider->triggerSlot >= 0)
    {
        registry.ordered[static_cast<size_t>(collider->triggerSlot)] = nullptr;
        registry.holes = true;
    }
    else if (collider->triggerSlot == Collider::kWaitingForPlace)
    {
        std::erase(registry.waiting, collider);
    }
    collider->triggerSlot = Collider::kNotInWalk;
}

void PhysicsTriggers::PutInOrder()
{
    ColliderRegistry& registry = Registry();
    const auto renumber = [&registry](size_t from)
    {
        for (size_t i = from; i < registry.ordered.size(); ++i)
            registry.ordered[i]->triggerSlot = static_cast<int>(i);
    };
    const uint64_t orderChanges = GetSceneOrderChangeCount();
    // A few new colliders are slotted in one by one; many at once (a level built) cost one walk.
    const bool walk = orderChanges != registry.orderChanges || !registry.walked ||
                      registry.waiting.size() > kMostPlacedOneByOne;
    registry.orderChanges = orderChanges;
    registry.walked = true;
    if (walk)
    {
        for (Collider* collider : registry.ordered)
        {
            if (collider)
                collider->triggerSlot = Collider::kNotInWalk;
        }
        registry.ordered = FindComponentsInLoadedScenes<Collider>();
        renumber(0);
        registry.holes = false;
    }
    else if (registry.holes)
    {
        std::erase(registry.ordered, nullptr);
        renumber(0);
        registry.holes = false;
    }

    // What is still waiting: placed when its object is in a loaded scene; left waiting while it has no
    // object yet; otherwise its scene is loading, and that scene's load puts it in order.
    std::vector<Collider*> waiting = std::exchange(registry.waiting, {});
    for (Collider* collider : waiting)
    {
        if (collider->triggerSlot != Collider::kWaitingForPlace)
            continue;  // found by the walk
        const GameObject* object = collider->GetGameObject();
        if (!object)
        {
            registry.waiting.push_back(collider);
            continue;
        }
        if (!object->GetScene().IsLoaded())
        {
            collider->triggerSlot = Collider::kNotInWalk;
            continue;
        }
        const auto at =
            std::upper_bound(registry.ordered.begin(), registry.ordered.end(), collider, WalkBefore);
        const size_t index = static_cast<size_t>(at - registry.ordered.begin());
        registry.ordered.insert(at, collider);
        renumber(index);
    }
}

}  // namespace engine