/*
 * Holds every clock in one static record that the methods read and advance. `BeginFrame` moves
 * scaled, unscaled and real time forward; `BeginFixedStep` and `EndFixedStep` then alternate until
 * the former returns false, letting fixed time catch up with scaled time. Between those two calls
 * the scaled readers give the fixed clock's values. Nothing here locks the record.
 */
#include "engine/time/Time.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine
{
namespace
{
struct Clocks
{
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clocks& Now()
{
    static Clocks clocks;
    return clocks;
}
}  // namespace

float Time::GetDeltaTime()
{
    const Clocks& c = Now();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}

float Time::GetUnscaledDeltaTime()
{
    return Now().unscaledDeltaTime;
}

float Time::GetTime()
{
    return static_cast<float>(GetTimeAsDouble());
}

double Time::GetTimeAsDouble()
{
    const Clocks& c = Now();
    return c.inFixedStep ? c.fixedTime : c.time;
}

float Time::GetUnscaledTime()
{
    return static_cast<float>(Now().unscaledTime);
}

float Time::GetRealtimeSinceStartup()
{
    return static_cast<float>(Now().realtime);
}

double Time::GetRealtimeSinceStartupAsDouble()
{
    return Now().realtime;
}

float Time::GetTimeScale()
{
    return Now().timeScale;
}

void Time::SetTimeScale(float value)
{
    // NaN compares false with everything, so the range test alone would let it through.
    if (!std::isfinite(value) || value < 0.0f)
    {
        LogError(fmt::format("Time scale {} is refused: it must be 0 or more", value));
        return;
    }
    Now().timeScale = value;
}

float Time::GetFixedDeltaTime()
{
    return Now().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float value)
{
    // With a step of 0, fixed time would never pass scaled time and `BeginFixedStep` would return
    // true forever.
    if (!std::isfinite(value) || value <= 0.0f)
    {
        LogError(fmt::format("Fixed time step {} is refused: it must be above 0", value));
        return;
    }
    Now().fixedDeltaTime = value;
}

float Time::GetFixedTime()
{
    return static_cast<float>(Now().fixedTime);
}

double Time::GetFixedTimeAsDouble()
{
    return Now().fixedTime;
}

bool Time::InFixedTimeStep()
{
    return Now().inFixedStep;
}

int Time::GetFrameCount()
{
    return Now().frameCount;
}

void Time::ConsumeRealtime(double seconds)
{
    if (std::isfinite(seconds) && seconds > 0.0)
        Now().realtime += seconds;
}

void Time::BeginFrame(float unscaledDelta)
{
    Clocks& c = Now();
    ++c.frameCount;
    c.unscaledDeltaTime = unscaledDelta;
    // The scale is read here, so a change made mid-frame reaches `deltaTime` only in the next
    // frame.
    c.deltaTime = unscaledDelta * c.timeScale;
    c.time += c.deltaTime;
    c.unscaledTime += unscaledDelta;
    c.realtime += unscaledDelta;
}

bool Time::BeginFixedStep()
{
    Clocks& c = Now();
    // With a step of 0.02 and a first frame of 0.05 at scale 1, steps end at 0.02 and 0.04; the
    // remaining 0.01 carries over to the next frame.
    if (c.fixedTime + c.fixedDeltaTime > c.time)
        return false;
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
    return true;
}

void Time::EndFixedStep()
{
    Now().inFixedStep = false;
}

void Time::SkipPendingFixedSteps()
{
    Clocks& c = Now();
    // The partial step is given up too, so the next one is due a full step later.
    if (c.fixedTime < c.time)
        c.fixedTime = c.time;
}

void Time::Reset()
{
    Now() = Clocks{};
}

}  // namespace engine
