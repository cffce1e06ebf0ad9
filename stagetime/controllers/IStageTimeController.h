#pragma once

#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// A source of stage time. Each frame the stage time manager asks exactly one controller (the glitch
/// controller, else the pushed one, else the default) for the new time of the clock it drives, applies
/// the answer as it is (no clamping: the controller decides what the limits mean to it), then tells it
/// the time that was applied.
///
/// A controller may take itself off the manager from inside either call; the manager finishes the frame
/// with the value already returned.
class IStageTimeController
{
public:
    virtual ~IStageTimeController() = default;

    /// Whether the controller currently has focus; set by the manager as controllers are pushed and
    /// popped.
    virtual bool isFocused() const = 0;
    virtual void isFocused(bool value) = 0;
    /// The new time of the clock `timeType`, given its current time and its hard limits from the time-block
    /// registry. Called at most once per frame.
    virtual float GetTargetStageTime(TimeType timeType, float currentStageTime,
                                     FloatRange stageTimeLimits) = 0;
    /// The same in double, which is what the manager asks: the clock keeps its sum in double (see
    /// ConcreteTimeData.h). A controller that steps the clock by a speed answers here, so that a long
    /// run's stage time keeps up with the frames played; by default the float answer.
    virtual double GetTargetStageTimePrecise(TimeType timeType, double currentStageTime,
                                             FloatRange stageTimeLimits)
    {
        return GetTargetStageTime(timeType, static_cast<float>(currentStageTime), stageTimeLimits);
    }
    /// Called once, when the manager removes this controller from the pushed slot.
    virtual void CleanUp() = 0;
    /// Called after the manager has applied the new stage time, with that time.
    virtual void OnPostUpdate(float currentStageTime) = 0;
};

}  // namespace holms
