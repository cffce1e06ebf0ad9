/*
 * Lists the spline lighting components for the content type registry in one function; the wisp
 * player's header comes along because the controls' header only forward-declares that class.
 */
#include "characters/lighting/CharacterLightingTypes.h"

#include "characters/lighting/SimpleSplineLightingControls.h"
#include "characters/lighting/SplineLightingControlPoint.h"
#include "characters/lighting/SplineLightingControls.h"
#include "characters/wisps/WispPlayer.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCharacterLightingTypes()
{
    REGISTER_COMPONENT(SplineLightingControlPoint);
    REGISTER_COMPONENT(SplineLightingControls);
    REGISTER_COMPONENT(SimpleSplineLightingControls);
}

}  // namespace holms
