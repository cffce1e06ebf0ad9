/*
 * Hands the components of this folder to the type registry, so that content files can refer to
 * them. A component must be listed here as well as defined before content can name it.
 */
#include "characters/ik/CharacterIkTypes.h"

#include "characters/ik/CharacterGroundingIKSplineBlend.h"
#include "characters/ik/HandHoldPositioner.h"
#include "characters/ik/HeadTargetIK.h"
#include "characters/ik/IKAnimationMapping.h"
#include "characters/ik/LookAtSplineControl.h"
#include "characters/ik/SplineLookatHelper.h"
#include "characters/ik/TandemHandHoldController.h"
#include "characters/ik/TandemHandHoldPositioner.h"
#include "characters/ik/TandemHandHoldZone.h"
#include "engine/content/TypeRegistry.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void RegisterCharacterIkTypes()
{
    REGISTER_COMPONENT(TandemHandHoldController);
    REGISTER_COMPONENT(TandemHandHoldPositioner);
    REGISTER_COMPONENT(TandemHandHoldZone);
    REGISTER_COMPONENT(HandHoldPositioner);
    REGISTER_COMPONENT(HeadTargetIK);
    REGISTER_COMPONENT(IKAnimationMapping);
    REGISTER_COMPONENT(CharacterGroundingIKSplineBlend);
    // Registered under its own type although it derives from SplineMarker, because it adds fields
    // of its own to the marker's.
    REGISTER_COMPONENT(LookAtSplineControl);
    REGISTER_COMPONENT(SplineLookatHelper);
}

}  // namespace holms
