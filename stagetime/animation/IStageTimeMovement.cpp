/*
 * Passes the clock's reading to the derived movement while the component is active and enabled.
 */
#include "stagetime/animation/IStageTimeMovement.h"

#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void IStageTimeMovement::PlayMode_Update()
{
    if (IsActiveAndEnabled())
        UpdatePositionForStageTime(TimeTypeUtils::GetTime(timeType));
}

void IStageTimeMovement::SetStartTime(float value)
{
    // A window of 10 to 14 moved to 20 becomes 20 to 24.
    const float length = timeRange.to - timeRange.from;
    timeRange = FloatRange(value, value + length);
}

}  // namespace holms
