#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "rendering/materials/MaterialBlockProperty.h"
#include "rendering/materials/RendererMaterialProperties.h"

namespace holms
{
/// A paint bucket's colour, pushed into the colour properties of the listed renderers' own properties.
class PaintBucketColourProvider : public engine::Behaviour
{
public:
    const engine::Color& colour() const { return _color; }
    /// Stores the colour and calls `SetColour`.
    void colour(const engine::Color& value);
    /// Each entry of `colorsToSet` becomes a colour property of this colour; every listed renderer that
    /// holds that key as a colour property takes it (others, and other types, are left alone).
    void SetColour(const engine::Color& value);

    /// The shared step of the paint-bucket colourers.
    static void SetColourOn(std::vector<MaterialBlockProperty>& colorsToSet,
                            const std::vector<engine::Ref<RendererMaterialProperties>>& renderersToUpdate,
                            const engine::Color& value);

    template <class V>
    void Fields(V& v)
    {
        v("_color", _color);
        v("renderersToUpdate", renderersToUpdate);
        v("colorsToSet", colorsToSet);
    }

    engine::Color _color = engine::Color::White();
    std::vector<engine::Ref<RendererMaterialProperties>> renderersToUpdate;
    /// Their keys name the colour properties.
    std::vector<MaterialBlockProperty> colorsToSet;
};

}  // namespace holms
