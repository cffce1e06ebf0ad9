#include "app/GameTypes.h"

#include "audio/AudioTypes.h"
#include "camera/CameraTypes.h"
#include "characters/CharacterTypes.h"
#include "engine/content/EngineTypes.h"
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
    // The engine's own types first, then one call per game folder, bottom layer first.
    engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterPlatformTypes();
    RegisterInputTypes();
    RegisterSplineTypes();
    RegisterStageTimeTypes();
    RegisterRenderingTypes();
    RegisterCharacterTypes();
    RegisterInteractionTypes();
    RegisterCameraTypes();
    RegisterUITypes();
    RegisterFlowTypes();
    RegisterAudioTypes();
}

}  // namespace holms::app
