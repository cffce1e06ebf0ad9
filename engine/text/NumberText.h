#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// Numbers to text and back, culture-invariant ("." point, "," groups).
//
// Default texts: integers in plain decimal; floats and doubles in their shortest round-trip form,
// in plain notation from 1E-04 up to 1E+07 for a float (1E+15 for a double, or further while the
// digits themselves need it), else as "1.5E-07": 1.5 -> "1.5", 1e-05 -> "1E-05", 1e20 -> "1E+20",
// -0.0 -> "-0", NaN -> "NaN", infinities -> "Infinity" / "-Infinity". A float is written as a float:
// 0.1f is "0.1", not the double's "0.10000000149011612".
//
// Format strings are the .NET numeric ones: "N3", "F2", "X2", "D3", "E", "G", "R", "P", or a picture
// such as "00.00", "000" or "#,0". See engine/text/internal/NumberFormatter.cpp for rounding.

namespace engine
{
template <class T>
concept FormattableInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

std::string ToString(float value);
std::string ToString(double value);
/// "True" or "False".
std::string ToString(bool value);
std::string ToString(int64_t value);
std::string ToString(uint64_t value);

template <FormattableInteger T>
std::string ToString(T value)
{
    if constexpr (std::is_signed_v<T>)
        return ToString(static_cast<int64_t>(value));
    else
        return ToString(static_cast<uint64_t>(value));
}

/// The value under a numeric format string. A format that does not apply (hexadecimal of a float, an
/// unknown letter) logs a warning and gives the default text.
std::string ToString(float value, std::string_view format);
std::string ToString(double value, std::string_view format);
std::string ToStringInteger(int64_t value, int byteWidth, std::string_view format);
std::string ToStringInteger(uint64_t value, int byteWidth, std::string_view format);

template <FormattableInteger T>
std::string ToString(T value, std::string_view format)
{
    if constexpr (std::is_signed_v<T>)
        return ToStringInteger(static_cast<int64_t>(value), static_cast<int>(sizeof(T)), format);
    else
        return ToStringInteger(static_cast<uint64_t>(value), static_cast<int>(sizeof(T)), format);
}

/// A whole number: optional white space around, an optional leading "+" or "-", decimal digits and
/// nothing else. On failure (no digits, other characters, outside the type's range) `result` is 0 and
/// the answer is false.
bool TryParseInt(std::string_view text, int32_t& result);
bool TryParseInt64(std::string_view text, int64_t& result);

/// A decimal number: optional white space around, an optional leading sign, digits with "," group
/// separators allowed among the integer digits, an optional "." and fraction, an optional exponent
/// ("e5", "E-3"); or "NaN", "Infinity", "-Infinity" in any letter case. The result is the nearest
/// value of the type. A finite text beyond the type's range fails (it does not become infinity); one
/// too small becomes zero. On failure `result` is 0 and the answer is false.
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);

}  // namespace engine
