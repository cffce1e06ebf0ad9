/*
 * Refills one property block per renderer from the component's current fields and hands it over
 * every late frame. A field changed at run time therefore reaches the renderers without a further
 * call.
 */
#include "rendering/materials/PropertyBlockController.h"

#include "engine/render/Shader.h"

namespace holms
{
void PropertyBlockController::Start()
{
    ValidateList();
}

void PropertyBlockController::LateUpdate()
{
    UpdateValues();
}

void PropertyBlockController::ValidateList()
{
    // Only the counts are compared: 3 renderers against 2 slots drop both slots and make 3 empty
    // ones. Swapping one renderer for another keeps the slots, which works because `UpdateValues`
    // refills each block from scratch.
    if (blockList.size() != rendererList.size())
        blockList.assign(rendererList.size(), std::nullopt);
}

void PropertyBlockController::UpdateValues()
{
    // The list may have been changed since the start; keep one slot per renderer whatever happened.
    ValidateList();
    for (size_t i = 0; i < rendererList.size(); ++i)
    {
        std::optional<engine::MaterialPropertyBlock>& block = blockList[i];
        if (!block)
            block.emplace();
        // The assign steps skip empty keys and remove nothing, so without this a value whose key
        // was emptied or renamed would stay in the block.
        block->Clear();
        AssignValues(*block);
        if (engine::Renderer* renderer = rendererList[i].Get())
            renderer->SetPropertyBlock(*block);
    }
}

void PropertyBlockController::AssignValues(engine::MaterialPropertyBlock& block) const
{
    AssignFloat(block, _1_floatKey, _1_floatValue);
    AssignFloat(block, _2_floatKey, _2_floatValue);
    AssignColour(block, _3_colourKey, _3_clourValue);
    AssignColour(block, _4_colourKey, _4_clourValue);
}

void PropertyBlockController::AssignFloat(engine::MaterialPropertyBlock& block, std::string_view key,
                                          float value)
{
    if (!key.empty())
        block.SetFloat(engine::Shader::PropertyToID(key), value);
}

void PropertyBlockController::AssignColour(engine::MaterialPropertyBlock& block, std::string_view key,
                                           const engine::Color& colour)
{
    if (!key.empty())
        block.SetColor(engine::Shader::PropertyToID(key), colour);
}

}  // namespace holms
