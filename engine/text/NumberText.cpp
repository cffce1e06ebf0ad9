/*
 * Turns numbers into text and text into numbers, independently of each other. Every numeric
 * `ToString` wraps its value in a `NumberArg` and goes through `Text`, which hands it to the
 * shared number formatter and logs any problem. The parsers trim the text, must consume all that
 * is left, and report failure by returning false with `result` at 0. Whole numbers are read as a
 * sign and an unsigned magnitude; decimals are first rewritten by `NormaliseDecimal` into a form
 * that `std::from_chars` accepts.
 */
#include "engine/text/NumberText.h"

#include "engine/log/Log.h"
#include "engine/text/TextUtils.h"
#include "engine/text/internal/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine
{
namespace
{
using internal::NumberArg;

std::string Text(const NumberArg& number, std::string_view format)
{
    std::string out;
    std::string problem;
    // A format that does not apply is only logged; whatever text was appended is still returned.
    if (!internal::AppendNumber(out, number, format, &problem))
        LogWarning("Number format \"" + std::string(format) + "\": " + problem);
    return out;
}

template <class T>
bool ParseWhole(std::string_view text, T& result)
{
    result = 0;
    text = Trim(text);
    bool negative = false;
    // The sign is taken off by hand because `std::from_chars` accepts no leading '+', and no '-'
    // for an unsigned type. A second sign, as in "+-5", therefore fails below.
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
    {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    // Read the magnitude unsigned so that the most negative value fits.
    using Unsigned = std::make_unsigned_t<T>;
    Unsigned magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping early counts as failure too, so "12abc" is rejected rather than read as 12.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    // Two's complement has one more negative value than positive: for `int32_t` the limit is
    // 2147483647, or 2147483648 after a minus sign.
    const Unsigned limit = static_cast<Unsigned>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
    if (magnitude > limit)
        return false;
    // Negating while still unsigned wraps instead of overflowing: for "-2147483648", 0 -
    // 2147483648 gives 2147483648 again, which converts to the lowest `int32_t`.
    result = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    return true;
}

/// Checks the number syntax and copies it without group separators, ready for `std::from_chars`.
/// `magnitude` is the decimal exponent of the first significant digit (to tell an underflow from an
/// overflow); `zero` is set when the text has no significant digit.
bool NormaliseDecimal(std::string_view text, std::string& plain, long& magnitude, bool& zero)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        // A '+' is dropped rather than copied, since `std::from_chars` would reject it.
        if (text[i] == '-')
            plain.push_back('-');
        ++i;
    }
    int integerDigits = 0;
    int fractionDigits = 0;
    long firstSignificant = 0;
    bool seenSignificant = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
        {
            if (c != '0' && !seenSignificant)
            {
                seenSignificant = true;
                // Counts the digits before this one, leading zeros included; separators are not
                // counted.
                firstSignificant = integerDigits;
            }
            plain.push_back(c);
            ++integerDigits;
        }
        else if (c == ',' && integerDigits > 0)
        {
            // Group sizes are not checked: "1,234" and "12,34" both become 1234. A comma before
            // the first digit ends the loop and makes the text fail.
            continue;
        }
        else
        {
            break;
        }
    }
    if (i < text.size() && text[i] == '.')
    {
        plain.push_back('.');
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        {
            if (text[i] != '0' && !seenSignificant)
            {
                seenSignificant = true;
                firstSignificant = integerDigits + fractionDigits;
            }
            plain.push_back(text[i]);
            ++fractionDigits;
        }
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass but "." does not.
    if (integerDigits + fractionDigits == 0)
        return false;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        plain.push_back('e');
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        {
            negativeExponent = text[i] == '-';
            plain.push_back(text[i]);
            ++i;
        }
        const size_t digitsStart = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        {
            plain.push_back(text[i]);
            // Growth stops once the exponent reaches a million, which keeps it below ten million
            // and clear of overflow however many digits follow. Its sign and rough size are all
            // that matter here, as the full digits go into `plain`.
            if (exponent < 1000000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == digitsStart)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return false;
    zero = !seenSignificant;
    // The value lies below ten to the power of `magnitude`, and at or above a tenth of that.
    // "1234" gives 4 - 0 + 0 = 4; "0.00012" has four digits before the 1, giving 1 - 4 + 0 = -3.
    magnitude = integerDigits - firstSignificant + exponent;
    return true;
}

template <class T>
bool ParseDecimal(std::string_view text, T& result)
{
    result = 0;
    text = Trim(text);
    // The unsigned view serves only the special words; `NormaliseDecimal` gets the text with its
    // sign.
    std::string_view unsignedText = text;
    bool negative = false;
    if (!unsignedText.empty() && (unsignedText[0] == '+' || unsignedText[0] == '-'))
    {
        negative = unsignedText[0] == '-';
        unsignedText.remove_prefix(1);
    }
    // A sign before NaN is accepted and has no effect.
    if (EqualsIgnoreCase(unsignedText, "NaN"))
    {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(unsignedText, "Infinity"))
    {
        result = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    std::string plain;
    long magnitude = 0;
    bool zero = false;
    if (!NormaliseDecimal(text, plain, magnitude, zero))
        return false;
    T value = 0;
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::general);
    // `std::from_chars` reports the same error for too large and too small. A magnitude of 0 or
    // less means the number is below 1, so it can only be too small: as a float, "1e-60" has
    // magnitude -59 and becomes 0, while "1e60" has 61 and fails below.
    if (error == std::errc::result_out_of_range && !zero && magnitude <= 0)
    {
        // Too small for the type: the nearest value is a zero of the text's sign.
        result = negative ? -T(0) : T(0);
        return true;
    }
    if (error != std::errc() || end != plain.data() + plain.size())
        return false;
    result = value;
    return true;
}

}  // namespace

std::string ToString(float value)
{
    return Text(NumberArg::FromSingle(value), {});
}

std::string ToString(double value)
{
    return Text(NumberArg::FromDouble(value), {});
}

std::string ToString(bool value)
{
    return value ? "True" : "False";
}

std::string ToString(int64_t value)
{
    return Text(NumberArg::FromSigned(value, 8), {});
}

std::string ToString(uint64_t value)
{
    return Text(NumberArg::FromUnsigned(value, 8), {});
}

std::string ToString(float value, std::string_view format)
{
    return Text(NumberArg::FromSingle(value), format);
}

std::string ToString(double value, std::string_view format)
{
    return Text(NumberArg::FromDouble(value), format);
}

std::string ToStringInteger(int64_t value, int byteWidth, std::string_view format)
{
    // The width has to come from the caller, because a value widened to 64 bits no longer shows
    // what size it had.
    return Text(NumberArg::FromSigned(value, byteWidth), format);
}

std::string ToStringInteger(uint64_t value, int byteWidth, std::string_view format)
{
    return Text(NumberArg::FromUnsigned(value, byteWidth), format);
}

bool TryParseInt(std::string_view text, int32_t& result)
{
    return ParseWhole(text, result);
}

bool TryParseInt64(std::string_view text, int64_t& result)
{
    return ParseWhole(text, result);
}

bool TryParseFloat(std::string_view text, float& result)
{
    // The result type sets the accepted range: "1e60" fails here but parses as a double.
    return ParseDecimal(text, result);
}

bool TryParseDouble(std::string_view text, double& result)
{
    return ParseDecimal(text, result);
}

}  // namespace engine
