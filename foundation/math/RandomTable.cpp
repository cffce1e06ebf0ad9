/*
 * Fills the shared constant table from four given values and a fixed-seed integer sequence, so the
 * contents never vary.
 */
#include "foundation/math/RandomTable.h"

#include <cstdint>

namespace holms
{
namespace
{
constexpr std::array<float, RandomTable::kCount> MakeValues()
{
    std::array<float, RandomTable::kCount> values{};
    values[0] = 0.4639f;
    values[1] = 0.34f;
    values[2] = 0.223f;
    values[3] = 0.4684f;
    // The rest from a fixed linear congruential sequence, mapped onto the ten-thousandths 12 .. 9987.
    std::uint32_t state = 0x4639u;
    for (int i = 4; i < RandomTable::kCount; ++i)
    {
        // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on.
        state = state * 1664525u + 1013904223u;
        // The shift discards the low bits, the least random ones in such a sequence.
        const std::uint32_t tenThousandths = 12u + (state >> 8) % (9987u - 12u + 1u);
        values[static_cast<std::size_t>(i)] = static_cast<float>(tenThousandths) / 10000.0f;
    }
    return values;
}
}  // namespace

const std::array<float, RandomTable::kCount> RandomTable::Values = MakeValues();

}  // namespace holms
