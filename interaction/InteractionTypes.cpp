/*
 * Gathers the folder's registrations into one call, so that a caller need not know its
 * sub-folders. A new sub-folder needs its function included and called here, or this call will not
 * reach its types.
 */
#include "interaction/InteractionTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interaction/GameBlueprintsManager.h"
#include "interaction/beacons/InteractionBeaconsTypes.h"
#include "interaction/effects/InteractionEffectsTypes.h"
#include "interaction/elementals/InteractionElementalsTypes.h"
#include "interaction/interactives/InteractionInteractivesTypes.h"
#include "interaction/lantern/InteractionLanternTypes.h"
#include "interaction/lightphobic/InteractionLightphobicTypes.h"
#include "interaction/physics/InteractionPhysicsTypes.h"
#include "interaction/triggers/InteractionTriggersTypes.h"

namespace holms
{
void RegisterInteractionTypes()
{
    // The one type registered directly; the types of a sub-folder belong in that folder's own
    // function.
    REGISTER_DATA_ASSET(GameBlueprintsManager);
    RegisterInteractionBeaconsTypes();
    RegisterInteractionEffectsTypes();
    RegisterInteractionElementalsTypes();
    RegisterInteractionInteractivesTypes();
    RegisterInteractionLanternTypes();
    RegisterInteractionLightphobicTypes();
    RegisterInteractionPhysicsTypes();
    RegisterInteractionTriggersTypes();
}

}  // namespace holms
