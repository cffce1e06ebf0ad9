#pragma once

#include <cstddef>

#include "engine/routine/Routine.h"

namespace engine
{
class Behaviour;

/// Owns every running routine's coroutine frame under its host's handle and resumes routines at the
/// frame's two routine points. Game code starts and stops routines through `Behaviour`; the frame
/// driver and the lifecycle call the rest.
class RoutineScheduler
{
public:
    /// Runs the first step inside this call. Fails with a logged error (and an empty handle, the
    /// routine never run) when the host is missing, being destroyed or on an inactive scene object.
    static RoutineHandle Start(Behaviour* host, Routine routine);
    /// Stops a routine of this host; a handle of another host's routine, or of one that has ended, is
    /// ignored. A routine may stop itself: it ends at its next suspension.
    static void Stop(const Behaviour* host, RoutineHandle handle);
    static void StopAll(const Behaviour* host);
    static bool IsRunning(RoutineHandle handle);
    static size_t GetRunningCount();

    /// The routine phase: resumes frame, seconds, frames, condition, operation and routine waits.
    static void ResumeFrameWaits();
    /// The end-of-frame point: resumes `WaitForEndOfFrame`.
    static void ResumeEndOfFrameWaits();

    /// Destroys every routine frame without resuming it.
    static void Reset();
};

}  // namespace engine
