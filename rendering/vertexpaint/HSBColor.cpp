/*
 * Converts colours between RGB and hue, saturation and brightness, and blends them in the latter
 * form. Hue is a fraction of a full turn, and alpha passes through both conversions unchanged.
 */
#include "rendering/vertexpaint/HSBColor.h"

#include <algorithm>
#include <cmath>

namespace holms
{
HSBColor HSBColor::FromColor(const engine::Color& colour)
{
    const float r = colour.r;
    const float g = colour.g;
    const float bl = colour.b;
    const float max = std::max({r, g, bl});
    const float min = std::min({r, g, bl});
    const float delta = max - min;
    // Black has no maximum to divide by, so its saturation is 0.
    HSBColor hsb(0.0f, max > 0.0f ? delta / max : 0.0f, max, colour.a);
    // Greys have no hue and keep 0.
    if (delta <= 0.0f)
        return hsb;
    float hue = 0.0f;
    if (max == r)
        hue = (g - bl) / delta;
    else if (max == g)
        hue = 2.0f + (bl - r) / delta;
    else
        hue = 4.0f + (r - g) / delta;
    hue /= 6.0f;
    // Red with more blue than green lands below zero: (1, 0, 0.5) gives -0.083, stored as 0.917.
    if (hue < 0.0f)
        hue += 1.0f;
    hsb.h = hue;
    return hsb;
}

engine::Color HSBColor::ToColor(const HSBColor& hsb)
{
    const float s = std::clamp(hsb.s, 0.0f, 1.0f);
    const float v = std::clamp(hsb.b, 0.0f, 1.0f);
    float h = std::fmod(hsb.h, 1.0f);
    // fmod keeps the sign, so -0.25 becomes 0.75.
    if (h < 0.0f)
        h += 1.0f;
    if (!std::isfinite(h))
        h = 0.0f;
    const float sector = h * 6.0f;
    // A tiny negative hue can round up to exactly 1, making the sector 6.
    const int index = std::min(static_cast<int>(sector), 5);
    const float f = sector - static_cast<float>(index);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (index)
    {
        case 0:
            return engine::Color(v, t, p, hsb.a);
        case 1:
            return engine::Color(q, v, p, hsb.a);
        case 2:
            return engine::Color(p, v, t, hsb.a);
        case 3:
            return engine::Color(p, q, v, hsb.a);
        case 4:
            return engine::Color(t, p, v, hsb.a);
        default:
            return engine::Color(v, p, q, hsb.a);
    }
}

HSBColor HSBColor::Lerp(const HSBColor& from, const HSBColor& to, float t)
{
    // Hue blends without wrapping: halfway from 0.9 to 0.1 is 0.5.
    const float k = std::clamp(t, 0.0f, 1.0f);
    return HSBColor(from.h + (to.h - from.h) * k, from.s + (to.s - from.s) * k, from.b + (to.b - from.b) * k,
                    from.a + (to.a - from.a) * k);
}

}  // namespace holms
