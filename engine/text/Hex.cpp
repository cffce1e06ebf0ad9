/*
 * Converts bytes to and from pairs of hexadecimal digits, high half first.
 */
#include "engine/text/Hex.h"

namespace engine
{
void AppendHexByte(std::string& text, uint8_t value, HexCase letters)
{
    const char* digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    text.push_back(digits[value >> 4]);
    text.push_back(digits[value & 0x0F]);
}

bool DecodeHex(std::string_view hex, std::string& bytes)
{
    // Tested before the clear, so an odd length leaves `bytes` as it was passed in.
    if (hex.size() % 2 != 0)
        return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        const int high = HexDigitValue(hex[i]);
        const int low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        // For "f3" this is 15 * 16 + 3 = 243.
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

}  // namespace engine
