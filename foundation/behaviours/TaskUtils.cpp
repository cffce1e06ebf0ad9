/*
 * Runs a function after a delay or a number of frames, as a routine on the caller's behaviour.
 * `DoAfterDelay` and `DoInXFrames` settle the no-wait case first, so a null behaviour matters only
 * when there is something to wait for. Otherwise they start the matching `Execute` coroutine,
 * which counts down once per frame and then makes the call.
 */
#include "foundation/behaviours/TaskUtils.h"

#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/TaskRunner.h"

namespace holms
{
engine::RoutineHandle TaskUtils::DoAfterDelay(engine::Behaviour* behaviour, float delay,
                                              std::function<void()> function)
{
    // Written as a negated test so that a NaN delay also calls at once.
    if (!(delay > 0.0f))
    {
        if (function)
            function();
        return {};
    }
    if (!behaviour)
    {
        engine::LogError("TaskUtils.DoAfterDelay: there is no behaviour to run the delay on");
        return {};
    }
    return behaviour->StartRoutine(ExecuteAfterDelay(delay, std::move(function)));
}

engine::RoutineHandle TaskUtils::DoInXFrames(engine::Behaviour* behaviour, int frames,
                                             std::function<void()> function)
{
    if (frames <= 0)
    {
        if (function)
            function();
        return {};
    }
    if (!behaviour)
    {
        engine::LogError("TaskUtils.DoInXFrames: there is no behaviour to run the frames on");
        return {};
    }
    return behaviour->StartRoutine(ExecuteAfterFrames(frames, std::move(function)));
}

void TaskUtils::ExecuteEndOfFrame(engine::Behaviour* /*behaviour*/, std::function<void()> function)
{
    TaskRunner::CallbackThisFrame(std::move(function));
}

// Parameters are taken by value because the coroutine outlives the call that made it.
engine::Routine TaskUtils::ExecuteAfterDelay(float delay, std::function<void()> function)
{
    while (delay > 0.0f)
    {
        // With delay 0.25 and steps of 0.1, three subtractions leave -0.05, so the function runs
        // three frames on.
        delay -= engine::Time::GetDeltaTime();
        co_await engine::NextFrame{};
    }
    if (function)
        function();
}

engine::Routine TaskUtils::ExecuteAfterFrames(int frames, std::function<void()> function)
{
    while (frames > 0)
    {
        --frames;
        co_await engine::NextFrame{};
    }
    if (function)
        function();
}

}  // namespace holms
