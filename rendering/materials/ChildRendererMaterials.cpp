/*
 * Restyles lists of renderers, mostly through property blocks that leave the shared materials
 * unchanged. The usual path is InitMaterialBlocks, then the component's own values, then Apply;
 * values written before the first step can be overwritten by the renderer's own properties, and
 * values written after Apply wait for the next one. ChildRendererNamedColours makes its blocks
 * itself and skips that merge, while SetAllChildMaterials uses no blocks and swaps the material
 * lists.
 */
#include "rendering/materials/ChildRendererMaterials.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "foundation/behaviours/TaskRunner.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/materials/MaterialBlockPropertyUtils.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
void ChildRendererMaterials::RendererPair::Apply()
{
    if (engine::Renderer* target = renderer.Get(); target && mtlBlock)
        target->SetPropertyBlock(*mtlBlock);
}

void ChildRendererMaterials::InitMaterialBlocks()
{
    for (RendererPair& pair : rendererList)
    {
        if (!pair.mtlBlock)
            pair.mtlBlock.emplace();
        engine::Renderer* target = pair.renderer.Get();
        if (!target)
            continue;
        // Done on every call, not just for new blocks, so changes to the renderer's own properties
        // come through; callers have to write their values again afterwards.
        if (auto* own = target->GetComponent<RendererMaterialProperties>())
            own->GetAllProperties(&*pair.mtlBlock);
    }
}

void ChildRendererMaterials::FindAllGenericRenderersMatchingFilter(std::string_view filter)
{
    rendererList.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>())
    {
        // An empty filter takes every renderer found, since the search then matches at position 0.
        if (renderer->GetGameObject()->GetName().find(filter) != std::string::npos)
            rendererList.push_back(RendererPair{renderer, engine::MaterialPropertyBlock()});
    }
}

void ChildMaterialBlockProperties::OnEnable()
{
    InitMaterialBlocks();
    UpdateMaterial();
}

void ChildMaterialBlockProperties::Start()
{
    TaskRunner::CallbackThisFrame(this,
                                  [this]
                                  {
                                      // Merging again picks up properties that the renderers' own
                                      // components received after OnEnable.
                                      InitMaterialBlocks();
                                      UpdateMaterial();
                                  });
}

void ChildMaterialBlockProperties::UpdateMaterial()
{
    for (RendererPair& pair : rendererList)
    {
        // A pair without a block is skipped, not given one, so InitMaterialBlocks has to run
        // first.
        if (!pair.mtlBlock)
            continue;
        MaterialBlockPropertyUtils::ApplyProperties(*pair.mtlBlock, values);
        pair.Apply();
    }
}

void LerpChildRendererMaterials::Refresh()
{
    InitMaterialBlocks();
    // The field is read afresh each time, so a different value passed straight to UpdateMaterial
    // lasts only until the next Refresh.
    UpdateMaterial(amount);
}

void LerpChildRendererMaterials::UpdateMaterial(float value)
{
    for (RendererPair& pair : rendererList)
    {
        if (!pair.mtlBlock)
            continue;
        MaterialBlockPropertyUtils::ApplyProperties(*pair.mtlBlock, values, value);
        pair.Apply();
    }
}

void MultiObjectColourer::Refresh()
{
    InitMaterialBlocks();
    UpdateColours(colorName, colour);
}

// Refresh rewrites only colorName, so a direct call with another name sets a further property
// beside it.
void MultiObjectColourer::UpdateColours(std::string_view name, const engine::Color& value)
{
    const int id = engine::Shader::PropertyToID(name);
    for (RendererPair& pair : rendererList)
    {
        if (!pair.mtlBlock)
            continue;
        pair.mtlBlock->SetColor(id, value);
        pair.Apply();
    }
}

void ChildRendererNamedColours::Start()
{
    // Start only subscribes; the colours are written when the callback runs.
    lightingChanged =
        SceneLightingController::OnSceneLightingChanged.Subscribe(this, [this] { UpdateColours(); });
}

void ChildRendererNamedColours::OnDestroy()
{
    // The callback captures this object, so the subscription is given up before the object goes.
    lightingChanged = {};
}

void ChildRendererNamedColours::UpdateColours()
{
    // Keeps the two lists parallel: colours[i] belongs to namedColours[i] in the loops below.
    if (colours.size() != namedColours.size())
        colours.assign(namedColours.size(), engine::Color::White());
    const SceneLightingController* controller = SceneLightingController::instance();
    const SceneLightingSettings* settings = controller ? controller->settings() : nullptr;
    for (size_t i = 0; i < namedColours.size(); ++i)
        colours[i] =
            settings ? settings->GetNamedColour(namedColours[i].namedColour) : engine::Color::White();
    for (RendererPair& pair : rendererList)
    {
        // This path does not call InitMaterialBlocks, so a missing block is made here.
        if (!pair.mtlBlock)
            pair.mtlBlock.emplace();
        for (size_t i = 0; i < namedColours.size(); ++i)
            pair.mtlBlock->SetColor(engine::Shader::PropertyToID(namedColours[i].materialKey), colours[i]);
        // Applied after the colours, so an additional property with the same key replaces the
        // named colour.
        MaterialBlockPropertyUtils::ApplyProperties(*pair.mtlBlock, additionalProperties);
        pair.Apply();
    }
}

void SetAllChildMaterials::Update()
{
    // The flag works like a button: outside play it triggers one pass and is switched off again;
    // in play it stays as it is.
    if (engine::Application::IsPlaying() || !updateMaterials)
        return;
    UpdateMaterials();
    updateMaterials = false;
}

void SetAllChildMaterials::UpdateMaterials()
{
    for (RendererPair& pair : rendererList)
    {
        if (engine::Renderer* target = pair.renderer.Get())
            target->SetSharedMaterials(sharedMaterials);
    }
}

}  // namespace holms
