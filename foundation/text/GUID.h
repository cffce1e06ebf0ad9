#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace holms
{
/// New random identifiers: 64-bit keys from a generator seeded by the clock at first use, and UUID
/// texts from the system's random source.
class GUID
{
public:
    static std::mt19937_64& Random();
    static int64_t GenerateLong();
    static uint64_t GenerateULong();
    /// 32 lower-case hexadecimal digits grouped 8-4-4-4-12 with hyphens (a version 4 UUID).
    static std::string GenerateString();
};

}  // namespace holms
