/*
 * Puts eight component types into the engine's type registry in one unconditional pass, so it has
 * to run before content that names them is loaded.
 */
#include "stagetime/objects/StageTimeObjectsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/objects/EmptyStageTimeDirection.h"
#include "stagetime/objects/STOCManualTime.h"
#include "stagetime/objects/STOCManualTimePlayer.h"
#include "stagetime/objects/STOCManualTimePlayerLooped.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeLerpMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/objects/StageTimeTransition.h"

namespace holms
{
void RegisterStageTimeObjectsTypes()
{
    // Nothing here is discovered automatically: a new component type needs its own line in this
    // list and its header among the includes.
    REGISTER_COMPONENT(StageTimeObjectController);
    REGISTER_COMPONENT(EmptyStageTimeDirection);
    REGISTER_COMPONENT(StageTimeTransition);
    REGISTER_COMPONENT(StageTimeBlocker);
    REGISTER_COMPONENT(StageTimeLerpMarker);
    REGISTER_COMPONENT(STOCManualTime);
    REGISTER_COMPONENT(STOCManualTimePlayer);
    REGISTER_COMPONENT(STOCManualTimePlayerLooped);
}

}  // namespace holms
