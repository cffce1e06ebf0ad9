/*
 * Derives slider bounds from the clock's limits, cut to 0 and 120 seconds.
 */
#include "stagetime/clock/TimeAttributes.h"

#include <algorithm>

#include "stagetime/StageTimeManager.h"

namespace holms
{
TimeSliderAttribute::TimeSliderAttribute(TimeType timeType) : timeType(timeType)
{
    // Without a manager these open limits stand, giving 0 to 120; limits of -5 to 90 give 0 to 90.
    FloatRange limits(0.0f, std::numeric_limits<float>::max());
    if (const StageTimeManager* manager = StageTimeManager::instance())
        limits = manager->GetStageTimeLimits(timeType);
    min = std::max(0.0f, limits.from);
    max = std::min(120.0f, limits.to);
}

}  // namespace holms
