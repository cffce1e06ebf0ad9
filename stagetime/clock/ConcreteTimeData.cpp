#include "stagetime/clock/ConcreteTimeData.h"

namespace holms
{
void ConcreteTimeData::Tick(float delta)
{
    deltaTime = delta;
    time += delta;
}

void ConcreteTimeData::SetTime(float newTime)
{
    deltaTime = newTime - time;
    time = newTime;
}

void ConcreteTimeData::SetTime(float newTime, float delta)
{
    time = newTime;
    deltaTime = delta;
}

void ConcreteTimeData::SetCombined(const TimeData& a, const TimeData& b)
{
    time = a.GetTime() + b.GetTime();
    deltaTime = a.GetDeltaTime() + b.GetDeltaTime();
}

engine::Vector4 ConcreteTimeData::GetShaderTimeVector() const
{
    return engine::Vector4(time / 20.0f, time, deltaTime, 1.0f / deltaTime);
}

}  // namespace holms
