/*
 * Turns box overlaps between trigger colliders and other colliders into enter, stay and exit calls
 * on the handlers of both objects. Each step searches the live colliders afresh, compares the
 * pairs found with the list the step before left in `Overlaps`, and sorts them into ended, started
 * and kept. The list is replaced before the first handler runs, and delivery works from local
 * copies. `Reset` and `GetTriggerOverlaps` use that same list.
 */
#include "engine/physics/PhysicsTriggers.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine
{
namespace
{
using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

// The pairs hold `Ref`s, since a collider may be destroyed between steps; its pair must then still
// be recognised as ended.
std::vector<Pair>& Overlaps()
{
    // Allocated once and not deleted, so the list stays valid while other statics are torn down at
    // exit.
    static auto* overlaps = new std::vector<Pair>;
    return *overlaps;
}

// Asked when colliders are gathered and again by `Tell` before delivery, because an earlier
// handler in the same step may have switched the receiver off.
bool Live(const Collider* collider)
{
    const GameObject* object = collider ? collider->GetGameObject() : nullptr;
    return object && collider->enabled && object->GetActiveInHierarchy() && !object->IsBeingDestroyed();
}

template <class Call>
void Tell(Collider* receiverSide, Collider* other, Call call)
{
    // Only the receiver has to be live. A disabled `other` is still passed on, which is how the
    // remaining side hears the exit; a destroyed one reads as null and ends the call.
    if (!Live(receiverSide) || !other)
        return;
    GameObject* object = receiverSide->GetGameObject();
    for (int i = 0; i < object->GetComponentCount(); ++i)
    {
        if (auto* handler = CastComponent<ITriggerHandler>(object->GetComponentAt(i)))
            call(*handler, *other);
    }
}

// Order matters: (A, B) does not match (B, A). The search relies on this by asking for the
// reversed pair when two triggers meet.
bool SamePair(const Pair& a, Collider* trigger, Collider* other)
{
    return a.first.Get() == trigger && a.second.Get() == other;
}
}  // namespace

void PhysicsTriggers::Simulate()
{
    // Without a live trigger there is no overlap, and the colliders need not be put in order. A live
    // trigger in a scene not yet loaded only costs that.
    WalkOrderedList& registry = Collider::Registry();
    const std::vector<Component*>& every = registry.Every();
    // Scans the unordered list, as only existence matters here.
    const bool anyTrigger = std::any_of(every.begin(), every.end(),
                                        [](const Component* component)
                                        {
                                            const auto* collider = static_cast<const Collider*>(component);
                                            return collider->isTrigger && Live(collider);
                                        });
    // With no trigger left but overlaps remembered, the step goes on with an empty collider list,
    // so that every remembered pair ends and its exit is told.
    if (!anyTrigger && Overlaps().empty())
        return;
    // The live colliders in scene order, the order overlaps are found and delivered in.
    std::vector<Collider*> colliders;
    if (anyTrigger)
    {
        for (Component* component : registry.InWalkOrder())
        {
            auto* collider = static_cast<Collider*>(component);
            if (Live(collider))
                colliders.push_back(collider);
        }
    }
    // Each box once: nothing moves during the search.
    std::vector<Bounds> boxes;
    if (anyTrigger)
    {
        // Filled in the same order as `colliders`, so one index serves both lists.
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
            // Colliders on the same object do not trigger each other.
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
    // Kept pairs go first, in their old order, then the new ones. With A, B before and C, B found
    // now, A ended and the list becomes B, C.
    std::vector<Pair> next = kept;
    next.insert(next.end(), started.begin(), started.end());
    // Stored before any handler runs, so a handler that calls `GetTriggerOverlaps` sees this
    // step's result.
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
    // Pairs that started in this step are not in `kept`, so an overlap's first step brings an
    // enter without a stay.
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

}  // namespace engine
