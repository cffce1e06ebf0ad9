#include "stagetime/StageTimeTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/DisableBeforeStartTime.h"
#include "stagetime/EmptyStageTimeDirection.h"
#include "stagetime/ManualAnimation.h"
#include "stagetime/SceneStageTimeController.h"
#include "stagetime/StageTimeBlocker.h"
#include "stagetime/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/StageTimeObjectController.h"
#include "stagetime/StageTimeSpeedControl.h"
#include "stagetime/StageTimeTransition.h"
#include "stagetime/TrailerInputManager.h"

namespace holms
{
void RegisterStageTimeTypes()
{
    REGISTER_COMPONENT(DisableBeforeStartTime);
    REGISTER_COMPONENT(ManualAnimation);
    REGISTER_COMPONENT(StageTimeManager);
    REGISTER_COMPONENT(StageTimeBlockers);
    REGISTER_COMPONENT(StageTimeSpeedControl);
    REGISTER_COMPONENT(SceneStageTimeController);
    REGISTER_COMPONENT(TrailerInputManager);
    REGISTER_COMPONENT(StageTimeObjectController);
    REGISTER_COMPONENT(EmptyStageTimeDirection);
    REGISTER_COMPONENT(StageTimeTransition);
    REGISTER_COMPONENT(StageTimeBlocker);
}

}  // namespace holms
