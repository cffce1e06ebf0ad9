/*
 * Carries a controller's motion through a marked place as a single period that ends at the leave
 * offset.
 */
#include "stagetime/objects/EmptyStageTimeDirection.h"

namespace holms
{
StageTimePeriod EmptyStageTimeDirection::GenerateInitialPeriod(StageTimeObjectController* controller)
{
    return StandingPeriodHere(controller);
}

StageTimePeriod EmptyStageTimeDirection::InternalGenerateNextPeriod(const PeriodPointer& previous,
                                                                    StageTimeObjectController* /*controller*/)
{
    StageTimePeriod period = previous.InitNextPeriod();
    if (!period.spline)
        return StageTimePeriod();
    period.final.offset = leaveOffset();
    period.final.time = period.initial.time + period.CalculateDuration();
    // Clearing the tag hands control back: a direction goes on generating only while its periods
    // carry it.
    period.direction.Reset();
    return period;
}

}  // namespace holms
