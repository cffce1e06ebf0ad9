/*
 * Makes the outline settings and components known to the type registry; outline groups are plain
 * classes built in code and need no entry.
 */
#include "rendering/outline/RenderingOutlineTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/outline/HighlightInteractiveObject.h"
#include "rendering/outline/ObjectOutliner.h"
#include "rendering/outline/OutlineSettings.h"

namespace holms
{
void RegisterRenderingOutlineTypes()
{
    REGISTER_DATA_ASSET(OutlineSettings);
    REGISTER_COMPONENT(ObjectOutliner);
    // Adds no members to ObjectOutliner, but is a separate type to register.
    REGISTER_COMPONENT(InteractiveObjectOutline);
    REGISTER_COMPONENT(HighlightInteractiveObject);
}

}  // namespace holms
