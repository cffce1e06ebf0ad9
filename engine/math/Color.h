#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine
{
/// A colour of four floats, nominally 0..1 but not clamped (HDR values and overshooting blends stay as
/// they are). `==` is exact; `ApproximatelyEqual` is the engine's colour equality.
struct Color
{
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    explicit operator Vector4() const { return Vector4(r, g, b, a); }
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color White() { return Color(1.0f, 1.0f, 1.0f, 1.0f); }
    static constexpr Color Black() { return Color(0.0f, 0.0f, 0.0f, 1.0f); }
    static constexpr Color Clear() { return Color(0.0f, 0.0f, 0.0f, 0.0f); }
    static constexpr Color Red() { return Color(1.0f, 0.0f, 0.0f, 1.0f); }
    static constexpr Color Green() { return Color(0.0f, 1.0f, 0.0f, 1.0f); }
    static constexpr Color Blue() { return Color(0.0f, 0.0f, 1.0f, 1.0f); }
    static constexpr Color Yellow() { return Color(1.0f, 0.92156863f, 0.015686275f, 1.0f); }
    static constexpr Color Cyan() { return Color(0.0f, 1.0f, 1.0f, 1.0f); }
    static constexpr Color Magenta() { return Color(1.0f, 0.0f, 1.0f, 1.0f); }
    static constexpr Color Gray() { return Color(0.5f, 0.5f, 0.5f, 1.0f); }

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

Color operator+(const Color& x, const Color& y);
Color operator-(const Color& x, const Color& y);
/// Channel by channel.
Color operator*(const Color& x, const Color& y);
Color operator*(const Color& c, float f);
Color operator*(float f, const Color& c);
Color operator/(const Color& c, float f);

/// t clamped to 0..1; every channel, alpha included, is blended.
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);
/// The engine's colour equality: as four-vectors, a squared distance below 1e-10.
bool ApproximatelyEqual(const Color& a, const Color& b);

/// A colour of four bytes, 0..255 per channel.
struct Color32
{
    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    friend bool operator==(const Color32&, const Color32&) = default;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

/// Each channel clamped to 0..1, times 255, rounded to the nearest byte (halves to even). NaN gives 0.
Color32 ToColor32(const Color& color);
/// Each channel byte / 255, so a Color32 survives the trip to Color and back unchanged.
Color ToColor(const Color32& color);

}  // namespace engine
