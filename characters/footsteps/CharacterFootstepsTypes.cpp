#include "characters/footsteps/CharacterFootstepsTypes.h"

#include "characters/footsteps/FootstepPlayer.h"
#include "characters/footsteps/PlayFootstep.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/physics/Physics.h"

namespace holms
{
void RegisterCharacterFootstepsTypes()
{
    REGISTER_COMPONENT(FootstepPlayer);
    REGISTER_COMPONENT(PlayFootstep);
    // The walk clips' animation events, the foot's index as their parameter.
    engine::Messages::Register<PlayFootstep>("OnFootstep", &PlayFootstep::OnFootstep);
    // Footsteps probe this layer; scene objects name it by number.
    engine::LayerMask::SetLayerName(FootstepPlayer::kWalkableLayer, FootstepPlayer::kWalkableLayerName);
}

}  // namespace holms
