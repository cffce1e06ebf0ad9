/*
 * Converts between colours and web hex text. Both parsers share the byte version, so the float one
 * accepts exactly the same strings, and both writers go through ToColor32, which clamps and rounds
 * the channels.
 */
#include "engine/math/ColorUtility.h"

#include "engine/text/Hex.h"

#include <cstdint>

namespace engine
{
bool ColorUtility::TryParseHtmlString(std::string_view text, Color32& color)
{
    if (text.empty() || text.front() != '#')
        return false;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8)
        return false;
    // Decoding goes into a local string so that a failure leaves the caller's colour untouched.
    std::string bytes;
    if (!DecodeHex(digits, bytes))
        return false;
    // Six digits make three bytes, so "#FF8000" needs an opaque alpha appended before byte(3) is
    // read below.
    if (bytes.size() == 3)
        bytes.push_back(static_cast<char>(255));
    const auto byte = [&bytes](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    color = Color32(byte(0), byte(1), byte(2), byte(3));
    return true;
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color)
{
    Color32 bytes;
    if (!TryParseHtmlString(text, bytes))
        return false;
    color = ToColor(bytes);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color)
{
    const Color32 c = ToColor32(color);
    std::string text;
    text.reserve(6);
    AppendHexByte(text, c.r, HexCase::Upper);
    AppendHexByte(text, c.g, HexCase::Upper);
    AppendHexByte(text, c.b, HexCase::Upper);
    return text;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color)
{
    std::string text = ToHtmlStringRGB(color);
    AppendHexByte(text, ToColor32(color).a, HexCase::Upper);
    return text;
}

}  // namespace engine
