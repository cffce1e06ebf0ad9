/*
 * Converts 8-bit colours to hexadecimal text and such text back to float colours. Reading cuts the
 * text into pairs, runs each through a trimming byte parser built on a single-digit decoder, and
 * gives up at the first bad pair. The functions share no state.
 */
#include "foundation/text/ColorUtils.h"

#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "engine/log/LogFormat.h"
#include "engine/text/TextUtils.h"

namespace holms::ColorUtils
{
namespace
{
std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// One or two hexadecimal digits, with white space allowed around them.
std::optional<uint8_t> ParseHexByte(std::string_view pair)
{
    const std::string_view digits = engine::Trim(pair);
    // A pair of nothing but white space is an error, not zero.
    if (digits.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : digits)
    {
        const std::optional<int> digit = HexDigit(c);
        if (!digit)
            return std::nullopt;
        value = value * 16 + *digit;
    }
    // The caller passes two characters at most, so the value fits a byte: "9F" gives 9 * 16 + 15 =
    // 159.
    return static_cast<uint8_t>(value);
}
}  // namespace

std::string ColorToHex(engine::Color32 color)
{
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

engine::Color HexToColor(std::string_view hex)
{
    uint8_t bytes[4] = {};
    // Checked first because `substr` throws when its start lies beyond the end.
    bool valid = hex.size() >= 8;
    for (size_t i = 0; valid && i < 4; ++i)
    {
        const std::optional<uint8_t> byte = ParseHexByte(hex.substr(i * 2, 2));
        valid = byte.has_value();
        bytes[i] = byte.value_or(0);
    }
    if (!valid)
    {
        engine::LogErrorFormat("ColorUtils.HexToColor: '{0}' is not eight hexadecimal digits", hex);
        return engine::Color();
    }
    return engine::ToColor(engine::Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

}  // namespace holms::ColorUtils
