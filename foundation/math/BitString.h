#pragma once

#include <cstdint>

namespace holms
{
/// A length and a value of bits, with no behaviour of its own.
class BitString
{
public:
    BitString() = default;
    BitString(std::int32_t len, std::int32_t val) : len(len), val(val) {}

    std::int32_t len = 0;
    std::int32_t val = 0;
};

}  // namespace holms
