#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WalkOrderedList.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine
{
enum class ShadowCastingMode : int32_t
{
    Off = 0,
    On = 1,
    TwoSided = 2,
    ShadowsOnly = 3,
};
enum class MotionVectorGenerationMode : int32_t
{
    Camera = 0,
    Object = 1,
    ForceNoMotion = 2,
};
enum class LightProbeUsage : int32_t
{
    Off = 0,
    BlendProbes = 1,
    UseProxyVolume = 2,
};
enum class ReflectionProbeUsage : int32_t
{
    Off = 0,
    BlendProbes = 1,
    BlendProbesAndSkybox = 2,
    Simple = 3,
};

/// Something drawn with materials: the render stand-in's base of mesh, skinned, sprite, line and
/// particle renderers. Nothing is rasterised; a renderer keeps what it would draw with (its enabled
/// flag, its shared materials and its property block) so that the game's choices can be read back.
class Renderer : public Component
{
public:
    /// Every renderer is in `Registry()` while it exists.
    Renderer();
    ~Renderer() override;
    /// Every renderer that exists, and those of loaded scenes in walk order: each camera's culling reads them
    /// there instead of walking the scenes.
    static WalkOrderedList& Registry();

    bool GetEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    /// The first shared material, or null.
    Material* GetSharedMaterial() const;
    void SetSharedMaterial(Material* material);
    const std::vector<Ref<Material>>& GetSharedMaterials() const { return sharedMaterials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { sharedMaterials = std::move(materials); }
    /// The renderer's own copy of the material in slot `index`: made on first use from the shared one,
    /// which it then replaces in that slot, so that changing it changes this renderer only. Null for an
    /// empty slot or an index out of range. The renderer owns its copies.
    Material* GetMaterial(int index = 0);
    /// The own copy of every slot (null entries for empty slots).
    std::vector<Material*> GetMaterials();
    /// How many own copies the renderer has made.
    int GetMaterialInstanceCount() const { return static_cast<int>(instances.size()); }

    /// Copies the renderer's per-renderer values into `block` (replacing what it held).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock; }
    /// The renderer draws with a copy of `block` from now on; an empty block means the materials' own
    /// values.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    const MaterialPropertyBlock& GetPropertyBlock() const { return propertyBlock; }
    bool HasPropertyBlock() const { return !propertyBlock.IsEmpty(); }
    /// How often a block has been handed to the renderer: lets tests tell "written again" from "left".
    int64_t GetPropertyBlockSetCount() const { return propertyBlockSetCount; }

    /// The world box around what the renderer draws: its mesh's box (the mesh filter's, or a skinned
    /// renderer's own) moved by its object's placement; an empty box at the object without a mesh.
    Bounds GetBounds() const;

    /// The stand-in's culling: a renderer marked not visible is left out of every camera's frame, as if
    /// it were outside the view.
    bool GetVisible() const { return visible; }
    void SetVisible(bool value) { visible = value; }

    /// How the renderer takes part in lighting; kept for the game to read back.
    bool receiveShadows = true;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    MotionVectorGenerationMode motionVectorGenerationMode = MotionVectorGenerationMode::Object;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
    /// Draw order of sprites: by sorting layer (see `SortingLayer`), then by order within it.
    int sortingLayerID = 0;
    int sortingOrder = 0;

    template <class V>
    void Fields(V& v)
    {
        v("enabled", enabled);
        v("sharedMaterials", sharedMaterials);
    }

private:
    std::vector<Ref<Material>> sharedMaterials;
    WalkOrderedList::Slot registrySlot;
    std::vector<std::unique_ptr<Material>> instances;
    MaterialPropertyBlock propertyBlock;
    int64_t propertyBlockSetCount = 0;
    bool enabled = true;
    bool visible = true;
};

}  // namespace engine
