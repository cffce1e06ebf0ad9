#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "rendering/materials/MaterialBlockProperty.h"
#include "rendering/materials/PaintBucketColourProvider.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "splines/SplineObject.h"

namespace holms
{
/// A paint bucket on the path: its colour goes into its splash particles and the listed renderers; the
/// jumper's splash reads `colour`, `pin` and `colourProvider` of the buckets it passes.
class PaintBucketSplashColours : public engine::Behaviour
{
public:
    const engine::Color& colour() const { return _color; }
    /// Stores the colour and calls `SetColour`.
    void colour(const engine::Color& value);
    /// Every present particle system starts with the colour at its current start alpha; then the
    /// renderers as `PaintBucketColourProvider::SetColour` does.
    void SetColour(const engine::Color& value);

    template <class V>
    void Fields(V& v)
    {
        v("pin", pin);
        v("activator", activator);
        v("particles", particles);
        v("renderersToUpdate", renderersToUpdate);
        v("colorsToSet", colorsToSet);
        v("colourProvider", colourProvider);
        v("_color", _color);
    }

    /// Marks the bucket on the path.
    engine::Ref<SplineObject> pin;
    /// Scene wiring only.
    engine::Ref<engine::GameObject> activator;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<engine::Ref<RendererMaterialProperties>> renderersToUpdate;
    std::vector<MaterialBlockProperty> colorsToSet;
    engine::Ref<PaintBucketColourProvider> colourProvider;
    engine::Color _color = engine::Color::White();
};

}  // namespace holms
