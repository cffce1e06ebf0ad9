#include "app/GameTypes.h"

#include <string_view>

#include "audio/AudioTypes.h"
#include "camera/CameraTypes.h"
#include "characters/CharacterTypes.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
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
    // The engine's own types first, then one call per game folder, bottom layer first. Each type records
    // the folder that registered it, for the tools that say where a type belongs.
    const auto inFolder = [](std::string_view folder, void (*registerTypes)())
    {
        engine::RegistrationFolder registering(folder);
        registerTypes();
    };
    inFolder("engine", &engine::RegisterEngineTypes);
    inFolder("foundation", &RegisterFoundationTypes);
    inFolder("platform", &RegisterPlatformTypes);
    inFolder("input", &RegisterInputTypes);
    inFolder("splines", &RegisterSplineTypes);
    inFolder("stagetime", &RegisterStageTimeTypes);
    inFolder("rendering", &RegisterRenderingTypes);
    inFolder("characters", &RegisterCharacterTypes);
    inFolder("interaction", &RegisterInteractionTypes);
    inFolder("camera", &RegisterCameraTypes);
    inFolder("ui", &RegisterUITypes);
    inFolder("flow", &RegisterFlowTypes);
    inFolder("audio", &RegisterAudioTypes);
}

}  // namespace holms::app
