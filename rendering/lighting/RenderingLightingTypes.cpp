/*
 * Binds the lighting components and their one data asset to the engine's type registry in a single
 * call, holding no state here.
 */
#include "rendering/lighting/RenderingLightingTypes.h"

#include "engine/content/TypeRegistry.h"
#include "rendering/lighting/FogController.h"
#include "rendering/lighting/LightFlicker.h"
#include "rendering/lighting/LightningFlicker.h"
#include "rendering/lighting/SceneGlobals.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "rendering/lighting/SkyboxController.h"
#include "rendering/lighting/ToonPlanarReflection.h"

namespace holms
{
void RegisterRenderingLightingTypes()
{
    REGISTER_COMPONENT(SceneLightingController);
    REGISTER_COMPONENT(FogController);
    REGISTER_COMPONENT(SkyboxController);
    // Registered as a data asset and not a component: SceneLightingController refers to it through
    // a field.
    REGISTER_DATA_ASSET(SceneLightingSettings);
    REGISTER_COMPONENT(ToonPlanarReflection);
    REGISTER_COMPONENT(LightFlicker);
    REGISTER_COMPONENT(LightningFlicker);
    // This entry and the remaining ones are all declared together in SceneGlobals.h.
    REGISTER_COMPONENT(FogStencilBox);
    REGISTER_COMPONENT(FogBugFixerUpperer);
    REGISTER_COMPONENT(SkyboxFade);
    REGISTER_COMPONENT(ManualSkyboxClear);
    REGISTER_COMPONENT(ShadowProjector);
    REGISTER_COMPONENT(FoliageObstacleBending);
    REGISTER_COMPONENT(CustomPlaneValuesToShader);
}

}  // namespace holms
