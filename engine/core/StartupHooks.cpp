/*
 * Keeps named callbacks in the order they were first added and runs them at most once between
 * engine resets. A flag guards the run, and a reset hook clears that flag but leaves the list
 * alone.
 */
#include "engine/core/StartupHooks.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct Hook
{
    std::string name;
    std::function<void()> run;
};

std::vector<Hook>& Hooks()
{
    // Built on first use, so hooks can be added during static initialisation of another source
    // file.
    static std::vector<Hook> hooks;
    return hooks;
}

bool& Ran()
{
    static bool ran = false;
    return ran;
}

const int kResetHook = Engine::AddResetHook([] { Ran() = false; });
}  // namespace

void StartupHooks::AddAfterFirstSceneLoad(const std::string& name, std::function<void()> hook)
{
    for (Hook& existing : Hooks())
    {
        if (existing.name == name)
        {
            existing.run = std::move(hook);
            return;
        }
    }
    Hooks().push_back({name, std::move(hook)});
}

void StartupHooks::Remove(const std::string& name)
{
    std::erase_if(Hooks(), [&name](const Hook& hook) { return hook.name == name; });
}

void StartupHooks::RunAfterSceneLoad()
{
    if (Ran())
        return;
    // Set before the hooks run, so a hook that itself finishes loading a scene does not start them
    // again.
    Ran() = true;
    // A copy: a hook may register others, which wait for the next launch.
    const std::vector<Hook> hooks = Hooks();
    for (const Hook& hook : hooks)
    {
        if (hook.run)
            hook.run();
    }
}

bool StartupHooks::HaveRun()
{
    return Ran();
}

}  // namespace engine
