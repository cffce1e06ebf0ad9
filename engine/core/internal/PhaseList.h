#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine
{
class Behaviour;

namespace internal
{
/// The behaviours that take part in one phase (Update, LateUpdate, ...), kept sorted by execution order
/// number, then creation order. A walk survives changes to the list made by the behaviours it calls:
/// a removed behaviour leaves a hole that is skipped at once, and one added during the walk waits in a
/// side list until the walk ends, so it is first called in the next walk.
class PhaseList
{
public:
    void Add(Behaviour* behaviour, int order, uint64_t creation);
    void Remove(Behaviour* behaviour, int order, uint64_t creation);
    void Clear();

    /// Calls `call(behaviour)` for every member in order.
    template <class F>
    void Walk(F&& call)
    {
        BeginWalk();
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i)
        {
            if (Behaviour* behaviour = entries[i].behaviour)
                call(behaviour);
        }
        EndWalk();
    }

    /// Members, counting those waiting to join and not counting holes.
    size_t Count() const { return entries.size() - holes + pending.size(); }
    /// Debug check: sorted keys, hole count matches.
    bool Validate() const;

private:
    struct Entry
    {
        Behaviour* behaviour = nullptr;
        int order = 0;
        uint64_t creation = 0;
    };

    static bool Less(const Entry& a, int order, uint64_t creation)
    {
        return a.order != order ? a.order < order : a.creation < creation;
    }

    void BeginWalk();
    void EndWalk();
    void Insert(const Entry& entry);

    std::vector<Entry> entries;
    std::vector<Entry> pending;
    size_t holes = 0;
    int walking = 0;
};

}  // namespace internal
}  // namespace engine
