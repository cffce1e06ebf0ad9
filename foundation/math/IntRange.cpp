/*
 * Integer range operations that compute in 64 bits and then cut the result back to 32, so that
 * overflow wraps instead of being undefined. The arithmetic operators and the width share one
 * wrapping helper. Random draws come from the engine's shared generator, whose state the seeded
 * overload replaces first.
 */
#include "foundation/math/IntRange.h"

#include <limits>

#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"

namespace holms
{
namespace
{
std::int32_t Wrap(std::int64_t value)
{
    // Going through unsigned keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

std::int32_t WrappedDivide(std::int32_t value, std::int32_t divisor)
{
    // The lowest int over -1 has no 32-bit quotient; it wraps back to itself.
    return Wrap(static_cast<std::int64_t>(value) / divisor);
}
}  // namespace

std::int32_t IntRange::RandomValue() const
{
    if (to == std::numeric_limits<std::int32_t>::max())
    {
        // [from, to + 1) does not fit 32 bits; draw from [from - 1, to) and shift up instead, or take raw
        // bits when the range is every integer.
        if (from == std::numeric_limits<std::int32_t>::min())
            return static_cast<std::int32_t>(engine::Random::NextUInt32());
        // `from` is above the lowest integer here, so `from` - 1 cannot overflow. For [5, max] the
        // draw covers [4, max) and the shift makes it 5 to max.
        return engine::Random::Range(from - 1, to) + 1;
    }
    // The upper bound of the draw is excluded, hence the + 1: [1, 6] draws from [1, 7).
    return engine::Random::Range(from, to + 1);
}

std::int32_t IntRange::RandomValue(std::int32_t seed) const
{
    engine::Random::InitState(seed);
    return RandomValue();
}

std::int32_t IntRange::Range() const
{
    // The full integer range has width 4294967295, which wraps to -1.
    return Wrap(static_cast<std::int64_t>(to) - from);
}

std::int32_t IntRange::ClampValue(std::int32_t v) const
{
    if (v < from)
        return from;
    if (v > to)
        return to;
    return v;
}

std::int32_t IntRange::GetValue(float t) const
{
    // Subtracting in 64 bits keeps wide ranges from overflowing. The float conversion rounds, so
    // large ends may not be reproduced exactly at t = 0 or 1.
    const float width = static_cast<float>(static_cast<std::int64_t>(to) - from);
    return engine::Mathf::RoundToInt(static_cast<float>(from) + width * t);
}

std::int32_t IntRange::GetHashCode() const
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(from) + 31u * static_cast<std::uint32_t>(to));
}

std::string IntRange::ToString() const
{
    return ToString("[{0}:{1}]");
}

std::string IntRange::ToString(std::string_view format) const
{
    return engine::Format(format, from, to);
}

IntRange operator*(const IntRange& r, std::int32_t n)
{
    return IntRange(Wrap(static_cast<std::int64_t>(r.from) * n), Wrap(static_cast<std::int64_t>(r.to) * n));
}

IntRange operator+(const IntRange& r, std::int32_t n)
{
    return IntRange(Wrap(static_cast<std::int64_t>(r.from) + n), Wrap(static_cast<std::int64_t>(r.to) + n));
}

IntRange operator-(const IntRange& r, std::int32_t n)
{
    return IntRange(Wrap(static_cast<std::int64_t>(r.from) - n), Wrap(static_cast<std::int64_t>(r.to) - n));
}

IntRange operator/(const IntRange& r, std::int32_t n)
{
    // Integer division by zero is undefined, so it must be caught before the helper divides.
    if (n == 0)
    {
        engine::LogErrorFormat("IntRange {0} divided by 0", r.ToString());
        return r;
    }
    return IntRange(WrappedDivide(r.from, n), WrappedDivide(r.to, n));
}

}  // namespace holms
