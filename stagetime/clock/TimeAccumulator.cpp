/*
 * Adds up clock movement by comparing each frame's clamped time with the previous one, and raises
 * an event for each counted step.
 */
#include "stagetime/clock/TimeAccumulator.h"

#include <cmath>

#include "foundation/math/MathUtils.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
void TimeAccumulator::Start()
{
    accumulated = 0.0f;
}

void TimeAccumulator::SetStartTime(float value)
{
    // The width is taken before the range is replaced: 2 to 5 moved to 10 becomes 10 to 13.
    const float width = timeRange.to - timeRange.from;
    timeRange = FloatRange(value, value + width);
}

bool TimeAccumulator::IsInRange() const
{
    return timeRange.Contains(StageTimeManager::GetTime(timeType));
}

void TimeAccumulator::Update()
{
    if (!calculating)
        return;
    const float time = StageTimeManager::GetTime(timeType);
    if (MathUtils::Almost(time, lastFrame, 1e-5f))
        return;
    const float clamped = timeRange.ClampValue(time);
    if (!timeRange.Contains(time))
    {
        // Remembering the nearest edge makes entry count from there: with a range of 2 to 5, going
        // from 1 to 3 adds 1.
        lastFrame = clamped;
        return;
    }
    const float delta = clamped - lastFrame;
    accumulated += std::fabs(delta);
    lastFrame = clamped;
    OnChanged.Raise(accumulated, delta);
}

}  // namespace holms
