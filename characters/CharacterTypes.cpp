#include "characters/CharacterTypes.h"

#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterData.h"
#include "characters/CharacterSpawnMarker.h"
#include "characters/CustomLocomotionDirection.h"
#include "characters/FootstepPlayer.h"
#include "characters/JumperData.h"
#include "characters/LocomotionDirection.h"
#include "characters/LocomotionTransition.h"
#include "engine/content/TypeRegistry.h"
#include "stagetime/StageTimeObjectController.h"

namespace holms
{
void RegisterCharacterTypes()
{
    REGISTER_DATA_ASSET(CharacterData);
    REGISTER_DATA_ASSET(JumperData);
    REGISTER_COMPONENT(Character);
    REGISTER_COMPONENT(CharacterAnimator);
    REGISTER_COMPONENT(CharacterSpawnMarker);
    REGISTER_COMPONENT(FootstepPlayer);
    REGISTER_COMPONENT(LocomotionDirection);
    REGISTER_COMPONENT(LocomotionTransition);
    REGISTER_COMPONENT(CustomLocomotionDirection);
}

}  // namespace holms
