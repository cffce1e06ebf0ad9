/*
 * Brings the registration of the stage-time types together in one call. The manager is registered
 * directly, then control passes through the sub-folders' own functions one after another. A new
 * sub-folder with types of its own needs both its include and its call added here.
 */
#include "stagetime/StageTimeTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/StageTimeAnimationTypes.h"
#include "stagetime/audio/StageTimeAudioTypes.h"
#include "stagetime/characters/StageTimeCharactersTypes.h"
#include "stagetime/clock/StageTimeClockTypes.h"
#include "stagetime/controllers/StageTimeControllersTypes.h"
#include "stagetime/effects/StageTimeEffectsTypes.h"
#include "stagetime/holds/StageTimeHoldsTypes.h"
#include "stagetime/objects/StageTimeObjectsTypes.h"
#include "stagetime/particles/StageTimeParticlesTypes.h"
#include "stagetime/paths/StageTimePathsTypes.h"
#include "stagetime/physics/StageTimePhysicsTypes.h"
#include "stagetime/tools/StageTimeToolsTypes.h"

namespace holms
{
void RegisterStageTimeTypes()
{
    // Only the manager is named here; a type that lives in a sub-folder belongs in that
    // sub-folder's function.
    REGISTER_COMPONENT(StageTimeManager);
    RegisterStageTimeAnimationTypes();
    RegisterStageTimeAudioTypes();
    RegisterStageTimeCharactersTypes();
    RegisterStageTimeClockTypes();
    RegisterStageTimeControllersTypes();
    RegisterStageTimeEffectsTypes();
    RegisterStageTimeHoldsTypes();
    RegisterStageTimeObjectsTypes();
    RegisterStageTimeParticlesTypes();
    RegisterStageTimePathsTypes();
    RegisterStageTimePhysicsTypes();
    RegisterStageTimeToolsTypes();
}

}  // namespace holms
