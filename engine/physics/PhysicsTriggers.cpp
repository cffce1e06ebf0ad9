#include "engine/physics/PhysicsTriggers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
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

// Every collider that exists, in no particular order. Never destroyed: colliders owned by other statics
// may be freed during static destruction.
std::vector<Collider*>& Tracked()
{
    static auto* tracked = new std::vector<Collider*>;
    return *tracked;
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
    // Without a live trigger there is no overlap, and the scene walk that would give the colliders in
    // scene order (the order overlaps are found and delivered in) is not needed. A live trigger in a scene
    // not yet loaded only costs that walk.
    const std::vector<Collider*>& tracked = Tracked();
    const bool anyTrigger =
        std::any_of(tracked.begin(), tracked.end(),
                    [](const Collider* collider) { return collider->isTrigger && Live(collider); });
    if (!anyTrigger && Overlaps().empty())
        return;
    std::vector<Collider*> colliders;
    if (anyTrigger)
    {
        for (Collider* collider : FindObjectsOfType<Collider>())
        {
            if (Live(collider))
                colliders.push_back(collider);
        }
    }
    std::vector<Pair> now;
    for (Collider* trigger : colliders)
    {
        if (!trigger->isTrigger)
            continue;
        const Bounds box = trigger->GetBounds();
        for (Collider* other : colliders)
        {
            if (other == trigger || other->GetGameObject() == trigger->GetGameObject())
                continue;
            // Two triggers meet once, as (the earlier found, the other).
            if (other->isTrigger && std::any_of(now.begin(), now.end(),
                                                [&](const Pair& p) { return SamePair(p, other, trigger); }))
                continue;
            if (box.Intersects(other->GetBounds()))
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
    Tracked().push_back(collider);
}

void PhysicsTriggers::Untrack(Collider* collider)
{
    std::vector<Collider*>& tracked = Tracked();
    const auto found = std::find(tracked.rbegin(), tracked.rend(), collider);
    if (found == tracked.rend())
        return;
    *found = tracked.back();
    tracked.pop_back();
}

}  // namespace engine
