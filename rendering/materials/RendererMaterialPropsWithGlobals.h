#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
class RendererMaterialPropertyData;
class SceneLightingController;
class VertexPaintColourGroup;

/// Renderer material properties with the scene lighting's global properties and its colour group's
/// properties for this object's tag laid underneath the own ones. Lighting changes write only the keys
/// the component does not own, into a block that is not cleared: a key an earlier lighting state wrote
/// keeps its value until a later state writes it again.
class RendererMaterialPropsWithGlobals : public RendererMaterialProperties
{
public:
    /// Global set, then the tag's colour-group set (both only with `useGlobalProperties` and a
    /// controller), then the own properties.
    void GetAllProperties(engine::MaterialPropertyBlock* block) override;
    /// Takes the controller (may be absent) and listens for lighting changes, then starts as the base.
    void Start() override;
    void OnDestroy() override;

    /// The lighting-change handler.
    void HandleLightingMaterialsChanged(RendererMaterialPropertyData* globalMaterialProperties,
                                        VertexPaintColourGroup* colourGroup);

    /// Writes each property whose key is not excluded, in order.
    static void FastApply(engine::MaterialPropertyBlock& block,
                          std::span<const MaterialBlockProperty> properties,
                          const std::vector<std::string>& exclusions);
    /// The key is in the list (searched from the end).
    static bool Exclude(const std::vector<std::string>& exclusions, std::string_view key);

    /// The identity hash, whether globals are used, and the list hashes of the global and tag sets.
    std::int32_t GetHashCode() const;

    SceneLightingController* sceneLightingController() const;
    void SetSceneLightingController(SceneLightingController* controller);

    template <class V>
    void Fields(V& v)
    {
        RendererMaterialProperties::Fields(v);
        v("useGlobalProperties", useGlobalProperties);
    }

    bool useGlobalProperties = false;
    /// The object's tag, taken at the first lighting change.
    std::string myTag;
    /// Keys of the own fixed and lerp properties, built at the first lighting change that writes.
    std::vector<std::string> exclusions;

private:
    engine::Ref<SceneLightingController> _sceneLightingController;
    bool tagTaken = false;
    bool exclusionsBuilt = false;
    bool listening = false;
};

}  // namespace holms
