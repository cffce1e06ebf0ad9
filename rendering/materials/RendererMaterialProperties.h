#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "foundation/behaviours/ICentrallyUpdated.h"
#include "rendering/materials/LerpMaterialBlockProperty.h"
#include "rendering/materials/MaterialBlockProperty.h"

namespace holms
{
/// Gives one renderer its own shader values without a material copy: fixed properties, and lerp
/// properties blended by one animatable number, `lerpValue`, written into the component's own property
/// block. A component with lerp properties watches `_lerpValue` once per late frame through the central
/// late-update list, from its start until it is destroyed (enabled or not), so an animation that writes
/// the field directly is picked up.
class RendererMaterialProperties : public engine::Behaviour, public ICentrallyUpdated
{
public:
    /// The late check: when `lerpValue` changed since it was last written, writes the lerp properties
    /// (the fixed ones are left) and hands the block to the renderer.
    void DoCentralUpdate() override;
    /// Writes the fixed properties in order, then the lerp properties at `lerpValue`.
    virtual void GetAllProperties(engine::MaterialPropertyBlock* block);

    /// Resolves the renderer (its own object's; one on another object is reported and replaced) and
    /// makes the block.
    void Awake() override;
    void OnEnable() override;
    /// Caches every property id, joins the late list when there are lerp properties, writes the block.
    void Start() override;
    void OnDestroy() override;

    float lerpValue() const { return _lerpValue; }
    /// Ignored within 1e-5 of the current value; otherwise stored and, with a block, the lerp
    /// properties are written at once.
    void SetLerpValue(float value);

    /// A fixed or a lerp property has this key.
    bool HasProperty(std::string_view key) const;
    /// A copy of the first fixed property with the key, else an all-zero property.
    MaterialBlockProperty operator[](std::string_view key) const;
    /// Replaces every fixed property with the key (adds nothing when none has it), then
    /// `UpdateProperties()`.
    void SetIndexed(std::string_view key, const MaterialBlockProperty& property);
    /// Replaces the first fixed property with the same key, else appends it; then writes the block.
    void Set(const MaterialBlockProperty& property);
    void SetTexture(const std::string& key, engine::Texture* texture);
    /// Writes every property into the block and hands it to the renderer; nothing without a renderer.
    void UpdateProperties();
    /// With `disable` on an enabled component: clears the block, disables the component and leaves the
    /// renderer with an empty block (its materials' own values). With `!disable` on a disabled one:
    /// writes the block again and enables the component.
    void OnDisableAllRendererMaterialProperties(bool disable);
    /// Renderer, block present; every fixed property keyed, every texture property with a texture.
    bool IsValid() const;

    engine::Renderer* GetRenderer() const { return _renderer.Get(); }
    /// The component's own block; null before it has been created.
    const engine::MaterialPropertyBlock* GetOwnPropertyBlock() const
    {
        return propertyBlock ? &*propertyBlock : nullptr;
    }

    template <class V>
    void Fields(V& v)
    {
        v("_renderer", _renderer);
        v("properties", properties);
        v("lerpProperties", lerpProperties);
        v("_lerpValue", _lerpValue);
    }

    engine::Ref<engine::Renderer> _renderer;
    std::vector<MaterialBlockProperty> properties;
    std::vector<LerpMaterialBlockProperty> lerpProperties;
    /// Blend parameter of every lerp property; animation writes it directly.
    float _lerpValue = 1.0f;
    /// The `lerpValue` last written by the late check or `UpdateProperties`.
    float previousLerpValueForRuntimeChangeCheck = -1.0f;

protected:
    void WriteLerpProperties();
    void HandBlockToRenderer();

    std::optional<engine::MaterialPropertyBlock> propertyBlock;

private:
    bool inLateUpdateList = false;
};

}  // namespace holms
