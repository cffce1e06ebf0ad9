/*
 * Gives a set of line renderers one uniform colour by overwriting their end colours and gradient;
 * SafeSetColour adds a null check for callers.
 */
#include "rendering/lines/EpicColourTinter.h"

namespace holms
{
void EpicColourTinter::SetColour(const engine::Color& newColour)
{
    engine::Gradient gradient;
    gradient.mode = engine::GradientMode::Fixed;
    // Alpha has its own keys, so the colour's alpha must be repeated there.
    gradient.SetKeys({{newColour, 0.0f}, {newColour, 1.0f}}, {{newColour.a, 0.0f}, {newColour.a, 1.0f}});
    for (const engine::Ref<engine::LineRenderer>& line : lineRenderers)
    {
        // Empty references in the list are skipped.
        if (engine::LineRenderer* renderer = line.Get())
        {
            renderer->endColor = newColour;
            renderer->startColor = newColour;
            renderer->colorGradient = gradient;
        }
    }
}

namespace EpicColourTinterUtils
{
void SafeSetColour(EpicColourTinter* tinter, const engine::Color& colour)
{
    if (tinter)
        tinter->SetColour(colour);
}
}  // namespace EpicColourTinterUtils

}  // namespace holms
