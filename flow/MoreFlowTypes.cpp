/*
 * Registers flow components, data assets and a few engine UI types, and ties the messages sent by
 * animations to C++ methods. It also installs two start-up hooks, one for the global blueprints
 * and one for the end-of-game achievement. Everything happens in one plain function, which has to
 * run before content using these types or messages is loaded.
 */
#include "flow/FlowTypes.h"
#include "flow/FlowTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterMoreFlowTypes()
{
    REGISTER_COMPONENT(EndLevelFromAnimation);
    // The level-end animation's event, sent by a level's clip or state machine.
    engine::Messages::Register<EndLevelFromAnimation>("TriggerEndLevelFromAnimation",
                                                      &EndLevelFromAnimation::TriggerEndLevelFromAnimation);
    // The other animation events content sends: the constellation's pacing, the intro's menu frame and
    // the credits roll.
    engine::Messages::Register<AnimTrigger_AllowUnloadLevel>("AllowUnloadLevel",
                                                             &AnimTrigger_AllowUnloadLevel::AllowUnloadLevel);
    // The string is the key that content sends and must match it exactly. The C++ method may be
    // renamed freely as long as this string stays; changing the string would cut off the clips
    // that send it.
    engine::Messages::Register<AnimTrigger_AllowLoadNextLevel>(
        "AllowLoadNextLevel", &AnimTrigger_AllowLoadNextLevel::AllowLoadNextLevel);
    engine::Messages::Register<AnimTrigger_SnapshotExplode>("SnapshotExplode",
                                                            &AnimTrigger_SnapshotExplode::SnapshotExplode);
    // The receiver here is the constellation component itself, not one of the small AnimTrigger
    // types, so the clip must play where a HolmConstellation can receive the message.
    engine::Messages::Register<HolmConstellation>("SnapshotFadeIn", &HolmConstellation::SnapshotFadeIn);
    engine::Messages::Register<HolmStarOrbitingPair>("AllowConstellationCompletion",
                                                     &HolmStarOrbitingPair::AllowConstellationCompletion);
    engine::Messages::Register<IntroTriggerStartMenu>("TriggerStartMenu",
                                                      &IntroTriggerStartMenu::TriggerStartMenu);
    // One type may take several messages, each with its own registration: the roll's start and its
    // stopping arrive separately.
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
    // Data assets go through their own macro, because they are loaded as content and not attached
    // to a scene object as components are.
    REGISTER_DATA_ASSET(GlobalGameBlueprints);
    REGISTER_COMPONENT(GlobalsSceneControl);
    REGISTER_COMPONENT(LoadFirstScene);
    REGISTER_COMPONENT(DestroyOnSceneChange);
    // Only the function is handed over here; it runs once the first scene has loaded, not during
    // registration.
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
    // Registered without a platform condition, so the type is known on every platform.
    REGISTER_COMPONENT(AchievementsManagerMacDownloader);
    REGISTER_COMPONENT(UnlockAchievementOnActivated);
    REGISTER_COMPONENT(UnlockBlockRemovedAchievement);
    REGISTER_COMPONENT(UnlockHoldMomentAchievement);
    REGISTER_COMPONENT(UnlockViewMomentXTimesAchievement);
    REGISTER_COMPONENT(UnlockFinishGameAchievement);
    REGISTER_COMPONENT(UnlockLightLanternAchievement);
    REGISTER_COMPONENT(UnlockViewMomentXTimesWithLightAchievement);
    // A static call, separate from the component's registration above: the hook needs no instance
    // of the component in a scene.
    UnlockFinishGameAchievement::RegisterStartHook();
    // The UI stand-ins the loading scene is made of.
    REGISTER_COMPONENT(engine::CanvasGroup);
    REGISTER_COMPONENT(engine::Graphic);
    REGISTER_COMPONENT(engine::Slider);
    REGISTER_DATA_ASSET(engine::ShaderVariantCollection);
}

}  // namespace holms
