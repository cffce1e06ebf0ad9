#pragma once

namespace holms
{
class StageTimePeriod;
struct PeriodPointer;

/// What a period history asks for the period that follows one of its entries. The stage-time object
/// controller that owns the history answers it; the history only stores the answers.
class IStageTimePeriodGenerator
{
public:
    virtual ~IStageTimePeriodGenerator() = default;

    /// The period that continues from the pointed one, or the empty period (no spline) when nothing
    /// can follow it (an invalid pointer, an open end, a failed generation).
    virtual StageTimePeriod GenerateFollowingPeriod(const PeriodPointer& previousPeriodPointer) = 0;
};

}  // namespace holms
