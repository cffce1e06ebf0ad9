/*
 * Adds the component types of this folder to the engine's type registry in one call, so that
 * content files can name them; a further component needs its own line here.
 */
#include "stagetime/tools/StageTimeToolsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/tools/DebugInputTextGUI.h"
#include "stagetime/tools/StageTimeTriggerVolume.h"
#include "stagetime/tools/SyncFudgersFromMarkers.h"
#include "stagetime/tools/TrailerInputManager.h"
#include "stagetime/tools/TrailerMusicControls.h"

namespace holms
{
void RegisterStageTimeToolsTypes()
{
    REGISTER_COMPONENT(DebugInputTextGUI);
    REGISTER_COMPONENT(TrailerInputManager);
    REGISTER_COMPONENT(SyncFudgersFromMarkers);
    REGISTER_COMPONENT(TrailerMusicControls);
    REGISTER_COMPONENT(StageTimeTriggerVolume);
}

}  // namespace holms
