/*
 * Colour arithmetic and blending on four floats, alpha included, plus conversion to and from
 * bytes. The arithmetic lets values leave 0..1; the range is enforced only on the way to bytes, in
 * ToByte.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine
{
namespace
{
uint8_t ToByte(float channel)
{
    // Clamp01 lets NaN through, since both of its comparisons fail, and casting NaN to an integer
    // is undefined.
    if (std::isnan(channel))
        return 0;
    return static_cast<uint8_t>(std::nearbyint(Mathf::Clamp01(channel) * 255.0f));
}
}  // namespace

Color operator+(const Color& x, const Color& y)
{
    return Color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a);
}

Color operator-(const Color& x, const Color& y)
{
    return Color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a);
}

Color operator*(const Color& x, const Color& y)
{
    return Color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a);
}

Color operator*(const Color& c, float f)
{
    return Color(c.r * f, c.g * f, c.b * f, c.a * f);
}

Color operator*(float f, const Color& c)
{
    return c * f;
}

Color operator/(const Color& c, float f)
{
    return Color(c.r / f, c.g / f, c.b / f, c.a / f);
}

Color Lerp(const Color& a, const Color& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color LerpUnclamped(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

bool ApproximatelyEqual(const Color& a, const Color& b)
{
    const Vector4 d = Vector4(a) - Vector4(b);
    // The bound is on the squared distance, so colours closer than about 1e-5 match; a single byte
    // step, 1/255, is far outside it.
    return glm::dot(d, d) < 9.99999944e-11f;
}

Color32 ToColor32(const Color& color)
{
    return Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

Color ToColor(const Color32& color)
{
    return Color(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

}  // namespace engine
