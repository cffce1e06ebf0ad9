#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Hexadecimal digits for colours and stored bytes.

namespace engine
{
/// The value of one hexadecimal digit of either case, or -1 for any other character.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

enum class HexCase
{
    Lower,
    Upper,
};

/// Appends `value` as two digits.
void AppendHexByte(std::string& text, uint8_t value, HexCase letters);

/// Reads pairs of digits (either case) into `bytes`. Returns false on an odd length or any other
/// character; `bytes` then holds whatever came before the fault.
bool DecodeHex(std::string_view hex, std::string& bytes);

}  // namespace engine
