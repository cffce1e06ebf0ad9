/*
 * Registers the stencil renderer, target and blocker components with the type registry, so that
 * content files can name them and have them created.
 */
#include "rendering/stencil/RenderingStencilTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/stencil/StencilBlocker.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "rendering/stencil/StencilTarget.h"

namespace holms
{
void RegisterRenderingStencilTypes()
{
    REGISTER_COMPONENT(StencilSystem::StencilSystemRenderer);
    REGISTER_COMPONENT(StencilSystem::StencilTarget);
    REGISTER_COMPONENT(StencilSystem::StencilBlocker);
}

}  // namespace holms
