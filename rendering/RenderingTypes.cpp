#include "rendering/RenderingTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "rendering/PropertyBlockController.h"
#include "rendering/RendererChildMaterialProperties.h"
#include "rendering/RendererMaterialProperties.h"
#include "rendering/RendererMaterialPropertyData.h"
#include "rendering/ResolutionManager.h"
#include "rendering/ResolutionScale.h"
#include "rendering/VertexPaintColourGroup.h"

namespace holms
{
void RegisterRenderingTypes()
{
    REGISTER_COMPONENT(ResolutionManager);
    REGISTER_COMPONENT(engine::MeshRenderer);
    REGISTER_COMPONENT(RendererMaterialProperties);
    REGISTER_COMPONENT(RendererChildMaterialProperties);
    REGISTER_COMPONENT(PropertyBlockController);
    REGISTER_DATA_ASSET(RendererMaterialPropertyData);
    REGISTER_DATA_ASSET(ResolutionScale);
    REGISTER_DATA_ASSET(VertexPaintColourGroup);
}

}  // namespace holms
