#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace holms
{
class Character;

/// The see-through look of one character: below full opacity its normal material is swapped for a
/// private copy of its first ghost material, whose "_Color" alpha (through a property block) and draw
/// order follow the fade.
class CharacterMaterialData
{
public:
    static constexpr const char* ShaderColourKey = "_Color";
    /// Alphas below this use the ghost material.
    static constexpr float AlphaLimit = 0.9964844f;

    /// Collects the character's skinned renderers (children included) and copies its ghost material.
    explicit CharacterMaterialData(Character* owner);

    void SetAlpha(float alpha);
    void SetColour(const engine::Color& colour);
    /// Every shared material of every renderer equal to `from` becomes `to`; the block is applied again.
    void ReplaceMaterials(const engine::Material* from, engine::Material* to);
    /// The character and its scene object still exist.
    bool IsValid() const;

    engine::Material* GetGhostMaterial() const { return ghostMaterial.get(); }

    engine::Ref<Character> character;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers;
    engine::MaterialPropertyBlock alphaPropBlock;
    bool usingAlpha = false;
    engine::Color defaultColour{1.0f, 1.0f, 1.0f, 1.0f};
    /// The ghost material's own render queue.
    int defaultRenderOrder = engine::Material::kDefaultRenderQueue;

private:
    void ApplyBlock();
    engine::Material* DefaultMaterial() const;

    std::unique_ptr<engine::Material> ghostMaterial;
};

}  // namespace holms
