#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "rendering/materials/MaterialBlockProperty.h"

namespace holms
{
/// One property block shared by a list of renderers: written at start and on `UpdateProperties()`.
class RendererChildMaterialProperties : public engine::Behaviour
{
public:
    void Start() override;

    /// The first property with the key, else an all-zero property.
    MaterialBlockProperty Get(std::string_view key) const;
    /// When valid, writes every property in order into the shared block and hands it to every listed
    /// renderer that still exists.
    void UpdateProperties();
    /// Every property keyed and every texture property with a texture.
    bool IsValid() const;

    template <class V>
    void Fields(V& v)
    {
        v("properties", properties);
        v("renderers", renderers);
    }

    std::vector<MaterialBlockProperty> properties;
    std::vector<engine::Ref<engine::Renderer>> renderers;

private:
    engine::MaterialPropertyBlock propertyBlock;
};

}  // namespace holms
