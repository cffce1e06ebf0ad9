/*
 * Makes the elemental types known to the type registry, in one function that has to run before
 * content naming any of them is loaded.
 */
#include "interaction/elementals/InteractionElementalsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/ElementalHoverZone.h"
#include "interaction/elementals/ElementalManager.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/elementals/MiniLightFlower.h"
#include "interaction/elementals/MiniLightFlowers.h"
#include "interaction/elementals/SimpleWander.h"
#include "interaction/elementals/StarLightGlob.h"

namespace holms
{
void RegisterInteractionElementalsTypes()
{
    // A new component of this folder that content files are to name needs its own line in this
    // list.
    REGISTER_COMPONENT(Elemental);
    REGISTER_COMPONENT(ElementalContainer);
    REGISTER_COMPONENT(StarLightGlob);
    REGISTER_COMPONENT(ElementalHoverZone);
    // The manager is a shared data asset, not a behaviour on a scene object, hence the different
    // macro.
    REGISTER_DATA_ASSET(ElementalManager);
    REGISTER_COMPONENT(InteractiveFlower);
    REGISTER_COMPONENT(InteractiveVacuum);
    REGISTER_COMPONENT(MiniLightFlower);
    REGISTER_COMPONENT(MiniLightFlowers);
    REGISTER_COMPONENT(SimpleWander);
}

}  // namespace holms
