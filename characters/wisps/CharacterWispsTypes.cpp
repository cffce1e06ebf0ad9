/*
 * Makes the wisp types known to the content type registry, WispSavedData as a data asset and the
 * others as components. A further type that content files name needs its own line here.
 */
#include "characters/wisps/CharacterWispsTypes.h"

#include "characters/wisps/WispCreator.h"
#include "characters/wisps/WispData.h"
#include "characters/wisps/WispLifetimeComponents.h"
#include "characters/wisps/WispPlaybackSphere.h"
#include "characters/wisps/WispPlayer.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCharacterWispsTypes()
{
    REGISTER_DATA_ASSET(WispSavedData);
    REGISTER_COMPONENT(WispPlaybackSphere);
    REGISTER_COMPONENT(WispPlayerRealTime);
    REGISTER_COMPONENT(WispPlayerSceneTime);
    REGISTER_COMPONENT(WispScaleOverLifetime);
    REGISTER_COMPONENT(WispSceneTimeTrails);
    REGISTER_COMPONENT(WispCreator);
}

}  // namespace holms
