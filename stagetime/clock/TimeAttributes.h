#pragma once

// Editor markers for float fields that hold times. The game never reads them; the slider form takes its
// bounds from the stage time manager's hard limits when it is made.

#include <cmath>
#include <limits>
#include <string>

#include "foundation/editor/EditorAttributes.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"

namespace holms
{
struct TimeDisplayAttribute : PropertyAttribute
{
};

struct TimeSliderAttribute : PropertyAttribute
{
    /// 0..120 seconds, narrowed to the clock's hard limits.
    explicit TimeSliderAttribute(TimeType timeType);
    TimeSliderAttribute(float minSeconds, float maxSeconds) : min(minSeconds), max(maxSeconds) {}
    /// The maximum is read from a sibling field.
    explicit TimeSliderAttribute(std::string siblingMaxTimeAttribute)
        : max(std::numeric_limits<float>::quiet_NaN()),
          siblingMaxTimeAttribute(std::move(siblingMaxTimeAttribute))
    {
    }

    FloatRange Range() const { return FloatRange(min, max); }

    float min = 0.0f;
    float max = 0.0f;
    TimeType timeType = TimeType::StageTime;
    std::string siblingMaxTimeAttribute;
};

struct TimeRangeAttribute : TimeSliderAttribute
{
    explicit TimeRangeAttribute(TimeType timeType) : TimeSliderAttribute(timeType) {}
    TimeRangeAttribute(float minSeconds, float maxSeconds) : TimeSliderAttribute(minSeconds, maxSeconds) {}
};

}  // namespace holms
