/*
 * Enters the animation components into the engine's type registry, so that content files can name
 * them; RegisterCharacterTypes calls it as one step of the registration of all character types.
 */
#include "characters/animation/CharacterAnimationTypes.h"

#include "characters/animation/AnimateOdileCape.h"
#include "characters/animation/BigHairCheat.h"
#include "characters/animation/CharacterAnimator.h"
#include "characters/animation/CustomLocomotionDirection.h"
#include "characters/animation/ForceUpdateCharacterOnMovingSpline.h"
#include "characters/animation/LadderClimbHelper.h"
#include "characters/animation/LocomotionDirection.h"
#include "characters/animation/LocomotionTransition.h"
#include "engine/content/TypeRegistry.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
// Only components are listed. Helpers such as the real-time action slot are saved as fields of the
// animator that owns them and need no entry.
void RegisterCharacterAnimationTypes()
{
    REGISTER_COMPONENT(CharacterAnimator);
    REGISTER_COMPONENT(LocomotionDirection);
    REGISTER_COMPONENT(LocomotionTransition);
    REGISTER_COMPONENT(CustomLocomotionDirection);
    REGISTER_COMPONENT(LadderClimbHelper);
    REGISTER_COMPONENT(ForceUpdateCharacterOnMovingSpline);
    REGISTER_COMPONENT(AnimateOdileCape);
    REGISTER_COMPONENT(BigHairCheat);
}

}  // namespace holms
