/*
 * Hands the component classes of the holds to the type registry in a single call.
 */
#include "stagetime/holds/StageTimeHoldsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/holds/EnableBehaviourBetweenTimes.h"
#include "stagetime/holds/SpecialSyncMarker.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/holds/StageTimeHoldSyncronisation.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/holds/StartAnimationFromSyncMarker.h"
#include "stagetime/holds/StartObjectsFromSyncMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
// A new component that content names needs its own line here. StageTimeHoldSyncPoint has none
// because it is a plain value, visited through the Fields of the component that owns it.
void RegisterStageTimeHoldsTypes()
{
    REGISTER_COMPONENT(StageTimeHold);
    REGISTER_COMPONENT(StageTimeSyncMarker);
    REGISTER_COMPONENT(StageTimeHoldSyncronisation);
    REGISTER_COMPONENT(StartAnimationFromSyncMarker);
    REGISTER_COMPONENT(StartObjectsFromSyncMarker);
    REGISTER_COMPONENT(SpecialSyncMarker);
    REGISTER_COMPONENT(EnableBehaviourBetweenTimes);
}

}  // namespace holms
