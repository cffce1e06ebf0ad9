#pragma once

#include <string>

#include "engine/math/Color.h"

namespace holms
{
/// A colour as hue, saturation, brightness and alpha, each 0..1, for the paint tools' hue, saturation
/// and brightness shifts.
struct HSBColor
{
    HSBColor() = default;
    HSBColor(float hue, float saturation, float brightness, float alpha = 1.0f)
        : h(hue), s(saturation), b(brightness), a(alpha)
    {
    }
    explicit HSBColor(const engine::Color& colour) : HSBColor(FromColor(colour)) {}

    static HSBColor FromColor(const engine::Color& colour);
    /// The colour of a hue taken modulo 1 and a saturation and brightness clamped to 0..1.
    static engine::Color ToColor(const HSBColor& hsb);
    engine::Color ToColor() const { return ToColor(*this); }
    /// Each component blended on its own, t clamped to 0..1.
    static HSBColor Lerp(const HSBColor& from, const HSBColor& to, float t);

    float h = 0.0f;
    float s = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

}  // namespace holms
