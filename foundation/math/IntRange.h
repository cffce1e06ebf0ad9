#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace holms
{
/// Two 32-bit integers, both ends included. Arithmetic wraps at 32 bits.
struct IntRange
{
    IntRange() = default;
    IntRange(std::int32_t min, std::int32_t max) : from(min), to(max) {}

    /// A random integer from `from` to `to`, both included, from the engine's shared generator.
    std::int32_t RandomValue() const;
    /// Reseeds the engine's shared generator (for every later user too), then as `RandomValue()`.
    std::int32_t RandomValue(std::int32_t seed) const;
    std::int32_t Range() const;
    /// The rule of `FloatRange::ClampValue`: `from` below `from`, else `to` above `to`, else v.
    std::int32_t ClampValue(std::int32_t v) const;
    /// `from` + (`to` - `from`) * t to the nearest integer, halves to even.
    std::int32_t GetValue(float t) const;
    bool Contains(std::int32_t v) const { return from <= v && v <= to; }

    bool Equals(const IntRange& other) const { return from == other.from && to == other.to; }
    /// `from` + 31 * `to`, wrapping.
    std::int32_t GetHashCode() const;
    /// "[from:to]".
    std::string ToString() const;
    /// The composite format with {0} = `from` and {1} = `to`.
    std::string ToString(std::string_view format) const;

    friend bool operator==(const IntRange& a, const IntRange& b) { return a.Equals(b); }
    friend IntRange operator*(const IntRange& r, std::int32_t n);
    friend IntRange operator+(const IntRange& r, std::int32_t n);
    friend IntRange operator-(const IntRange& r, std::int32_t n);
    /// Truncating toward zero. Dividing by 0 is an error (logged) and gives the range unchanged.
    friend IntRange operator/(const IntRange& r, std::int32_t n);

    template <class V>
    void Fields(V& v)
    {
        v("from", from);
        v("to", to);
    }

    std::int32_t from = 0;
    std::int32_t to = 0;
};

}  // namespace holms
