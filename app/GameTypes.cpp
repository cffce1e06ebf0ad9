#include "app/GameTypes.h"

#include "audio/AudioTypes.h"
#include "camera/CameraTypes.h"
#include "characters/CharacterTypes.h"
#include "flow/FlowTypes.h"
#include "foundation/FoundationTypes.h"
#include "input/InputTypes.h"
#include "interaction/InteractionTypes.h"
#include "platform/PlatformTypes.h"
#include "rendering/RenderingTypes.h"
#include "splines/SplineTypes.h"
#include "stagetime/StageTimeTypes.h"
#include "ui/UITypes.h"

namespace holms::app
{
void RegisterGameTypes()
{
    // One call per game folder, added as the folders come.
    RegisterFoundationTypes();
    RegisterSplineTypes();
    RegisterCharacterTypes();
    RegisterStageTimeTypes();
    RegisterRenderingTypes();
    RegisterUITypes();
    RegisterInputTypes();
    RegisterCameraTypes();
    RegisterInteractionTypes();
    RegisterFlowTypes();
    RegisterPlatformTypes();
    RegisterAudioTypes();
}

}  // namespace holms::app
