/*
 * Enters the constellation components in the engine's type registry and binds message names to
 * some of their methods. A message name is the string an animation event carries, and each binding
 * here pairs it with one component type and one member function. The function keeps no state of
 * its own; it passes on types, names and member pointers.
 */
#include "flow/constellation/FlowConstellationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "flow/constellation/AnimTriggers.h"
#include "flow/constellation/ApplyPostProcessingEffect.h"
#include "flow/constellation/ConstellationStarAnimator.h"
#include "flow/constellation/ConstellationStarLines.h"
#include "flow/constellation/DisableInSnapshot.h"
#include "flow/constellation/FinaleSnapshotStateControl.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/constellation/HolmConstellationMirror.h"
#include "flow/constellation/HolmConstellationPositionManager.h"
#include "flow/constellation/HolmStarClusterGroup.h"
#include "flow/constellation/HolmStarOrbitingPair.h"
#include "flow/constellation/OrbitingStar.h"
#include "flow/constellation/SnapshotHelper.h"
#include "flow/constellation/SnapshotInteractiveObject.h"
#include "flow/constellation/TriggerAnimationOnSnapshotResolve.h"
#include "ui/widgets/PressAndHoldButton.h"

namespace holms
{
void RegisterFlowConstellationTypes()
{
    // No message name is bound to these three here; they work from their own start, update and
    // event handlers.
    REGISTER_COMPONENT(ApplyPostProcessingEffect);
    REGISTER_COMPONENT(DisableInSnapshot);
    REGISTER_COMPONENT(FinaleSnapshotStateControl);
    // The animation events of the constellation's pacing.
    engine::Messages::Register<AnimTrigger_AllowUnloadLevel>("AllowUnloadLevel",
                                                             &AnimTrigger_AllowUnloadLevel::AllowUnloadLevel);
    // The message names match the method names but are plain strings: when a method is renamed,
    // the string must stay as it is for animations that already use it.
    engine::Messages::Register<AnimTrigger_AllowLoadNextLevel>(
        "AllowLoadNextLevel", &AnimTrigger_AllowLoadNextLevel::AllowLoadNextLevel);
    engine::Messages::Register<AnimTrigger_SnapshotExplode>("SnapshotExplode",
                                                            &AnimTrigger_SnapshotExplode::SnapshotExplode);
    // The three cloud messages share one component type and differ by method, so a single
    // component can answer all of them.
    engine::Messages::Register<AnimTrigger_ConstellationClouds>(
        "DissipateClouds", &AnimTrigger_ConstellationClouds::DissipateClouds);
    engine::Messages::Register<AnimTrigger_ConstellationClouds>(
        "QuickDissipateClouds", &AnimTrigger_ConstellationClouds::QuickDissipateClouds);
    engine::Messages::Register<AnimTrigger_ConstellationClouds>(
        "RespawnClouds", &AnimTrigger_ConstellationClouds::RespawnClouds);
    // This message and the next are bound to the constellation and the orbiting pair themselves,
    // with no relay component between the event and the method.
    engine::Messages::Register<HolmConstellation>("SnapshotFadeIn", &HolmConstellation::SnapshotFadeIn);
    engine::Messages::Register<HolmStarOrbitingPair>("AllowConstellationCompletion",
                                                     &HolmStarOrbitingPair::AllowConstellationCompletion);
    // Binding a message and registering a component are separate steps, and the four relay types
    // go through both.
    REGISTER_COMPONENT(AnimTrigger_AllowUnloadLevel);
    REGISTER_COMPONENT(AnimTrigger_AllowLoadNextLevel);
    REGISTER_COMPONENT(AnimTrigger_SnapshotExplode);
    REGISTER_COMPONENT(AnimTrigger_ConstellationClouds);
    REGISTER_COMPONENT(SnapshotHelper);
    REGISTER_COMPONENT(SnapshotInteractiveObject);
    REGISTER_COMPONENT(TriggerAnimationOnSnapshotResolve);
    // The constellation between the levels of a memory.
    REGISTER_COMPONENT(HolmConstellation);
    REGISTER_COMPONENT(OrbitingStar);
    REGISTER_COMPONENT(HolmStarOrbitingPair);
    REGISTER_COMPONENT(HolmStarClusterGroup);
    REGISTER_COMPONENT(HolmConstellationPositionManager);
    REGISTER_COMPONENT(HolmConstellationMirror);
    REGISTER_COMPONENT(ConstellationStarAnimator);
    REGISTER_COMPONENT(ConstellationStarLines);
}

}  // namespace holms
