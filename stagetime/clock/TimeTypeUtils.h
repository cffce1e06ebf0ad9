#pragma once

#include "foundation/time/TimeType.h"

namespace holms
{
/// The one way other subsystems read a clock: by the `TimeType` the level designer chose. Every clock
/// reads 0 when the level has no stage time manager.
class TimeTypeUtils
{
public:
    static float GetTime(TimeType timeType);
    static float GetDeltaTime(TimeType timeType);
};

}  // namespace holms
