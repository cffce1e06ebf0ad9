#include "rendering/RenderingTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/ResolutionManager.h"

namespace holms
{
void RegisterRenderingTypes()
{
    REGISTER_COMPONENT(ResolutionManager);
}

}  // namespace holms
