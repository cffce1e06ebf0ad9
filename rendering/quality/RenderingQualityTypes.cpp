/*
 * Registers one data asset and four components with the type registry, so that content can name
 * them.
 */
#include "rendering/quality/RenderingQualityTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/quality/EnableSceneObjectsOnGraphicsQuality.h"
#include "rendering/quality/GraphicsQualityManager.h"
#include "rendering/quality/MeshRendererQualitySwitching.h"
#include "rendering/quality/PerformanceLight.h"
#include "rendering/quality/ResolutionScale.h"

namespace holms
{
void RegisterRenderingQualityTypes()
{
    // ResolutionScale derives from a data asset base, not from a component, hence its own macro.
    REGISTER_DATA_ASSET(ResolutionScale);
    REGISTER_COMPONENT(GraphicsQualityManager);
    REGISTER_COMPONENT(EnableSceneObjectsOnGraphicsQuality);
    REGISTER_COMPONENT(MeshRendererQualitySwitching);
    REGISTER_COMPONENT(PerformanceLight);
}

}  // namespace holms
