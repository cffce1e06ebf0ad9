/*
 * Copies the ocean renderer's shared material into the settings, at start and on request.
 */
#include "rendering/WorldBouyancyController.h"

namespace holms
{
void WorldBouyancyController::Start()
{
    ReadOceanSettingsFromMaterial();
}

void WorldBouyancyController::ReadOceanSettingsFromMaterial()
{
    const engine::MeshRenderer* renderer = oceanRenderer.Get();
    // Without a renderer the material is cleared, so IsReady turns false and UpdateMaterial leaves
    // the earlier numbers in place.
    materialSettings.oceanMaterial.Reset(renderer ? renderer->GetSharedMaterial() : nullptr);
    materialSettings.UpdateMaterial();
}

}  // namespace holms
