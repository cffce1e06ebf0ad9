/*
 * Gives the listed line renderers that still resolve one flat colour, through both end colours and
 * a two-key gradient.
 */
#include "rendering/EpicColourTinter.h"

namespace holms
{
void EpicColourTinter::SetColour(const engine::Color& value)
{
    engine::Gradient gradient;
    gradient.mode = engine::GradientMode::Fixed;
    // Equal keys at 0 and 1 keep colour and alpha constant along the line.
    gradient.SetKeys({{value, 0.0f}, {value, 1.0f}}, {{value.a, 0.0f}, {value.a, 1.0f}});
    for (const engine::Ref<engine::LineRenderer>& handle : lineRenderers)
    {
        engine::LineRenderer* line = handle.Get();
        if (!line)
            continue;
        line->endColor = value;
        line->startColor = value;
        line->colorGradient = gradient;
    }
}

}  // namespace holms
