#pragma once

#include <functional>

namespace engine
{
/// The engine's world as a whole.
class Engine
{
public:
    /// Back to a fresh start: stops every routine, destroys every scene and its objects (their disable
    /// and destroy handlers run, no scene notifications are raised), empties the destroy, start and
    /// operation queues, resets the clocks and the application flags, clears the engine's static events,
    /// then runs the reset hooks in the order they were added. Objects outside scenes (loaded assets)
    /// are left to their owners. Refused with a logged error inside a frame.
    static void Reset();

    /// For engine modules with world state of their own (the random source, the resource store):
    /// called at the end of every `Reset`. Returns an id for `RemoveResetHook`.
    static int AddResetHook(std::function<void()> hook);
    static void RemoveResetHook(int id);
};

}  // namespace engine
