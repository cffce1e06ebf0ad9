/*
 * Produces random 64-bit keys and UUID texts by two separate routes. The keys come from one shared
 * generator, the signed form being the same bits reinterpreted; each text draws afresh from the
 * system's random device.
 */
#include "foundation/text/GUID.h"

#include <array>
#include <chrono>

namespace holms
{
std::mt19937_64& GUID::Random()
{
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937_64 rnd(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return rnd;
}

uint64_t GUID::GenerateULong()
{
    return Random()();
}

int64_t GUID::GenerateLong()
{
    return static_cast<int64_t>(GenerateULong());
}

std::string GUID::GenerateString()
{
    std::random_device device;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4)
    {
        const uint32_t word = device();
        for (size_t b = 0; b < 4; ++b)
            bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    // Only the high half changes: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // Hyphens go before these bytes, two digits each.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace holms
