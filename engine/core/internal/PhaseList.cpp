/*
 * Keeps a sorted list of behaviours steady while it is walked. Outside a walk Add inserts at once;
 * during one it queues in `pending`, and Remove blanks an entry in place, so the indices of
 * running walks stay valid. The outermost BeginWalk squeezes out the holes, the outermost EndWalk
 * merges the queue, and `walking` counts the nesting.
 */
#include "engine/core/internal/PhaseList.h"

#include <algorithm>

namespace engine::internal
{
void PhaseList::Add(Behaviour* behaviour, int order, uint64_t creation)
{
    const Entry entry{behaviour, order, creation};
    if (walking > 0)
        pending.push_back(entry);
    else
        Insert(entry);
}

// The order and creation must be those given to Add, since the sorted entries are searched by
// them.
void PhaseList::Remove(Behaviour* behaviour, int order, uint64_t creation)
{
    auto it = std::lower_bound(entries.begin(), entries.end(), std::pair{order, creation},
                               [](const Entry& e, const std::pair<int, uint64_t>& key)
                               { return Less(e, key.first, key.second); });
    if (it != entries.end() && it->behaviour == behaviour)
    {
        // The key stays behind, so binary searches still work across the hole.
        it->behaviour = nullptr;
        ++holes;
        return;
    }
    auto p = std::find_if(pending.begin(), pending.end(),
                          [behaviour](const Entry& e) { return e.behaviour == behaviour; });
    if (p != pending.end())
        pending.erase(p);
}

void PhaseList::Clear()
{
    entries.clear();
    pending.clear();
    holes = 0;
}

void PhaseList::Insert(const Entry& entry)
{
    if (entries.empty() || Less(entries.back(), entry.order, entry.creation))
    {
        entries.push_back(entry);
        return;
    }
    // A behaviour that returns lands before its own hole, so a later Remove meets the live entry
    // first.
    auto it =
        std::lower_bound(entries.begin(), entries.end(), entry,
                         [](const Entry& e, const Entry& key) { return Less(e, key.order, key.creation); });
    entries.insert(it, entry);
}

void PhaseList::BeginWalk()
{
    // A nested walk must not compact: that would shift entries under the outer walk's index.
    if (walking++ > 0 || holes == 0)
        return;
    std::erase_if(entries, [](const Entry& e) { return e.behaviour == nullptr; });
    holes = 0;
}

void PhaseList::EndWalk()
{
    if (--walking > 0 || pending.empty())
        return;
    std::vector<Entry> joining;
    joining.swap(pending);
    for (const Entry& entry : joining)
        Insert(entry);
}

bool PhaseList::Validate() const
{
    size_t counted = 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (!entries[i].behaviour)
            ++counted;
        if (i == 0 || Less(entries[i - 1], entries[i].order, entries[i].creation))
            continue;
        // A behaviour that left and came back sits just before its own hole.
        const bool sameKey =
            entries[i - 1].order == entries[i].order && entries[i - 1].creation == entries[i].creation;
        if (!sameKey || entries[i].behaviour)
            return false;
    }
    return counted == holes;
}

}  // namespace engine::internal
