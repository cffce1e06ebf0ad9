#pragma once

#include "foundation/time/TimeType.h"

namespace holms
{
/// A component that plays something from a start time on, along one of the level's clocks. Others
/// read and move its start, and read or change its clock, without knowing its type.
class IConfigurableStartTime
{
public:
    virtual ~IConfigurableStartTime() = default;

    /// The value of the component's clock at which its time-driven behaviour starts (its time zero).
    virtual float GetStartTime() const = 0;
    /// Moves the start, in the component's own sense of its start (a movement moves its whole window).
    virtual void SetStartTime(float value) = 0;
    /// The clock the component follows. Despite its name it names a clock, not a speed.
    virtual TimeType GetTimeScale() const = 0;
    virtual void SetTimeScale(TimeType value) = 0;
};

}  // namespace holms
