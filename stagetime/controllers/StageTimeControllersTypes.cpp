/*
 * Registers the components of this folder under their class names, while the StageTimeController_*
 * classes, which take their settings through constructors, are not on the list.
 */
#include "stagetime/controllers/StageTimeControllersTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/controllers/ChangeInputSpeedMultiplier.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/SceneStageTimeController.h"
#include "stagetime/controllers/SnapshotInputManager.h"
#include "stagetime/controllers/SplineSlowMotionControl.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"

namespace holms
{
void RegisterStageTimeControllersTypes()
{
    // A further component that content is to name needs an entry here and its header included
    // above.
    REGISTER_COMPONENT(HolmInputManager);
    REGISTER_COMPONENT(SnapshotInputManager);
    REGISTER_COMPONENT(StageTimeSpeedControl);
    REGISTER_COMPONENT(SceneStageTimeController);
    REGISTER_COMPONENT(SplineSlowMotionControl);
    REGISTER_COMPONENT(ChangeInputSpeedMultiplier);
}

}  // namespace holms
