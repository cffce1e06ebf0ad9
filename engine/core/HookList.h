#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
/// An ordered list of engine callbacks for one point of the frame (its beginning, after each fixed step,
/// rendering). Hooks run by order number, then in the order they were added. A hook added while the list runs
/// waits for the next run; one removed while it runs is skipped at once. Hooks are wiring, not world
/// state: `Engine::Reset` leaves them in place, so whoever adds one removes it.
class HookList
{
public:
    using Hook = std::function<void()>;

    /// Returns the id to remove it with (never 0). `name` appears in the error logged when it throws.
    int Add(Hook hook, int order = 0, std::string name = {});
    void Remove(int id);
    void Run();
    size_t Count() const { return entries.size(); }

private:
    struct Entry
    {
        int id = 0;
        int order = 0;
        Hook hook;
        std::string name;
    };

    std::vector<Entry> entries;
    int nextId = 1;
};

}  // namespace engine
