#pragma once

#include <cstdint>

namespace engine
{
/// The engine's frame clocks. All of them are virtual: the frame driver advances them by the delta the
/// caller gives each frame, so every run is deterministic. They accumulate in double and are read as
/// float, as the game expects; the `...AsDouble` forms give the accumulated value.
///
/// During a fixed step, `GetDeltaTime` is the fixed step and `GetTime` the fixed time, so code that
/// runs in both phases reads the clock of the phase it is in.
class Time
{
public:
    /// Scaled seconds of this frame (the fixed step inside a fixed step). 0 while the time scale is 0.
    static float GetDeltaTime();
    /// Real seconds of this frame, whatever the time scale.
    static float GetUnscaledDeltaTime();
    /// Scaled seconds since start (the fixed time inside a fixed step).
    static float GetTime();
    static double GetTimeAsDouble();
    static float GetUnscaledTime();
    /// Real seconds since start, including real time consumed outside frames (`ConsumeRealtime`).
    static float GetRealtimeSinceStartup();
    static double GetRealtimeSinceStartupAsDouble();

    static float GetTimeScale();
    /// 0 or more; a negative or non-finite value is refused with a logged error.
    static void SetTimeScale(float value);

    /// Length of one fixed step in scaled seconds; 0.02 by default.
    static float GetFixedDeltaTime();
    /// Above 0; other values are refused with a logged error.
    static void SetFixedDeltaTime(float value);
    /// Scaled time reached by the fixed steps so far (the end of the latest step).
    static float GetFixedTime();
    static double GetFixedTimeAsDouble();
    static bool InFixedTimeStep();

    /// Frames begun since start; 0 before the first frame.
    static int GetFrameCount();

    /// Lets real time pass without a frame (a blocking call in a test of real-time slicing).
    static void ConsumeRealtime(double seconds);

    // Driven by the frame driver.

    /// Starts a frame of `unscaledDelta` real seconds.
    static void BeginFrame(float unscaledDelta);
    /// Starts the next fixed step when one is due (the fixed time plus one step has been reached by the
    /// scaled time); false when none is.
    static bool BeginFixedStep();
    static void EndFixedStep();
    /// Drops the fixed steps still due this frame (the frame driver's guard against a runaway catch-up).
    static void SkipPendingFixedSteps();
    /// Back to the start: every clock 0, time scale 1, fixed step 0.02.
    static void Reset();

    static constexpr float kDefaultFixedDeltaTime = 0.02f;
};

}  // namespace engine
