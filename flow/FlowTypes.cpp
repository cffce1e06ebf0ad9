#include "flow/FlowTypes.h"

#include "camera/CameraShotData.h"
#include "camera/SmoothSplineFollowOffset.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/StartupHooks.h"
#include "engine/fsm/FsmTypes.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "flow/AchievementsManager.h"
#include "flow/AchievementsManagerMacDownloader.h"
#include "flow/ActManager.h"
#include "flow/ActivateInAct.h"
#include "flow/AnimTriggers.h"
#include "flow/BigOldListOfSceneRefrences.h"
#include "flow/ConstellationLineData.h"
#include "flow/ConstellationStarAnimator.h"
#include "flow/ConstellationStarLines.h"
#include "flow/Credits.h"
#include "flow/DemoBuildData.h"
#include "flow/DemoSpreadOnSpline.h"
#include "flow/DestroyOnSceneChange.h"
#include "flow/DisableInDemoMode.h"
#include "flow/DisableInSnapshot.h"
#include "flow/DisableStateMachineInAct.h"
#include "flow/EnableSceneObjectInAct.h"
#include "flow/EnableSceneObjectInActLimitedToHolm.h"
#include "flow/EndLevelFromAnimation.h"
#include "flow/FinaleSnapshotStateControl.h"
#include "flow/GameLevelsInputController.h"
#include "flow/GameLevelsManager.h"
#include "flow/GameLevelsMapTouchInputController.h"
#include "flow/GameLoadingScreen.h"
#include "flow/GameStartMenu.h"
#include "flow/GameStateManager.h"
#include "flow/GlobalGameBlueprints.h"
#include "flow/GlobalGameSettings.h"
#include "flow/GlobalsSceneControl.h"
#include "flow/HolmConstellation.h"
#include "flow/HolmConstellationMirror.h"
#include "flow/HolmConstellationPositionManager.h"
#include "flow/HolmData.h"
#include "flow/HolmIntroManager.h"
#include "flow/HolmReferenceObject.h"
#include "flow/HolmStarClusterGroup.h"
#include "flow/HolmStarOrbitingPair.h"
#include "flow/HolmTouchInput.h"
#include "flow/IntroSceneAnimationControl.h"
#include "flow/IntroStartMenu.h"
#include "flow/IntroTriggerStartMenu.h"
#include "flow/KeepAssetBundlesLoaded.h"
#include "flow/LevelSelectHolmCanvas.h"
#include "flow/LevelSequenceList.h"
#include "flow/LoadFirstScene.h"
#include "flow/LoadHolmButton.h"
#include "flow/LoadLevelFromAnimation.h"
#include "flow/LoadResources.h"
#include "flow/LoadToHolm.h"
#include "flow/LoadToOverworldMap.h"
#include "flow/LoadToScene.h"
#include "flow/MapBoatPathRenderer.h"
#include "flow/MapGameLevelAnimator.h"
#include "flow/MapHolmSelectionCaret.h"
#include "flow/MapLevelFogMask.h"
#include "flow/MapStateController.h"
#include "flow/MemoryCluster.h"
#include "flow/MemorySequenceData.h"
#include "flow/MenuHolmObject.h"
#include "flow/OrbitingStar.h"
#include "flow/Outro.h"
#include "flow/SceneManagerOrganiser.h"
#include "flow/SequenceNavigation.h"
#include "flow/SkyRotationFromSplineDistance.h"
#include "flow/SnapshotHelper.h"
#include "flow/SnapshotInteractiveObject.h"
#include "flow/TriggerAnimationOnSnapshotResolve.h"
#include "flow/UnlockAchievementOnActivated.h"
#include "flow/UnlockBlockRemovedAchievement.h"
#include "flow/UnlockFinishGameAchievement.h"
#include "flow/UnlockHoldMomentAchievement.h"
#include "flow/UnlockLightLanternAchievement.h"
#include "flow/UnlockViewMomentXTimesAchievement.h"
#include "flow/UnlockViewMomentXTimesWithLightAchievement.h"
#include "flow/fsm/FlowFsmTypes.h"
#include "interaction/SelectableInteractiveObject.h"
#include "splines/LineRendererSpline.h"
#include "splines/SplineObject.h"
#include "ui/PressAndHoldButton.h"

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
    REGISTER_COMPONENT(EndLevelFromAnimation);
    // The level-end animation's event, sent by a level's clip or state machine.
    engine::Messages::Register<EndLevelFromAnimation>("TriggerEndLevelFromAnimation",
                                                      &EndLevelFromAnimation::TriggerEndLevelFromAnimation);
    // The other animation events content sends: the constellation's pacing, the intro's menu frame and
    // the credits roll.
    engine::Messages::Register<AnimTrigger_AllowUnloadLevel>("AllowUnloadLevel",
                                                             &AnimTrigger_AllowUnloadLevel::AllowUnloadLevel);
    engine::Messages::Register<AnimTrigger_AllowLoadNextLevel>(
        "AllowLoadNextLevel", &AnimTrigger_AllowLoadNextLevel::AllowLoadNextLevel);
    engine::Messages::Register<AnimTrigger_SnapshotExplode>("SnapshotExplode",
                                                            &AnimTrigger_SnapshotExplode::SnapshotExplode);
    engine::Messages::Register<HolmConstellation>("SnapshotFadeIn", &HolmConstellation::SnapshotFadeIn);
    engine::Messages::Register<HolmStarOrbitingPair>("AllowConstellationCompletion",
                                                     &HolmStarOrbitingPair::AllowConstellationCompletion);
    engine::Messages::Register<IntroTriggerStartMenu>("TriggerStartMenu",
                                                      &IntroTriggerStartMenu::TriggerStartMenu);
    engine::Messages::Register<Credits>("CreditsStarted", &Credits::CreditsStarted);
    engine::Messages::Register<Credits>("CreditsStopping", &Credits::CreditsStopping);
    engine::Messages::Register<LoadLevelFromAnimation>("DoLoadLevelFromAnimation",
                                                       &LoadLevelFromAnimation::DoLoadLevelFromAnimation);
    REGISTER_COMPONENT(AnimTrigger_AllowUnloadLevel);
    REGISTER_COMPONENT(AnimTrigger_AllowLoadNextLevel);
    REGISTER_COMPONENT(AnimTrigger_SnapshotExplode);
    REGISTER_COMPONENT(AnimTrigger_ConstellationClouds);
    REGISTER_COMPONENT(SnapshotHelper);
    REGISTER_COMPONENT(SnapshotInteractiveObject);
    REGISTER_COMPONENT(TriggerAnimationOnSnapshotResolve);
    REGISTER_DATA_ASSET(GlobalGameBlueprints);
    REGISTER_COMPONENT(GlobalsSceneControl);
    REGISTER_COMPONENT(LoadFirstScene);
    REGISTER_COMPONENT(DestroyOnSceneChange);
    engine::StartupHooks::AddAfterFirstSceneLoad("GlobalGameBlueprints",
                                                 &GlobalGameBlueprints::CreateBlueprintsOnLoad);
    // The constellation between the levels of a memory.
    REGISTER_COMPONENT(HolmConstellation);
    REGISTER_COMPONENT(OrbitingStar);
    REGISTER_COMPONENT(HolmStarOrbitingPair);
    REGISTER_COMPONENT(HolmStarClusterGroup);
    REGISTER_COMPONENT(HolmConstellationPositionManager);
    REGISTER_COMPONENT(HolmConstellationMirror);
    REGISTER_DATA_ASSET(ConstellationLineData);
    REGISTER_COMPONENT(ConstellationStarAnimator);
    REGISTER_COMPONENT(ConstellationStarLines);
    // Achievements, and the start-up hook that watches for the end of the game.
    REGISTER_COMPONENT(AchievementsManager);
    REGISTER_COMPONENT(AchievementsManagerMacDownloader);
    REGISTER_COMPONENT(UnlockAchievementOnActivated);
    REGISTER_COMPONENT(UnlockBlockRemovedAchievement);
    REGISTER_COMPONENT(UnlockHoldMomentAchievement);
    REGISTER_COMPONENT(UnlockViewMomentXTimesAchievement);
    REGISTER_COMPONENT(UnlockFinishGameAchievement);
    REGISTER_COMPONENT(UnlockLightLanternAchievement);
    REGISTER_COMPONENT(UnlockViewMomentXTimesWithLightAchievement);
    UnlockFinishGameAchievement::RegisterStartHook();
    // The UI stand-ins the loading scene is made of.
    REGISTER_COMPONENT(engine::CanvasGroup);
    REGISTER_COMPONENT(engine::Graphic);
    REGISTER_COMPONENT(engine::Slider);
    REGISTER_DATA_ASSET(engine::ShaderVariantCollection);
}

}  // namespace holms
