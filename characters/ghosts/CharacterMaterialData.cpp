/*
 * Switches a character's skinned renderers between the normal material and a private ghost copy as
 * the alpha crosses AlphaLimit. The constructor gathers the renderers and copies the ghost
 * material. SetAlpha swaps materials when the alpha changes sides, then hands the colour to
 * SetColour, which writes it to the one property block that all the renderers are given. Renderers
 * are looked up through their handles at each use, and those that are gone are skipped.
 */
#include "characters/ghosts/CharacterMaterialData.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "engine/text/Format.h"
#include "stagetime/characters/Character.h"

namespace holms
{
namespace
{
int ColourId()
{
    static const int id = engine::Shader::PropertyToID(CharacterMaterialData::ShaderColourKey);
    return id;
}
}  // namespace

CharacterMaterialData::CharacterMaterialData(Character* owner) : character(owner)
{
    if (!owner)
        return;
    for (engine::SkinnedMeshRenderer* renderer :
         owner->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        renderers.emplace_back(renderer);
    usingAlpha = false;
    // The normal material's colour is the base for fading, so the ghost keeps its tint and only
    // the alpha changes. Without a normal material it stays white.
    if (const engine::Material* normal = DefaultMaterial())
        defaultColour = normal->GetColor(ColourId());
    ApplyBlock();
    const CharacterData* data = owner->GetData();
    const engine::Material* ghost =
        data && !data->ghostMaterials().empty() ? data->ghostMaterials().front().Get() : nullptr;
    if (!ghost)
    {
        engine::LogError(
            engine::Format("{0} has no ghost material: it cannot fade", owner->GetGameObject()->GetName()),
            owner);
        return;
    }
    ghostMaterial = engine::Material::CopyOf(*ghost);
    // The fixed base for the draw order: SetColour subtracts from this value and not from the
    // current queue, so offsets do not pile up.
    defaultRenderOrder = ghostMaterial->GetRenderQueue();
}

engine::Material* CharacterMaterialData::DefaultMaterial() const
{
    const Character* owner = character.Get();
    const CharacterData* data = owner ? owner->GetData() : nullptr;
    return data ? data->defaultMaterial.Get() : nullptr;
}

void CharacterMaterialData::SetAlpha(float alpha)
{
    const bool ghost = alpha < AlphaLimit;
    // Swaps only on a crossing. For alphas 0.8, 0.5 and 1 in turn, the first swaps to the ghost,
    // the second only changes the colour and the third swaps back.
    if (ghost != usingAlpha)
    {
        usingAlpha = ghost;
        const engine::Object* context = character.Get();
        if (ghost)
        {
            engine::LogMessage(engine::Format("Normal -> Ghost [{0}]", alpha), context);
            ReplaceMaterials(DefaultMaterial(), ghostMaterial.get());
        }
        else
        {
            engine::LogMessage(engine::Format("!!! Ghost -> Normal [{0}]", alpha), context);
            ReplaceMaterials(ghostMaterial.get(), DefaultMaterial());
        }
    }
    engine::Color colour = defaultColour;
    colour.a = alpha;
    SetColour(colour);
}

// Changes the block and the draw order but never the materials; the swap belongs to SetAlpha,
// which runs it first.
void CharacterMaterialData::SetColour(const engine::Color& colour)
{
    if (colour.a < AlphaLimit)
    {
        alphaPropBlock.SetColor(ColourId(), colour);
        ApplyBlock();
        // Fainter ghosts draw later, over the more solid ones.
        if (ghostMaterial)
            ghostMaterial->SetRenderQueue(defaultRenderOrder - engine::Mathf::RoundToInt(colour.a * 64.0f));
        return;
    }
    // At full opacity the colour override has to go, so that the normal material shows its own
    // colour again.
    alphaPropBlock.Clear();
    ApplyBlock();
}

void CharacterMaterialData::ReplaceMaterials(const engine::Material* from, engine::Material* to)
{
    // Without both materials a swap would leave renderers with none.
    if (from && to)
    {
        for (const engine::Ref<engine::SkinnedMeshRenderer>& handle : renderers)
        {
            engine::SkinnedMeshRenderer* renderer = handle.Get();
            if (!renderer)
                continue;
            // Edits a copy of the list and hands it back whole if an entry matched. Slots that
            // hold some other material keep it throughout the fade.
            std::vector<engine::Ref<engine::Material>> materials = renderer->GetSharedMaterials();
            bool changed = false;
            for (engine::Ref<engine::Material>& material : materials)
            {
                if (material.Get() == from)
                {
                    material.Reset(to);
                    changed = true;
                }
            }
            if (changed)
                renderer->SetSharedMaterials(std::move(materials));
        }
    }
    ApplyBlock();
}

bool CharacterMaterialData::IsValid() const
{
    const Character* owner = character.Get();
    // An object already marked for destruction counts as gone, even while it can still be reached.
    return owner && owner->GetGameObject() && !owner->GetGameObject()->IsBeingDestroyed();
}

void CharacterMaterialData::ApplyBlock()
{
    for (const engine::Ref<engine::SkinnedMeshRenderer>& handle : renderers)
    {
        if (engine::SkinnedMeshRenderer* renderer = handle.Get())
            renderer->SetPropertyBlock(alphaPropBlock);
    }
}

}  // namespace holms
