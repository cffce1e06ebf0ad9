/*
 * Connects the level-flow classes to the content that names them. One function registers the
 * components and data assets, then binds message names to the member functions that handle them. A
 * type or message that content starts to use needs its own entry here.
 */
#include "flow/levels/FlowLevelsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/ActivateInAct.h"
#include "flow/levels/Credits.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/DisableInDemoMode.h"
#include "flow/levels/DisableStateMachineInAct.h"
#include "flow/levels/EnableSceneObjectInAct.h"
#include "flow/levels/EnableSceneObjectInActLimitedToHolm.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmIntroManager.h"
#include "flow/levels/LetterboxHelper.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/levels/Outro.h"
#include "flow/levels/PerrinSwapper.h"
#include "flow/levels/PlatformSettings.h"
#include "flow/levels/PlaygroundAnimatorToggle.h"
#include "flow/scenes/LoadLevelFromAnimation.h"

namespace holms
{
void RegisterFlowLevelsTypes()
{
    REGISTER_COMPONENT(PlatformSettings);
    REGISTER_COMPONENT(PerrinSwapper);
    REGISTER_COMPONENT(PlaygroundAnimatorToggle);
    REGISTER_COMPONENT(LetterboxHelper);
    REGISTER_COMPONENT(ActManager);
    REGISTER_COMPONENT(DisableInDemoMode);
    REGISTER_COMPONENT(ActivateInAct);
    REGISTER_COMPONENT(EnableSceneObjectInAct);
    // Registered separately from its base: `Fields` is a non-virtual template, so `holmId` is
    // visited only through the derived type.
    REGISTER_COMPONENT(EnableSceneObjectInActLimitedToHolm);
    REGISTER_COMPONENT(DisableStateMachineInAct);
    REGISTER_COMPONENT(Outro);
    REGISTER_COMPONENT(Credits);
    // `HolmData` and `DemoBuildData` derive from `DataAsset` rather than from a behaviour, hence
    // the different macro.
    REGISTER_DATA_ASSET(HolmData);
    REGISTER_DATA_ASSET(MemorySequenceData);
    REGISTER_DATA_ASSET(LevelSequenceList);
    REGISTER_DATA_ASSET(DemoBuildData);
    REGISTER_COMPONENT(HolmIntroManager);
    REGISTER_COMPONENT(EndLevelFromAnimation);
    // The level-end animation's event, sent by a level's clip or state machine.
    engine::Messages::Register<EndLevelFromAnimation>("TriggerEndLevelFromAnimation",
                                                      &EndLevelFromAnimation::TriggerEndLevelFromAnimation);
    // The string is what senders use and is independent of the method's name: renaming the method
    // leaves content working, while changing the string means changing the senders too.
    engine::Messages::Register<Credits>("CreditsStarted", &Credits::CreditsStarted);
    engine::Messages::Register<Credits>("CreditsStopping", &Credits::CreditsStopping);
}

}  // namespace holms
