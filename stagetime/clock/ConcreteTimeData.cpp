/*
 * Holds the ways to write a clock, which differ in what becomes of the delta: given by the caller,
 * derived from the jump, summed, or left alone by Advance.
 */
#include "stagetime/clock/ConcreteTimeData.h"

namespace holms
{
void ConcreteTimeData::Tick(float delta)
{
    deltaTime = delta;
    Advance(delta);
}

void ConcreteTimeData::Advance(float delta)
{
    // Goes through GetPreciseTime so a plain write to time counts: after time = 3, a step of 0.5
    // gives 3.5.
    preciseTime = GetPreciseTime() + static_cast<double>(delta);
    time = static_cast<float>(preciseTime);
}

void ConcreteTimeData::SetPreciseTime(double newTime)
{
    // Must be computed before preciseTime is overwritten, or the jump would be zero.
    deltaTime = static_cast<float>(newTime - GetPreciseTime());
    preciseTime = newTime;
    time = static_cast<float>(newTime);
}

void ConcreteTimeData::SetTime(float newTime)
{
    deltaTime = newTime - time;
    time = newTime;
    preciseTime = newTime;
}

void ConcreteTimeData::SetTime(float newTime, float delta)
{
    time = newTime;
    preciseTime = newTime;
    deltaTime = delta;
}

void ConcreteTimeData::SetCombined(const TimeData& a, const TimeData& b)
{
    time = a.GetTime() + b.GetTime();
    preciseTime = time;
    deltaTime = a.GetDeltaTime() + b.GetDeltaTime();
}

engine::Vector4 ConcreteTimeData::GetShaderTimeVector() const
{
    return engine::Vector4(time / 20.0f, time, deltaTime, 1.0f / deltaTime);
}

}  // namespace holms
