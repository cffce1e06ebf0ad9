/*
 * Enters the concrete activation receivers in the type registry, under which content files can
 * then name them as components.
 */
#include "foundation/activation/FoundationActivationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "foundation/activation/ToggleRendererVisibility.h"

namespace holms
{
void RegisterFoundationActivationTypes()
{
    REGISTER_COMPONENT(ToggleRendererVisibility);
    REGISTER_COMPONENT(SimpleActivatedSceneObject);
}

}  // namespace holms
