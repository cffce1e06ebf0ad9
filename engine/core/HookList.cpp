/*
 * Keeps callbacks in one vector sorted as they are added, so a run walks them in order, looks each
 * up again by id and turns a thrown exception into a log line, letting the later ones still run.
 */
#include "engine/core/HookList.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine
{
int HookList::Add(Hook hook, int order, std::string name)
{
    if (!hook)
        return 0;
    const int id = nextId++;
    Entry entry{id, order, std::move(hook), std::move(name)};
    // The search lands past equal orders: adding order 0 to entries ordered -1, 0, 5 inserts after
    // the existing 0 and before the 5.
    auto it = std::upper_bound(entries.begin(), entries.end(), order,
                               [](int value, const Entry& e) { return value < e.order; });
    entries.insert(it, std::move(entry));
    return id;
}

void HookList::Remove(int id)
{
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

void HookList::Run()
{
    // Ids rather than iterators, since a hook that adds or removes entries can reallocate or shift
    // the vector.
    std::vector<int> ids;
    ids.reserve(entries.size());
    for (const Entry& entry : entries)
        ids.push_back(entry.id);
    for (int id : ids)
    {
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end())
            continue;
        // A copy: the hook may remove itself.
        Hook hook = it->hook;
        const std::string name = it->name;
        try
        {
            hook();
        }
        catch (const std::exception& e)
        {
            LogError(fmt::format("Engine hook '{}' threw: {}", name, e.what()));
        }
        catch (...)
        {
            LogError(fmt::format("Engine hook '{}' threw", name));
        }
    }
}

}  // namespace engine
