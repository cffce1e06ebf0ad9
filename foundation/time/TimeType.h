#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// Which of the level's clocks a value follows. Components store it as level data, so the values are
/// fixed: `ContinuousSceneTimeDeprecated` is kept so that older data still resolves (it reads the same
/// clock as `ContinuousSceneTime`), and `MAX_COUNT` shares its value with `NONE` although the clock table
/// holds eight entries, `NONE` included.
enum class TimeType : int32_t
{
    StageTime = 0,
    RealTime = 1,
    ContinuousSceneTime = 2,
    ContinuousSceneTimeDeprecated = 3,
    AltTime_Glitch = 4,
    AltTime_GlitchedOffset = 5,
    CumulativeIncreasing = 6,
    NONE = 7,
    MAX_COUNT = 7,
};
ENUM_NAMES(TimeType, StageTime, RealTime, ContinuousSceneTime, ContinuousSceneTimeDeprecated, AltTime_Glitch,
           AltTime_GlitchedOffset, CumulativeIncreasing, NONE, MAX_COUNT)

/// Entries of the clock table: one per value from `StageTime` to `NONE`.
inline constexpr int kClockCount = 8;

/// The table index of a clock, or -1 for a value outside the table.
constexpr int ClockIndex(TimeType type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < kClockCount ? index : -1;
}

}  // namespace holms
