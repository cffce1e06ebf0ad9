#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"

namespace holms
{
/// Two floats, the values at parameter 0 and 1. Nothing requires `from` <= `to`; where an inverted range
/// behaves differently, the operation says so. Equality is the engine's approximate comparison of both
/// ends.
struct FloatRange
{
    FloatRange() = default;
    FloatRange(float from, float to) : from(from), to(to) {}
    /// `from` = x, `to` = y.
    explicit FloatRange(const engine::Vector2& vec2Limits) : from(vec2Limits.x), to(vec2Limits.y) {}

    /// A random value between the ends, both included, from the engine's shared generator.
    float RandomValue() const;
    /// `to` - `from`; negative for an inverted range.
    float Range() const { return to - from; }
    /// `from` below `from`, else `to` above `to`, else v. An inverted range maps everything below `from`
    /// to `from` and everything else to `to`.
    float ClampValue(float v) const;
    float Min() const { return from < to ? from : to; }
    float Max() const { return from > to ? from : to; }
    /// The range with the smaller end first.
    static FloatRange CreateSafe(float A, float B);
    /// `from` when the range is narrower than 2 * epsilon; else v clamped into [from + epsilon,
    /// to - epsilon] in the order of `ClampValue`.
    float SoftClamp(float v, float epsilon = std::numeric_limits<float>::denorm_min()) const;
    /// `SoftClamp` of a double (the default epsilon): the same bounds, so the answer rounded to a float
    /// is `SoftClamp` of the rounded value.
    double SoftClampPrecise(double v) const;
    /// The overlap with (otherFrom, otherTo); inverted when the two do not overlap.
    FloatRange ClampRange(float otherFrom, float otherTo) const;
    /// `from` + (`to` - `from`) * t, unclamped.
    float GetValue(float t) const { return from + (to - from) * t; }
    /// `to` when the flag is set, else `from`. Takes exactly a bool, so that `GetValue(1)` is a parameter.
    template <std::same_as<bool> Bool>
    float GetValue(Bool useTo) const
    {
        return useTo ? to : from;
    }
    /// (v - `from`) / (`to` - `from`), unguarded.
    float GetParamUnsafe(float v) const { return (v - from) / (to - from); }
    /// As `GetParamUnsafe`, but a range no wider than 1e-5 counts as empty: 0 at or below `from`, else 1.
    float GetParam(float v) const;
    float GetParamClamped(float v) const;
    /// `from` <= v <= `to`; an inverted range contains nothing.
    bool Contains(float v) const { return from <= v && v <= to; }
    bool Contains(const FloatRange& other) const;

    static bool Equals(const FloatRange& A, const FloatRange& B);
    bool Equals(const FloatRange& other) const { return Equals(*this, other); }
    /// hash(`from`) + 31 * hash(`to`), a float's hash being its bit pattern. Approximately equal ranges
    /// may hash differently.
    std::int32_t GetHashCode() const;
    /// "[from:to]".
    std::string ToString() const;
    /// The composite format with {0} = `from` and {1} = `to`.
    std::string ToString(std::string_view format) const;

    /// Both ends lerped, unclamped.
    static FloatRange Lerp(const FloatRange& A, const FloatRange& B, float t);
    static FloatRange Add(const FloatRange& A, const FloatRange& B);

    friend bool operator==(const FloatRange& a, const FloatRange& b) { return Equals(a, b); }
    friend FloatRange operator*(const FloatRange& r, float s) { return FloatRange(r.from * s, r.to * s); }
    friend FloatRange operator+(const FloatRange& r, float s) { return FloatRange(r.from + s, r.to + s); }
    friend FloatRange operator-(const FloatRange& r, float s) { return FloatRange(r.from - s, r.to - s); }

    template <class V>
    void Fields(V& v)
    {
        v("from", from);
        v("to", to);
    }

    float from = 0.0f;
    float to = 0.0f;
};

struct FloatRangeUtils
{
    /// Both ends squared.
    static FloatRange Square(const FloatRange& A);
};

}  // namespace holms
