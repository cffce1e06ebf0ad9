#pragma once

#include <string>
#include <string_view>

// Culture-independent text helpers. Text is UTF-8; only ASCII letters change case and only ASCII white
// space counts as white space, so multi-byte characters always pass through untouched.

namespace engine
{
/// White space as the number parsers see it: tab, line feed, vertical tab, form feed, carriage return
/// and space.
constexpr bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr char ToLowerInvariant(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpperInvariant(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

/// Equal texts when ASCII letters are compared without regard to case, character by character.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing above
/// U+10FFFF.
bool IsValidUtf8(std::string_view text);

/// The text without leading and trailing white space (see `IsWhiteSpace`).
std::string_view Trim(std::string_view text);

}  // namespace engine
