/*
 * Spreads one colour over splash particles, recoloured here, and over listed renderers, left to
 * the shared `PaintBucketColourProvider::SetColourOn`.
 */
#include "rendering/materials/PaintBucketSplashColours.h"

#include "rendering/materials/PaintBucketColourProvider.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "splines/SplineObject.h"

namespace holms
{
void PaintBucketSplashColours::colour(const engine::Color& value)
{
    _color = value;
    SetColour(value);
}

void PaintBucketSplashColours::SetColour(const engine::Color& value)
{
    for (const engine::Ref<engine::ParticleSystem>& handle : particles)
    {
        engine::ParticleSystem* system = handle.Get();
        if (!system)
            continue;
        engine::Color start = value;
        // Keeps each system's own transparency: with a start alpha of 1, a `value` of alpha 0.5
        // still gives 1.
        start.a = engine::ToColor(system->main.startColor).a;
        system->main.startColor = engine::ToColor32(start);
    }
    PaintBucketColourProvider::SetColourOn(colorsToSet, renderersToUpdate, value);
}

}  // namespace holms
