/*
 * Hash codes for floats, doubles and text, which `ItemHashCode` picks by item type.
 */
#include "foundation/collections/ItemTraits.h"

#include <bit>

namespace holms
{
std::int32_t FloatHashCode(float value)
{
    // -0 equals 0, so it must hash alike.
    if (value == 0.0f)
        return 0;
    return std::bit_cast<std::int32_t>(value);
}

std::int32_t DoubleHashCode(double value)
{
    if (value == 0.0)
        return 0;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Folds in the high half; 1.0 and 2.0 differ only there.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

std::int32_t StringHashCode(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (char c : text)
    {
        // Through `unsigned char`, bytes above 127 hash alike whether `char` is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace holms
