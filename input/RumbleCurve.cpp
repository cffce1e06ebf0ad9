/*
 * Adds a channel's curve and its optional modifier; the noise is not part of the value.
 */
#include "input/RumbleCurve.h"

namespace holms
{
float RumbleCurve::GetValueAtTime(float playbackHead) const
{
    float value = curve.Evaluate(playbackHead);
    if (const RumbleModifier* modifier = mod.Get())
        value += modifier->GetModifierAtTime(playbackHead);
    return value;
}

}  // namespace holms
