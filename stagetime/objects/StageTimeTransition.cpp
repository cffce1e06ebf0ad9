#include "stagetime/objects/StageTimeTransition.h"

namespace holms
{
StageTimePeriod StageTimeTransition::GenerateInitialPeriod(StageTimeObjectController* controller)
{
    return StandingPeriodHere(controller);
}

StageTimePeriod StageTimeTransition::InternalGenerateNextPeriod(const PeriodPointer& /*previous*/,
                                                                StageTimeObjectController* /*controller*/)
{
    // The root-motion continuation only follows a locomotion direction's period, and the level has no
    // locomotion directions yet: every other case is the empty period.
    return StageTimePeriod();
}

}  // namespace holms
