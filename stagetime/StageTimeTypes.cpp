#include "stagetime/StageTimeTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/DisableBeforeStartTime.h"
#include "stagetime/SceneStageTimeController.h"
#include "stagetime/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/StageTimeSpeedControl.h"
#include "stagetime/TrailerInputManager.h"

namespace holms
{
void RegisterStageTimeTypes()
{
    REGISTER_COMPONENT(DisableBeforeStartTime);
    REGISTER_COMPONENT(StageTimeManager);
    REGISTER_COMPONENT(StageTimeBlockers);
    REGISTER_COMPONENT(StageTimeSpeedControl);
    REGISTER_COMPONENT(SceneStageTimeController);
    REGISTER_COMPONENT(TrailerInputManager);
}

}  // namespace holms
