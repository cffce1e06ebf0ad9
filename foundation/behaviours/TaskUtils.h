#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace engine
{
class Behaviour;
}

namespace holms
{
/// Delayed calls run as routines of a component of the caller's choosing, so they stop with it: when
/// it is destroyed or its scene object deactivated (not when it is merely disabled), the call is lost.
/// Use `TaskRunner` for calls that must survive the caller.
class TaskUtils
{
public:
    /// With a delay above 0, starts the delay routine (see `ExecuteAfterDelay`) on the behaviour and
    /// returns its handle; otherwise calls the function at once (nothing when it is empty) and returns
    /// an empty handle. Without a behaviour a positive delay is refused with a logged error.
    static engine::RoutineHandle DoAfterDelay(engine::Behaviour* behaviour, float delay,
                                              std::function<void()> function);
    /// With frames above 0, starts the frame routine (see `ExecuteAfterFrames`) on the behaviour;
    /// otherwise calls at once and returns an empty handle.
    static engine::RoutineHandle DoInXFrames(engine::Behaviour* behaviour, int frames,
                                             std::function<void()> function);
    /// Ignores the behaviour: the function runs at the task runner's next per-frame call
    /// (`TaskRunner::CallbackThisFrame`).
    static void ExecuteEndOfFrame(engine::Behaviour* behaviour, std::function<void()> function);

    /// The delay routine, not started: while the delay is above 0, subtracts the frame's scaled delta
    /// and waits a frame; then calls the function (when set). Its first step, and so the first
    /// subtraction, runs inside the call that starts it, so with a constant delta dt the function runs
    /// in the routine phase of the ceil(delay / dt)-th following frame. A time scale of 0 holds it.
    static engine::Routine ExecuteAfterDelay(float delay, std::function<void()> function);
    /// The frame routine, not started: while frames are above 0, counts one down and waits a frame;
    /// then calls the function. 1 frame is the routine phase of the next frame.
    static engine::Routine ExecuteAfterFrames(int frames, std::function<void()> function);
};

}  // namespace holms
