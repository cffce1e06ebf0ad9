#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine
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

void AppendByte(std::string& text, uint8_t value)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    text.push_back(kDigits[value >> 4]);
    text.push_back(kDigits[value & 15]);
}
}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color)
{
    if (text.empty() || text.front() != '#')
        return false;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8)
        return false;
    std::array<uint8_t, 4> bytes = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size(); i += 2)
    {
        const std::optional<int> high = HexDigit(digits[i]);
        const std::optional<int> low = HexDigit(digits[i + 1]);
        if (!high || !low)
            return false;
        bytes[i / 2] = static_cast<uint8_t>(*high * 16 + *low);
    }
    color = ToColor(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color)
{
    const Color32 c = ToColor32(color);
    std::string text;
    text.reserve(6);
    AppendByte(text, c.r);
    AppendByte(text, c.g);
    AppendByte(text, c.b);
    return text;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color)
{
    std::string text = ToHtmlStringRGB(color);
    AppendByte(text, ToColor32(color).a);
    return text;
}

}  // namespace engine
