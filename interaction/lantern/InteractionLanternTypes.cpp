/*
 * Makes the lantern components known to the engine, so that content can create them by type name
 * and call some of their methods by message name. It holds no state; the function has to run
 * before content that uses these names is loaded.
 */
#include "interaction/lantern/InteractionLanternTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "interaction/lantern/HideLanternOnHiddenJumper.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lantern/LanternHolder.h"
#include "interaction/lantern/LanternHolderAnimator.h"
#include "interaction/lantern/LanternTriggers.h"
#include "interaction/lantern/LightLanternFromAnimation.h"
#include "interaction/lantern/SnapLanternToNewHolder.h"
#include "interaction/lantern/TransferLightToLanternFromAnimation.h"

namespace holms
{
void RegisterInteractionLanternTypes()
{
    // A component of this folder that content names needs an entry in this list.
    REGISTER_COMPONENT(HideLanternOnHiddenJumper);
    REGISTER_COMPONENT(TriggerLighter);
    REGISTER_COMPONENT(TriggerExtinguisher);
    REGISTER_COMPONENT(Lantern);
    REGISTER_COMPONENT(LanternHolder);
    REGISTER_COMPONENT(LanternController);
    REGISTER_COMPONENT(LanternHolderAnimator);
    REGISTER_COMPONENT(InteractiveLanternSafeHouse);
    REGISTER_COMPONENT(SnapLanternToNewHolder);
    REGISTER_COMPONENT(LightLanternFromAnimation);
    REGISTER_COMPONENT(TransferLightToLanternFromAnimation);
    // What animation events and scene state machines call by name.
    engine::Messages::Register<LightLanternFromAnimation>("LightLantern",
                                                          &LightLanternFromAnimation::LightLantern);
    // The message names are plain strings, separate from the C++ method names: renaming a method
    // is free, while changing a string breaks the content that calls it. `LightLantern` is
    // registered for two component types, each with its own method.
    engine::Messages::Register<TransferLightToLanternFromAnimation>(
        "SpawnLight", &TransferLightToLanternFromAnimation::SpawnLight);
    engine::Messages::Register<TransferLightToLanternFromAnimation>(
        "LightLantern", &TransferLightToLanternFromAnimation::LightLantern);
}

}  // namespace holms
