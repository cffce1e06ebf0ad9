/*
 * Makes the scene-flow components and the blueprint data asset known to the engine, so that
 * content files can name them. The same call binds one message name to a method and adds one
 * start-up hook, so it has to run before content that relies on any of these is loaded.
 */
#include "flow/scenes/FlowScenesTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/StartupHooks.h"
#include "flow/scenes/BigOldListOfSceneRefrences.h"
#include "flow/scenes/BootAudio.h"
#include "flow/scenes/DestroyOnSceneChange.h"
#include "flow/scenes/FadeCanvasOnLevelLoad.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/GlobalGameBlueprints.h"
#include "flow/scenes/GlobalsSceneControl.h"
#include "flow/scenes/KeepAssetBundlesLoaded.h"
#include "flow/scenes/LoadFirstScene.h"
#include "flow/scenes/LoadHolmButton.h"
#include "flow/scenes/LoadLevelFromAnimation.h"
#include "flow/scenes/LoadResources.h"
#include "flow/scenes/LoadToHolm.h"
#include "flow/scenes/LoadToOverworldMap.h"
#include "flow/scenes/LoadToScene.h"
#include "flow/scenes/SceneManagerOrganiser.h"

namespace holms
{
void RegisterFlowScenesTypes()
{
    REGISTER_COMPONENT(FadeCanvasOnLevelLoad);
    REGISTER_COMPONENT(KeepAssetBundlesLoaded);
    REGISTER_COMPONENT(LoadResources);
    REGISTER_COMPONENT(BigOldListOfSceneRefrences);
    REGISTER_COMPONENT(GameLoadingScreen);
    REGISTER_COMPONENT(LoadToHolm);
    REGISTER_COMPONENT(LoadToOverworldMap);
    REGISTER_COMPONENT(LoadToScene);
    REGISTER_COMPONENT(LoadHolmButton);
    REGISTER_COMPONENT(LoadLevelFromAnimation);
    REGISTER_COMPONENT(SceneManagerOrganiser);
    // Messages are found by this text, so it must stay equal to the name the content sends, even
    // if the method is renamed.
    engine::Messages::Register<LoadLevelFromAnimation>("DoLoadLevelFromAnimation",
                                                       &LoadLevelFromAnimation::DoLoadLevelFromAnimation);
    // A data asset rather than a component, hence the other macro.
    REGISTER_DATA_ASSET(GlobalGameBlueprints);
    REGISTER_COMPONENT(GlobalsSceneControl);
    REGISTER_COMPONENT(LoadFirstScene);
    REGISTER_COMPONENT(DestroyOnSceneChange);
    // This only queues the call; the blueprints are created after the first scene has loaded, not
    // during registration.
    engine::StartupHooks::AddAfterFirstSceneLoad("GlobalGameBlueprints",
                                                 &GlobalGameBlueprints::CreateBlueprintsOnLoad);
    REGISTER_COMPONENT(BootAudio);
}

}  // namespace holms
