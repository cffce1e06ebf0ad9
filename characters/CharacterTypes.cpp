/*
 * Enters the character components into the engine's type registry: first the two that sit directly
 * in this folder, then those of the sub-folders through their own registration functions, so one
 * call reaches these lists too.
 */
#include "characters/CharacterTypes.h"

#include "characters/CharacterSpawnMarker.h"
#include "characters/MirrorCharacterTransform.h"
#include "characters/animation/CharacterAnimationTypes.h"
#include "characters/footsteps/CharacterFootstepsTypes.h"
#include "characters/ghosts/CharacterGhostsTypes.h"
#include "characters/ik/CharacterIkTypes.h"
#include "characters/jumper/CharacterJumperTypes.h"
#include "characters/lighting/CharacterLightingTypes.h"
#include "characters/wisps/CharacterWispsTypes.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCharacterTypes()
{
    REGISTER_COMPONENT(CharacterSpawnMarker);
    REGISTER_COMPONENT(MirrorCharacterTransform);
    // A component of a sub-folder goes into that folder's own list, which keeps this function to
    // one call per folder.
    RegisterCharacterAnimationTypes();
    RegisterCharacterFootstepsTypes();
    RegisterCharacterGhostsTypes();
    RegisterCharacterIkTypes();
    RegisterCharacterJumperTypes();
    RegisterCharacterLightingTypes();
    RegisterCharacterWispsTypes();
}

}  // namespace holms
