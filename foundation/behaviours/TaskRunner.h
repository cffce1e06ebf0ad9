#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"

namespace engine
{
class Object;
}

namespace holms
{
/// The persistent runner of deferred calls: after a delay, after a number of frames, at its next
/// per-frame call, at the next fixed step, and calls handed over from other threads. It lives on a scene
/// object of its own, created on first use and kept across scene loads, so routines started on it
/// survive the components that started them.
///
/// Every main-thread operation creates the runner when it is missing; only `RunOnGameThread` may be
/// called from other threads, and it never creates anything there (see its note).
///
/// The overloads that take an `owner` drop the call when that engine object has been destroyed by the
/// time it comes due, so a call queued by a component can never run on a dead one.
class TaskRunner : public engine::Behaviour
{
public:
    using Action = std::function<void()>;

    void Update() override;
    void FixedUpdate() override;

    /// The runner, created when there is no live one.
    static TaskRunner* instance();
    /// When no live runner exists, creates the scene object "TaskRunner" with a runner on it and keeps
    /// it across scene loads. Main thread only; created during a frame, its first per-frame call is in
    /// the next frame.
    static void CreateInstance();

    /// With a delay above 0, starts the delay routine (`ExecuteAfterDelay`) on the runner and returns
    /// its handle; otherwise calls the function at once (nothing when empty) and returns an empty handle.
    static engine::RoutineHandle DoAfterDelay(float delay, Action function);
    static engine::RoutineHandle DoAfterDelay(Action function, float delay);
    static engine::RoutineHandle DoAfterDelay(const engine::Object* owner, float delay, Action function);
    /// The delay routine, not started (see `TaskUtils::ExecuteAfterDelay`).
    static engine::Routine ExecuteAfterDelay(float delay, Action function);

    /// Always starts the frame routine on the runner and returns its handle; with frames of 0 or less the
    /// function runs inside this call.
    static engine::RoutineHandle CallbackInXFrames(Action function, int frames);
    static engine::RoutineHandle CallbackInXFrames(const engine::Object* owner, Action function, int frames);
    /// The frame routine, not started (see `TaskUtils::ExecuteAfterFrames`).
    static engine::Routine ExecuteAfterXFrames(Action function, int frames);

    /// Runs the function at the runner's next per-frame call: later in this frame when the caller runs
    /// before the runner, else in the next frame (always the next when queued from a routine or from
    /// such a callback).
    static void CallbackThisFrame(Action action);
    static void CallbackThisFrame(const engine::Object* owner, Action action);
    /// Runs the function at the runner's next fixed step (one queued during a fixed-step callback waits
    /// for the step after).
    static void CallbackNextFixedUpdate(Action action);
    static void CallbackNextFixedUpdate(const engine::Object* owner, Action action);

    /// Hands an action to the main thread; callable from any thread. It is queued under a lock and
    /// run by the runner's next per-frame call, in the order queued; an empty action is ignored. Called
    /// on the main thread it also makes sure the runner exists. From another thread it only queues:
    /// creating the runner is main-thread work, so the actions wait until a runner exists.
    static void RunOnGameThread(Action action);

    /// Stops a routine started on the runner.
    static void EndTask(engine::RoutineHandle routine);

    /// Raised (and emptied) by the next per-frame call. Emptied before it is raised, so handlers added
    /// while it is raised wait for the next call.
    engine::Event<> CallBackThisFrameOnUpdate;
    /// Raised (and emptied) by the next fixed step, in the same way.
    engine::Event<> CallBackNextFixedUpdate;

private:
    void RunGameThreadQueue();

    // The batch taken from the cross-thread queue, reused from frame to frame. When an action throws,
    // the rest of the batch stays here and runs first at the next call.
    std::vector<Action> gameThreadQueue;
    size_t gameThreadQueueNext = 0;

    static inline engine::Ref<TaskRunner> _instance;
};

}  // namespace holms
