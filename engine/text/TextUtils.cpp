/*
 * Changes ASCII case, compares and trims text, and checks whether bytes form well-formed UTF-8.
 * The string functions apply the header's single-character helpers byte by byte: every byte of a
 * multi-byte character is 0x80 or above, outside the ranges those helpers test. No state is kept
 * between calls.
 */
#include "engine/text/TextUtils.h"

#include <cstdint>

namespace engine
{
std::string ToLowerInvariant(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = ToLowerInvariant(c);
    return result;
}

std::string ToUpperInvariant(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = ToUpperInvariant(c);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (ToLowerInvariant(a[i]) != ToLowerInvariant(b[i]))
            return false;
    }
    return true;
}

// The result is a view into the caller's characters, so it must not outlive them. Text of white
// space alone gives an empty view.
std::string_view Trim(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool IsValidUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size())
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80)
        {
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t codePoint = 0;
        if ((byte & 0xE0) == 0xC0)
        {
            length = 2;
            codePoint = byte & 0x1F;
        }
        else if ((byte & 0xF0) == 0xE0)
        {
            length = 3;
            codePoint = byte & 0x0F;
        }
        else if ((byte & 0xF8) == 0xF0)
        {
            length = 4;
            codePoint = byte & 0x07;
        }
        else
        {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text fails without reading past it.
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by sequence length, the least code point that needs that many bytes. C0 80
        // decodes to 0, below the 0x80 for two bytes, so it is refused as overlong.
        constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace engine
