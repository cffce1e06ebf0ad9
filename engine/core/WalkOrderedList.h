#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine
{
class Component;

/// Every component of one kind that exists, kept by the kind's constructor and destructor, and, put in
/// order when a pass asks for them, those of loaded scenes in the order the scene walk
/// (`FindComponentsInLoadedScenes`) gives them. A per-frame pass over one kind (the cameras, the
/// renderers, the bodies) reads this list instead of walking every component of the scenes. The order is
/// made again only when something can have changed it: a component made (slotted in one by one, or a
/// walk when many were made at once) or destroyed (its hole closed), an object reparented, moved among
/// its siblings or to another scene, a scene loaded. Inactive objects' components are in the list too:
/// the pass filters what it needs.
class WalkOrderedList
{
public:
    /// Where one tracked component stands in the list; each tracked component owns one.
    struct Slot
    {
        /// Its index in the walk-ordered list, or one of the two marks below.
        int walkIndex = kWaitingForPlace;
        /// Its index in the list of every component of the kind, in no order.
        size_t trackedIndex = 0;
    };
    /// Made since the list was last put in order.
    static constexpr int kWaitingForPlace = -1;
    /// In a scene still loading (or not in the list at all): that scene's load puts it in order.
    static constexpr int kNotInWalk = -2;

    /// Every component of the kind in loaded scenes, in walk order (`FindComponentsInLoadedScenes<T>`).
    using Walk = std::vector<Component*> (*)();
    /// The slot a tracked component owns.
    using SlotOf = Slot& (*)(Component*);

    WalkOrderedList(Walk walk, SlotOf slotOf) : walk(walk), slotOf(slotOf) {}

    /// From the component's constructor: it has no object yet.
    void Track(Component* component);
    /// From the component's destructor.
    void Untrack(Component* component);

    /// Every tracked component, in no order.
    const std::vector<Component*>& Every() const { return every; }
    /// Components tracked and untracked so far: while it stands still, no component of the kind was made
    /// or freed, so pointers taken from the list stay valid.
    uint64_t GetChangeCount() const { return changes; }
    /// The tracked components of loaded scenes, in walk order. Valid until the next change to the list
    /// or to the scenes' order; a pass that may destroy or make components walks a copy.
    const std::vector<Component*>& InWalkOrder();

private:
    void PutInOrder();

    Walk walk = nullptr;
    SlotOf slotOf = nullptr;
    std::vector<Component*> every;
    // Null where a component was destroyed since the list was last put in order.
    std::vector<Component*> ordered;
    std::vector<Component*> waiting;
    bool holes = false;
    // The scene order change count the list was last put in order at.
    uint64_t orderChanges = 0;
    bool walked = false;
    uint64_t changes = 0;
};

}  // namespace engine
