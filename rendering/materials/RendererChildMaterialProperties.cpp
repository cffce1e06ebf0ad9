/*
 * Sends one list of shader values to several renderers through a single block. Edits to
 * `properties` or `renderers` take effect at the next `UpdateProperties` call, since nothing here
 * watches the lists.
 */
#include "rendering/materials/RendererChildMaterialProperties.h"

#include <span>

#include "rendering/materials/MaterialBlockPropertyUtils.h"

namespace holms
{
void RendererChildMaterialProperties::Start()
{
    UpdateProperties();
}

MaterialBlockProperty RendererChildMaterialProperties::Get(std::string_view key) const
{
    for (const MaterialBlockProperty& property : properties)
    {
        if (property.key() == key)
            return property;
    }
    return MaterialBlockProperty();
}

void RendererChildMaterialProperties::UpdateProperties()
{
    // One incomplete property holds back the whole list: the block is not written and no renderer
    // is called.
    if (!IsValid())
        return;
    MaterialBlockPropertyUtils::ApplyProperties(propertyBlock,
                                                std::span<const MaterialBlockProperty>(properties));
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
    {
        if (engine::Renderer* live = renderer.Get())
            live->SetPropertyBlock(propertyBlock);
    }
}

bool RendererChildMaterialProperties::IsValid() const
{
    for (const MaterialBlockProperty& property : properties)
    {
        if (!property.IsValid())
            return false;
        if (property.type == MaterialBlockProperty::Type::Texture && !property.texture())
            return false;
    }
    // An empty list also ends here and counts as valid, so the block is still handed over.
    return true;
}

}  // namespace holms
