#include "rendering/RenderingTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Skybox.h"
#include "rendering/DontVertexPaintObject.h"
#include "rendering/FogController.h"
#include "rendering/PropertyBlockController.h"
#include "rendering/RendererChildMaterialProperties.h"
#include "rendering/RendererMaterialProperties.h"
#include "rendering/RendererMaterialPropertyData.h"
#include "rendering/ResolutionManager.h"
#include "rendering/ResolutionScale.h"
#include "rendering/SceneLightingController.h"
#include "rendering/SceneLightingSettings.h"
#include "rendering/SkyboxController.h"
#include "rendering/VertexDataCache.h"
#include "rendering/VertexPaintColourGroup.h"
#include "rendering/VertexPaintController.h"
#include "rendering/VertexPaintGroup.h"
#include "rendering/VertexPaintLayerStackSerialized.h"
#include "rendering/VertexPaintObject.h"

namespace holms
{
void RegisterRenderingTypes()
{
    REGISTER_COMPONENT(ResolutionManager);
    REGISTER_COMPONENT(engine::MeshRenderer);
    REGISTER_COMPONENT(RendererMaterialProperties);
    REGISTER_COMPONENT(RendererChildMaterialProperties);
    REGISTER_COMPONENT(PropertyBlockController);
    REGISTER_COMPONENT(engine::MeshFilter);
    REGISTER_COMPONENT(VertexPaintObject);
    REGISTER_COMPONENT(VertexPaintGroup);
    REGISTER_COMPONENT(VertexDataCache);
    REGISTER_COMPONENT(VertexPaintController);
    REGISTER_COMPONENT(DontVertexPaintObject);
    REGISTER_COMPONENT(engine::Light);
    REGISTER_COMPONENT(engine::Skybox);
    REGISTER_COMPONENT(SceneLightingController);
    REGISTER_COMPONENT(FogController);
    REGISTER_COMPONENT(SkyboxController);
    REGISTER_DATA_ASSET(RendererMaterialPropertyData);
    REGISTER_DATA_ASSET(ResolutionScale);
    REGISTER_DATA_ASSET(VertexPaintColourGroup);
    REGISTER_DATA_ASSET(VertexPaintLayerStackSerialized);
    REGISTER_DATA_ASSET(SceneLightingSettings);
}

}  // namespace holms
