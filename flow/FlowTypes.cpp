#include "flow/FlowTypes.h"
#include "flow/FlowTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterFlowTypes()
{
    // The level logic of every scene runs on the state machines.
    engine::RegisterFsmTypes();
    RegisterFlowFsmTypes();
    REGISTER_COMPONENT(ActManager);
    REGISTER_COMPONENT(GameStateManager);
    REGISTER_DATA_ASSET(GlobalGameSettings);
    REGISTER_COMPONENT(DisableInDemoMode);
    REGISTER_COMPONENT(ActivateInAct);
    REGISTER_COMPONENT(EnableSceneObjectInAct);
    REGISTER_COMPONENT(EnableSceneObjectInActLimitedToHolm);
    REGISTER_COMPONENT(DisableInSnapshot);
    REGISTER_COMPONENT(FinaleSnapshotStateControl);
    REGISTER_COMPONENT(DisableStateMachineInAct);
    REGISTER_COMPONENT(IntroSceneAnimationControl);
    REGISTER_COMPONENT(Outro);
    REGISTER_COMPONENT(IntroStartMenu);
    REGISTER_COMPONENT(IntroTriggerStartMenu);
    REGISTER_COMPONENT(GameStartMenu);
    REGISTER_COMPONENT(Credits);
    REGISTER_COMPONENT(MenuHolmObject);
    REGISTER_COMPONENT(KeepAssetBundlesLoaded);
    REGISTER_COMPONENT(LoadResources);
    REGISTER_COMPONENT(BigOldListOfSceneRefrences);
    REGISTER_DATA_ASSET(HolmData);
    REGISTER_DATA_ASSET(MemorySequenceData);
    REGISTER_DATA_ASSET(LevelSequenceList);
    REGISTER_DATA_ASSET(DemoBuildData);
    REGISTER_COMPONENT(GameLoadingScreen);
    REGISTER_COMPONENT(LoadToHolm);
    REGISTER_COMPONENT(LoadToOverworldMap);
    REGISTER_COMPONENT(GameLevelsInputController);
    REGISTER_COMPONENT(GameLevelsManager);
    REGISTER_COMPONENT(GameLevelsMapTouchInputController);
    REGISTER_COMPONENT(HolmReferenceObject);
    REGISTER_COMPONENT(HolmTouchInput);
    REGISTER_COMPONENT(LevelSelectHolmCanvas);
    REGISTER_COMPONENT(MapBoatPathRenderer);
    REGISTER_COMPONENT(DemoSpreadOnSpline);
    REGISTER_COMPONENT(MapGameLevelAnimator);
    REGISTER_COMPONENT(MapGameLevelAnimatorSnapshot);
    // The end of a snapshot marker's resolve animation, sent by its animator's state event.
    engine::Messages::Register<MapGameLevelAnimatorSnapshot>(
        "FinishedSnapshotResolve", &MapGameLevelAnimatorSnapshot::FinishedSnapshotResolve);
    // Animators and their controllers, which the map's markers and boat play.
    REGISTER_COMPONENT(engine::Animator);
    REGISTER_DATA_ASSET(engine::AnimatorControllerAsset);
    REGISTER_COMPONENT(MapHolmSelectionCaret);
    REGISTER_COMPONENT(MapStateController);
    REGISTER_COMPONENT(MemoryCluster);
    REGISTER_COMPONENT(SequenceNavigation);
    REGISTER_COMPONENT(MapLevelFogMask);
    REGISTER_COMPONENT(MapLevelFogMaskController);
    REGISTER_COMPONENT(MemoryFogger);
    REGISTER_COMPONENT(SkyRotationFromSplineDistance);
    REGISTER_COMPONENT(LoadToScene);
    REGISTER_COMPONENT(LoadHolmButton);
    REGISTER_COMPONENT(LoadLevelFromAnimation);
    REGISTER_COMPONENT(SceneManagerOrganiser);
    REGISTER_COMPONENT(HolmIntroManager);
    RegisterMoreFlowTypes();
}

}  // namespace holms
