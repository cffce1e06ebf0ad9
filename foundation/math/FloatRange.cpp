/*
 * Clamping, parameter lookup, comparison and arithmetic on a pair of floats that may stand in
 * either order. The soft clamp narrows the range and hands over to the plain clamp, and the
 * clamped parameter is the unclamped one limited to 0..1. The methods leave their range untouched
 * and return new values.
 */
#include "foundation/math/FloatRange.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "foundation/collections/ItemTraits.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
float FloatRange::RandomValue() const
{
    return engine::Random::Range(from, to);
}

float FloatRange::ClampValue(float v) const
{
    if (v < from)
        return from;
    if (v > to)
        return to;
    return v;
}

FloatRange FloatRange::CreateSafe(float A, float B)
{
    return A <= B ? FloatRange(A, B) : FloatRange(B, A);
}

float FloatRange::SoftClamp(float v, float epsilon) const
{
    // An inverted range has a negative width, so it also ends here for an epsilon of 0 or more.
    // With epsilon 0.1, [0, 0.1] gives 0, while [0, 1] goes on and clamps 5 to 0.9.
    if (to - from < 2.0f * epsilon)
        return from;
    return FloatRange(from + epsilon, to - epsilon).ClampValue(v);
}

double FloatRange::SoftClampPrecise(double v) const
{
    constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    if (to - from < 2.0f * epsilon)
        return from;
    // The bounds stay floats so that they match those of `SoftClamp`; only v keeps double
    // precision.
    const FloatRange inner(from + epsilon, to - epsilon);
    if (v < inner.from)
        return inner.from;
    if (v > inner.to)
        return inner.to;
    return v;
}

FloatRange FloatRange::ClampRange(float otherFrom, float otherTo) const
{
    return FloatRange(from > otherFrom ? from : otherFrom, to < otherTo ? to : otherTo);
}

float FloatRange::GetParam(float v) const
{
    const float width = to - from;
    // The test uses the absolute width, so an inverted range still divides: in [10, 0] the value 4
    // gives -6 / -10 = 0.6.
    if (MathUtils::NotAlmostZero(width, 1e-5f))
        return (v - from) / width;
    return v <= from ? 0.0f : 1.0f;
}

float FloatRange::GetParamClamped(float v) const
{
    return engine::Mathf::Clamp01(GetParam(v));
}

bool FloatRange::Contains(const FloatRange& other) const
{
    // Testing both ends is enough, whichever order the other range has them in.
    return Contains(other.from) && Contains(other.to);
}

bool FloatRange::Equals(const FloatRange& A, const FloatRange& B)
{
    return engine::Mathf::Approximately(A.from, B.from) && engine::Mathf::Approximately(A.to, B.to);
}

std::int32_t FloatRange::GetHashCode() const
{
    const auto hash =
        static_cast<std::uint32_t>(FloatHashCode(from)) + 31u * static_cast<std::uint32_t>(FloatHashCode(to));
    return static_cast<std::int32_t>(hash);
}

std::string FloatRange::ToString() const
{
    return ToString("[{0}:{1}]");
}

std::string FloatRange::ToString(std::string_view format) const
{
    return engine::Format(format, from, to);
}

FloatRange FloatRange::Lerp(const FloatRange& A, const FloatRange& B, float t)
{
    return FloatRange(B.from * t + A.from * (1.0f - t), B.to * t + A.to * (1.0f - t));
}

FloatRange FloatRange::Add(const FloatRange& A, const FloatRange& B)
{
    return FloatRange(A.from + B.from, A.to + B.to);
}

FloatRange FloatRangeUtils::Square(const FloatRange& A)
{
    // The order of the ends can change: [-2, 1] becomes [4, 1].
    return FloatRange(A.from * A.from, A.to * A.to);
}

}  // namespace holms
