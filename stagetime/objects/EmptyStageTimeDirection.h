#pragma once

#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
/// A direction that only marks a place: the object keeps its speed through it up to its leave offset,
/// and control returns to the controller there.
class EmptyStageTimeDirection : public StageTimeDirection
{
public:
    StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller) override;
    StageTimePeriod InternalGenerateNextPeriod(const PeriodPointer& previous,
                                               StageTimeObjectController* controller) override;
};

}  // namespace holms
