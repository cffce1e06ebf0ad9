/*
 * Pushes one colour into a list of keyed properties and, by their keys, into matching colour
 * properties held by other components. `colour` and `SetColour` both end in the static
 * `SetColourOn`, and `colour` alone updates `_color`.
 */
#include "rendering/materials/PaintBucketColourProvider.h"

#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
void PaintBucketColourProvider::colour(const engine::Color& value)
{
    _color = value;
    SetColour(value);
}

void PaintBucketColourProvider::SetColour(const engine::Color& value)
{
    SetColourOn(colorsToSet, renderersToUpdate, value);
}

void PaintBucketColourProvider::SetColourOn(
    std::vector<MaterialBlockProperty>& colorsToSet,
    const std::vector<engine::Ref<RendererMaterialProperties>>& renderersToUpdate, const engine::Color& value)
{
    for (MaterialBlockProperty& entry : colorsToSet)
    {
        entry.SetColour(value);
        entry.type = MaterialBlockProperty::Type::Colour;
        for (const engine::Ref<RendererMaterialProperties>& handle : renderersToUpdate)
        {
            RendererMaterialProperties* renderer = handle.Get();
            if (!renderer)
                continue;
            // The lookup returns a copy, so the new colour lands only through `SetIndexed`, which
            // also rewrites that component's block. An empty key here means that nothing was
            // found.
            MaterialBlockProperty property = (*renderer)[entry.key()];
            if (property.key().empty() || property.type != MaterialBlockProperty::Type::Colour)
                continue;
            property.SetColour(value);
            renderer->SetIndexed(entry.key(), property);
        }
    }
}

}  // namespace holms
