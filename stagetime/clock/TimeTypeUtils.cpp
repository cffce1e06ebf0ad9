/*
 * Forwards both clock reads to the static functions of StageTimeManager and keeps no state of its
 * own.
 */
#include "stagetime/clock/TimeTypeUtils.h"

#include "stagetime/StageTimeManager.h"

namespace holms
{
float TimeTypeUtils::GetTime(TimeType timeType)
{
    return StageTimeManager::GetTime(timeType);
}

float TimeTypeUtils::GetDeltaTime(TimeType timeType)
{
    return StageTimeManager::GetDeltaTime(timeType);
}

}  // namespace holms
