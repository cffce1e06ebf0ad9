#include "rendering/RenderingTypes.h"
#include "rendering/RenderingTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterRenderingTypes()
{
    REGISTER_COMPONENT(ResolutionManager);
    REGISTER_COMPONENT(engine::Camera);
    // Materials are data assets of the content folder: shader values by name (engine/render/Material.h).
    REGISTER_DATA_ASSET(engine::Material);
    // Textures and meshes too: a material's texture slots and the mesh renderers name them by path.
    REGISTER_DATA_ASSET(engine::Texture);
    REGISTER_DATA_ASSET(engine::Mesh);
    REGISTER_COMPONENT(engine::SkinnedMeshRenderer);
    REGISTER_COMPONENT(engine::MeshRenderer);
    REGISTER_COMPONENT(engine::SpriteRenderer);
    REGISTER_COMPONENT(StencilSystem::StencilSystemRenderer);
    REGISTER_COMPONENT(StencilSystem::StencilTarget);
    REGISTER_COMPONENT(StencilSystem::StencilBlocker);
    REGISTER_COMPONENT(engine::HighlightingRenderer);
    REGISTER_COMPONENT(engine::Highlighter);
    REGISTER_COMPONENT(engine::PostProcessLayer);
    REGISTER_COMPONENT(engine::ColorGradingEffect);
    REGISTER_COMPONENT(PostProcessingEffect);
    REGISTER_COMPONENT(ApplyPostProcessingEffect);
    REGISTER_COMPONENT(DesaturationEffectController);
    REGISTER_COMPONENT(DesaturationDepthMaskEffect);
    REGISTER_COMPONENT(VHSRewindFilter);
    REGISTER_DATA_ASSET(OutlineSettings);
    REGISTER_COMPONENT(ObjectOutliner);
    REGISTER_COMPONENT(InteractiveObjectOutline);
    REGISTER_COMPONENT(InteractiveOutlineManager);
    REGISTER_COMPONENT(HighlightInteractiveObject);
    REGISTER_COMPONENT(RendererMaterialProperties);
    REGISTER_COMPONENT(RendererMaterialPropsWithGlobals);
    REGISTER_COMPONENT(RendererChildMaterialProperties);
    REGISTER_COMPONENT(PropertyBlockController);
    REGISTER_COMPONENT(engine::MeshFilter);
    REGISTER_COMPONENT(VertexPaintObject);
    REGISTER_COMPONENT(VertexPaintGroup);
    REGISTER_COMPONENT(VertexDataCache);
    REGISTER_COMPONENT(VertexPaintController);
    REGISTER_COMPONENT(DontVertexPaintObject);
    RegisterLightingAndMaterialTypes();
    RegisterMoreRenderingTypes();
}

}  // namespace holms
