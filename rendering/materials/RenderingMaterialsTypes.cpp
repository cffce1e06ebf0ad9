/*
 * Fills the type registry with material components and one data asset in a single call, and keeps
 * no state of its own. Each macro takes a class by its name, so the header defining that class has
 * to be included above. Several classes share a header whose name differs from theirs. A new
 * component or asset that content should name needs its own line here as well as its include.
 */
#include "rendering/materials/RenderingMaterialsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/materials/ChildRendererMaterials.h"
#include "rendering/materials/ClippableObject.h"
#include "rendering/materials/InertMaterialComponents.h"
#include "rendering/materials/MaterialColourFade.h"
#include "rendering/materials/MaterialInstanceColourers.h"
#include "rendering/materials/PaintBucketColourProvider.h"
#include "rendering/materials/PaintBucketSplashColours.h"
#include "rendering/materials/PropertyBlockController.h"
#include "rendering/materials/RendererChildMaterialProperties.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "rendering/materials/RendererMaterialPropertyData.h"
#include "rendering/materials/RendererMaterialPropsWithGlobals.h"
#include "rendering/materials/TileMaterial.h"

namespace holms
{
void RegisterRenderingMaterialsTypes()
{
    // This entry is a data asset and not a component, hence the different macro.
    REGISTER_DATA_ASSET(RendererMaterialPropertyData);
    REGISTER_COMPONENT(ClippableObject);
    REGISTER_COMPONENT(ChildMaterialBlockProperties);
    REGISTER_COMPONENT(LerpChildRendererMaterials);
    REGISTER_COMPONENT(MultiObjectColourer);
    REGISTER_COMPONENT(ChildRendererNamedColours);
    REGISTER_COMPONENT(SetAllChildMaterials);
    REGISTER_COMPONENT(PaintBucketColourProvider);
    REGISTER_COMPONENT(MaterialColourFade);
    REGISTER_COMPONENT(TileMaterial);
    REGISTER_COMPONENT(PaintBucketSplashColours);
    REGISTER_COMPONENT(TextureScale);
    REGISTER_COMPONENT(IncrementRenderQueue);
    REGISTER_COMPONENT(ColorGroupArray);
    REGISTER_COMPONENT(RendererMaterialProperties);
    // Registered beside its base class, as each entry covers a single class. Its Fields visits the
    // base's fields first, then adds useGlobalProperties.
    REGISTER_COMPONENT(RendererMaterialPropsWithGlobals);
    REGISTER_COMPONENT(RendererChildMaterialProperties);
    REGISTER_COMPONENT(PropertyBlockController);
    REGISTER_COMPONENT(ChildRendererMaterialSettings);
    REGISTER_COMPONENT(LerpAllMaterialValues);
    REGISTER_COMPONENT(LerpShaderColours);
    REGISTER_COMPONENT(MaterialInstance);
    REGISTER_COMPONENT(SetMaterialFloat);
    REGISTER_COMPONENT(VertexColor);
}

}  // namespace holms
