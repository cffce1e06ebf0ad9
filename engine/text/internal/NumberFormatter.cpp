#include "engine/text/internal/NumberFormatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

// The texts follow the invariant culture of the .NET runtime the game's texts were written for:
// "." decimal point, "," group separator in groups of three, "-" sign, "NaN", "Infinity", "-Infinity",
// and " %" after a percentage.
//
// Rounding follows the same runtime. Standard forms of floating-point values ("F2", "N3", "E", "G5")
// round the exact binary value correctly (halves to even, which only matters for values that sit
// exactly on a half). Custom pictures ("00.00") first take 15 significant digits of a double (7 of a
// float) and then round those half away from zero, and integers round half away from zero too.

namespace engine::internal
{
namespace
{
constexpr int kDoubleGeneralDigits = 15;
constexpr int kSingleGeneralDigits = 7;
constexpr int kDoubleCustomDigits = 15;
constexpr int kSingleCustomDigits = 7;
constexpr int kMaxPrecision = 99;
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

/// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^scale. No leading or trailing zeros are
/// kept, so zero is an empty digit string.
struct Digits
{
    std::string digits;
    int scale = 0;
    bool negative = false;
    /// From a float or double, whose rounded-to-zero negative values keep their sign in standard forms.
    bool floating = false;

    bool IsZero() const { return digits.empty(); }

    void Normalise()
    {
        size_t leading = 0;
        while (leading < digits.size() && digits[leading] == '0')
            ++leading;
        digits.erase(0, leading);
        scale -= static_cast<int>(leading);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            scale = 0;
    }

    /// Keeps the digits before `position` (counted from the first digit), rounding half away from zero.
    void Round(int position)
    {
        if (position < 0)
        {
            digits.clear();
            scale = 0;
            return;
        }
        if (position >= static_cast<int>(digits.size()))
            return;
        const bool up = digits[static_cast<size_t>(position)] >= '5';
        digits.resize(static_cast<size_t>(position));
        if (up)
        {
            int i = position - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
                --i;
            if (i < 0)
            {
                digits = "1";
                ++scale;
            }
            else
            {
                digits.resize(static_cast<size_t>(i) + 1);
                ++digits[static_cast<size_t>(i)];
            }
        }
        Normalise();
    }

    /// The digit at a decimal position counted from the first digit (negative positions lie before it).
    char DigitAt(int index) const
    {
        if (index < 0 || index >= static_cast<int>(digits.size()))
            return '0';
        return digits[static_cast<size_t>(index)];
    }
};

Digits FromInteger(uint64_t magnitude, bool negative)
{
    Digits result;
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    result.digits.assign(buffer.data(), end);
    result.scale = static_cast<int>(result.digits.size());
    result.negative = negative;
    result.Normalise();
    return result;
}

uint64_t Magnitude(int64_t value)
{
    // Two's complement negation in unsigned arithmetic, so the smallest value has a magnitude too.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

Digits FromNumberInteger(const NumberArg& number)
{
    if (number.kind == NumberArg::Kind::Signed)
        return FromInteger(Magnitude(number.signedValue), number.signedValue < 0);
    return FromInteger(number.unsignedValue, false);
}

// Reads the text of `std::to_chars` in scientific ("-1.25e+03") or fixed ("-1250.00") notation.
Digits FromCharsText(std::string_view text)
{
    Digits result;
    result.floating = true;
    result.digits.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && text[i] == '-')
    {
        result.negative = true;
        ++i;
    }
    int integerDigits = 0;
    bool pastPoint = false;
    for (; i < text.size() && text[i] != 'e'; ++i)
    {
        if (text[i] == '.')
        {
            pastPoint = true;
            continue;
        }
        result.digits.push_back(text[i]);
        if (!pastPoint)
            ++integerDigits;
    }
    int exponent = 0;
    if (i < text.size())
    {
        const char* first = text.data() + i + 1;
        if (*first == '+')
            ++first;
        std::from_chars(first, text.data() + text.size(), exponent);
    }
    result.scale = integerDigits + exponent;
    result.Normalise();
    return result;
}

template <class T>
Digits Shortest(T value)
{
    std::array<char, 64> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific).ptr;
    return FromCharsText(std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())));
}

/// The value correctly rounded to `fractionDigits` digits after the point.
Digits FixedDigits(double value, int fractionDigits)
{
    // Room for the 309 integer digits of the largest double, the point, the fraction and the sign.
    std::array<char, 320 + kMaxPrecision + 8> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, fractionDigits);
    if (result.ec != std::errc())
        return Digits{};
    return FromCharsText(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}

/// The value correctly rounded to `count` significant digits.
Digits SignificantDigits(double value, int count)
{
    std::array<char, kMaxPrecision + 16> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, std::max(count, 1) - 1);
    if (result.ec != std::errc())
        return Digits{};
    return FromCharsText(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}

bool IsFloating(const NumberArg& number)
{
    return number.kind == NumberArg::Kind::Single || number.kind == NumberArg::Kind::Double;
}

// ---------------------------------------------------------------------------------------------------
// Standard forms

void AppendSign(std::string& out, const Digits& d)
{
    if (d.negative && (!d.IsZero() || d.floating))
        out.push_back('-');
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool alwaysSign)
{
    out.push_back(letter);
    if (exponent < 0)
        out.push_back('-');
    else if (alwaysSign)
        out.push_back('+');
    std::array<char, 16> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(exponent)).ptr;
    const int length = static_cast<int>(end - buffer.data());
    out.append(static_cast<size_t>(std::max(0, minDigits - length)), '0');
    out.append(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

/// The integer part of the value (at least "0"), with group separators when asked.
void AppendIntegerPart(std::string& out, const Digits& d, bool group)
{
    if (d.scale <= 0)
    {
        out.push_back('0');
        return;
    }
    for (int i = 0; i < d.scale; ++i)
    {
        out.push_back(d.DigitAt(i));
        const int remaining = d.scale - 1 - i;
        if (group && remaining > 0 && remaining % 3 == 0)
            out.push_back(',');
    }
}

void AppendFixed(std::string& out, const Digits& d, int fractionDigits, bool group)
{
    AppendSign(out, d);
    AppendIntegerPart(out, d, group);
    if (fractionDigits > 0)
    {
        out.push_back('.');
        for (int k = 0; k < fractionDigits; ++k)
            out.push_back(d.DigitAt(d.scale + k));
    }
}

void AppendScientific(std::string& out, const Digits& d, int fractionDigits, char letter)
{
    AppendSign(out, d);
    out.push_back(d.DigitAt(0));
    if (fractionDigits > 0)
    {
        out.push_back('.');
        for (int k = 1; k <= fractionDigits; ++k)
            out.push_back(d.DigitAt(k));
    }
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, letter, 3, true);
}

/// Plain notation unless the point lies more than `maxDigits` places right of the first digit or more
/// than three places left of it.
void AppendGeneral(std::string& out, const Digits& d, int maxDigits, char letter)
{
    AppendSign(out, d);
    const int length = static_cast<int>(d.digits.size());
    if (!d.IsZero() && (d.scale > maxDigits || d.scale < -3))
    {
        out.push_back(d.digits[0]);
        if (length > 1)
        {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        AppendExponent(out, d.scale - 1, letter, 2, true);
        return;
    }
    AppendIntegerPart(out, d, false);
    if (length > d.scale)
    {
        out.push_back('.');
        for (int k = d.scale; k < length; ++k)
            out.push_back(d.DigitAt(k));
    }
}

/// The shortest round-trip digits of a finite float or double in the general form, as
/// `AppendGeneral(Shortest(value), max(digits, generalDigits))` writes them, without building the digits
/// as a string on the way: the form of nearly every number the game logs. The digits are read from
/// `std::to_chars`' shortest scientific text in place, and the text is put together in a buffer and
/// appended once.
template <class T>
void AppendShortestGeneral(std::string& out, T value, int generalDigits)
{
    // Sign, up to 17 digits, a point, "0." and up to three zeros before them, or an exponent: well inside.
    std::array<char, 48> text;
    char* at = text.data();
    if (std::signbit(value))
        *at++ = '-';
    if (value == T(0))
    {
        *at++ = '0';
        out.append(text.data(), static_cast<size_t>(at - text.data()));
        return;
    }
    // The shortest round-trip digits in scientific form, "d[.ddd]e±XX": the first digit, the rest, the
    // exponent of the first. Shortest digits carry no trailing zeros.
    std::array<char, 32> scientific;
    const char* const end = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                          std::abs(value), std::chars_format::scientific)
                                .ptr;
    std::array<char, 24> digits;
    int length = 0;
    const char* read = scientific.data();
    digits[static_cast<size_t>(length++)] = *read++;
    if (*read == '.')
    {
        for (++read; *read != 'e'; ++read)
            digits[static_cast<size_t>(length++)] = *read;
    }
    ++read;  // 'e'
    const bool negativeExponent = *read++ == '-';
    int exponent = 0;
    for (; read < end; ++read)
        exponent = exponent * 10 + (*read - '0');
    const char* const first = digits.data();
    const int scale = (negativeExponent ? -exponent : exponent) + 1;
    const int maxDigits = std::max(length, generalDigits);
    if (scale > maxDigits || scale < -3)
    {
        *at++ = first[0];
        if (length > 1)
        {
            *at++ = '.';
            at = std::copy(first + 1, first + length, at);
        }
        out.append(text.data(), static_cast<size_t>(at - text.data()));
        AppendExponent(out, scale - 1, 'E', 2, true);
        return;
    }
    if (scale <= 0)
    {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, -scale, '0');
        at = std::copy(first, first + length, at);
    }
    else if (length <= scale)
    {
        at = std::copy(first, first + length, at);
        at = std::fill_n(at, scale - length, '0');
    }
    else
    {
        at = std::copy(first, first + scale, at);
        *at++ = '.';
        at = std::copy(first + scale, first + length, at);
    }
    out.append(text.data(), static_cast<size_t>(at - text.data()));
}

void AppendShortest(std::string& out, const NumberArg& number)
{
    if (std::isfinite(number.floatingValue) && number.kind == NumberArg::Kind::Single)
    {
        AppendShortestGeneral(out, static_cast<float>(number.floatingValue), kSingleGeneralDigits);
        return;
    }
    if (std::isfinite(number.floatingValue) && number.kind == NumberArg::Kind::Double)
    {
        AppendShortestGeneral(out, number.floatingValue, kDoubleGeneralDigits);
        return;
    }
    if (number.kind == NumberArg::Kind::Single)
    {
        const Digits d = Shortest(static_cast<float>(number.floatingValue));
        AppendGeneral(out, d, std::max(static_cast<int>(d.digits.size()), kSingleGeneralDigits), 'E');
    }
    else if (number.kind == NumberArg::Kind::Double)
    {
        const Digits d = Shortest(number.floatingValue);
        AppendGeneral(out, d, std::max(static_cast<int>(d.digits.size()), kDoubleGeneralDigits), 'E');
    }
    else
    {
        const Digits d = FromNumberInteger(number);
        AppendGeneral(out, d, std::max(d.scale, 1), 'E');
    }
}

void AppendHex(std::string& out, const NumberArg& number, int minDigits, bool upper)
{
    uint64_t bits = number.kind == NumberArg::Kind::Signed ? static_cast<uint64_t>(number.signedValue)
                                                           : number.unsignedValue;
    if (number.byteWidth < 8)
        bits &= (uint64_t{1} << (8 * number.byteWidth)) - 1;
    std::array<char, 24> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16).ptr;
    if (upper)
        std::transform(buffer.data(), end, buffer.data(), [](char c) { return c >= 'a' ? char(c - 32) : c; });
    const int length = static_cast<int>(end - buffer.data());
    out.append(static_cast<size_t>(std::max(0, minDigits - length)), '0');
    out.append(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

/// `std::to_chars`'s fixed text of `value` with `fraction` digits after the point, when it needs no
/// group separators (`group` asks for them, and an integer part of more than three digits would take
/// one). False, having appended nothing, otherwise.
bool AppendPlainFixed(std::string& out, double value, int fraction, bool group)
{
    std::array<char, 64> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, fraction);
    if (result.ec != std::errc())
        return false;
    const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    if (group)
    {
        const size_t point = text.find('.');
        const size_t integerDigits =
            (point == std::string_view::npos ? text.size() : point) - (text[0] == '-' ? 1 : 0);
        if (integerDigits > 3)
            return false;
    }
    out.append(text);
    return true;
}

struct StandardFormat
{
    char letter = 'G';
    int precision = -1;
};

/// A standard form is one letter followed by nothing but digits.
bool ParseStandard(std::string_view format, StandardFormat& result, bool& clamped)
{
    clamped = false;
    if (format.empty())
        return true;
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
        return false;
    int precision = -1;
    if (format.size() > 1)
    {
        precision = 0;
        for (char c : format.substr(1))
        {
            if (c < '0' || c > '9')
                return false;
            precision = std::min(precision * 10 + (c - '0'), 1000);
        }
        if (precision > kMaxPrecision)
        {
            precision = kMaxPrecision;
            clamped = true;
        }
    }
    result.letter = letter;
    result.precision = precision;
    return true;
}

bool AppendStandard(std::string& out, const NumberArg& number, StandardFormat format, std::string* problem)
{
    const bool floating = IsFloating(number);
    const char upper = static_cast<char>(format.letter & ~0x20);
    const int precision = format.precision;
    switch (upper)
    {
        case 'D':
        case 'X':
        {
            if (floating)
            {
                if (problem)
                    *problem = std::string("the form \"") + format.letter +
                               "\" applies to whole numbers only; the value was given as a fraction";
                AppendShortest(out, number);
                return false;
            }
            if (upper == 'X')
            {
                AppendHex(out, number, precision, format.letter == 'X');
                return true;
            }
            const Digits d = FromNumberInteger(number);
            AppendSign(out, d);
            const int length = std::max(d.scale, 1);
            out.append(static_cast<size_t>(std::max(0, precision - length)), '0');
            AppendIntegerPart(out, d, false);
            return true;
        }
        case 'F':
        case 'N':
        case 'P':
        {
            const int fraction = precision < 0 ? 2 : precision;
            // The fixed text of a float or double is the correctly rounded one these forms ask for: taken
            // as it is, unless group separators would go into it.
            if (floating && upper != 'P' &&
                AppendPlainFixed(out, number.floatingValue, fraction, upper == 'N'))
                return true;
            const int shift = upper == 'P' ? 2 : 0;
            Digits d;
            if (floating)
            {
                d = FixedDigits(number.floatingValue, fraction + shift);
            }
            else
            {
                d = FromNumberInteger(number);
                d.Round(d.scale + shift + fraction);
            }
            if (!d.IsZero())
                d.scale += shift;
            AppendFixed(out, d, fraction, upper != 'F');
            if (upper == 'P')
                out.append(" %");
            return true;
        }
        case 'E':
        {
            const int fraction = precision < 0 ? 6 : precision;
            Digits d;
            if (floating)
            {
                d = SignificantDigits(number.floatingValue, fraction + 1);
            }
            else
            {
                d = FromNumberInteger(number);
                d.Round(fraction + 1);
            }
            AppendScientific(out, d, fraction, format.letter);
            return true;
        }
        case 'G':
        case 'R':
        {
            if (upper == 'R' && !floating)
            {
                if (problem)
                    *problem = "the round-trip form \"R\" applies to floating-point values only";
                AppendShortest(out, number);
                return false;
            }
            const char exponentLetter = format.letter == 'g' || format.letter == 'r' ? 'e' : 'E';
            if (upper == 'R' || precision <= 0)
            {
                if (exponentLetter == 'E')
                {
                    AppendShortest(out, number);
                    return true;
                }
                std::string text;
                AppendShortest(text, number);
                std::replace(text.begin(), text.end(), 'E', 'e');
                out += text;
                return true;
            }
            Digits d;
            if (floating)
            {
                d = SignificantDigits(number.floatingValue, precision);
            }
            else
            {
                d = FromNumberInteger(number);
                d.Round(precision);
            }
            AppendGeneral(out, d, precision, exponentLetter);
            return true;
        }
        default:
            if (problem)
                *problem = std::string("\"") + format.letter + "\" is not a known number form";
            AppendShortest(out, number);
            return false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Custom pictures

/// Length of the escape, quoted run or plain character that starts at `i`.
size_t TokenLength(std::string_view section, size_t i)
{
    const char c = section[i];
    if (c == '\\')
        return std::min<size_t>(2, section.size() - i);
    if (c == '\'' || c == '"')
    {
        const size_t close = section.find(c, i + 1);
        return close == std::string_view::npos ? section.size() - i : close - i + 1;
    }
    return 1;
}

/// A picture has up to three sections, for positive, negative and zero values; later ones are ignored.
struct Sections
{
    std::array<std::string_view, 3> text{};
    size_t count = 0;
};

Sections SplitSections(std::string_view format)
{
    Sections sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size() && sections.count < 2;)
    {
        if (format[i] == ';')
        {
            sections.text[sections.count++] = format.substr(start, i - start);
            start = i + 1;
            ++i;
            continue;
        }
        i += TokenLength(format, i);
    }
    std::string_view last = format.substr(start);
    if (sections.count == 2)
    {
        // The zero section ends at the next separator, if any.
        for (size_t i = 0; i < last.size(); i += TokenLength(last, i))
        {
            if (last[i] == ';')
            {
                last = last.substr(0, i);
                break;
            }
        }
    }
    sections.text[sections.count++] = last;
    return sections;
}

/// An exponent marker ("E0", "E+0", "E-0", likewise with "e"): `length` covers the letter, the sign
/// and the zeros, `zeros` counts the zeros.
struct ExponentMark
{
    size_t length = 0;
    int zeros = 0;
    bool alwaysSign = false;
};

/// Whether an exponent marker starts at `i`; fills `mark` when one does.
bool ExponentAt(std::string_view section, size_t i, ExponentMark& mark)
{
    const char c = section[i];
    if (c != 'E' && c != 'e')
        return false;
    size_t j = i + 1;
    bool alwaysSign = false;
    if (j < section.size() && (section[j] == '+' || section[j] == '-'))
    {
        alwaysSign = section[j] == '+';
        ++j;
    }
    if (j >= section.size() || section[j] != '0')
        return false;
    int zeros = 0;
    while (j < section.size() && section[j] == '0')
    {
        ++zeros;
        ++j;
    }
    mark = ExponentMark{j - i, zeros, alwaysSign};
    return true;
}

struct Picture
{
    int integerPlaces = 0;
    int fractionPlaces = 0;
    int minIntegerDigits = 0;
    int minFractionDigits = 0;
    bool group = false;
    int scaleAdjust = 0;
    bool scientific = false;
};

Picture ReadPicture(std::string_view section)
{
    Picture picture;
    int placeholders = 0;
    int decimalAt = -1;
    int firstZero = -1;
    int lastZero = -1;
    int commaAt = -1;
    int commaRun = 0;
    for (size_t i = 0; i < section.size();)
    {
        const char c = section[i];
        size_t length = TokenLength(section, i);
        ExponentMark mark;
        if (c == '#' || c == '0')
        {
            if (c == '0')
            {
                if (firstZero < 0)
                    firstZero = placeholders;
                lastZero = placeholders + 1;
            }
            ++placeholders;
        }
        else if (c == '.')
        {
            if (decimalAt < 0)
                decimalAt = placeholders;
        }
        else if (c == ',')
        {
            // A comma between digit places groups the integer digits; commas right before the point
            // (or the end of the integer places) divide the value by a thousand each.
            if (placeholders > 0 && decimalAt < 0)
            {
                if (commaAt == placeholders)
                {
                    ++commaRun;
                }
                else
                {
                    if (commaAt >= 0)
                        picture.group = true;
                    commaAt = placeholders;
                    commaRun = 1;
                }
            }
        }
        else if (c == '%')
        {
            picture.scaleAdjust += 2;
        }
        else if (section.substr(i, kPerMille.size()) == kPerMille)
        {
            picture.scaleAdjust += 3;
            length = kPerMille.size();
        }
        else if (!picture.scientific && ExponentAt(section, i, mark))
        {
            picture.scientific = true;
            length = mark.length;
        }
        i += length;
    }
    if (decimalAt < 0)
        decimalAt = placeholders;
    if (commaAt >= 0)
    {
        if (commaAt == decimalAt)
            picture.scaleAdjust -= 3 * commaRun;
        else
            picture.group = true;
    }
    picture.integerPlaces = decimalAt;
    picture.fractionPlaces = placeholders - decimalAt;
    picture.minIntegerDigits = firstZero >= 0 && firstZero < decimalAt ? decimalAt - firstZero : 0;
    picture.minFractionDigits = lastZero > decimalAt ? lastZero - decimalAt : 0;
    if (picture.scientific)
        picture.group = false;
    return picture;
}

/// An absent or empty section falls back to the first.
std::string_view ChooseSection(const Sections& sections, size_t wanted)
{
    if (wanted < sections.count && !sections.text[wanted].empty())
        return sections.text[wanted];
    return sections.text[0];
}

/// Whether a picture holds only digit places and at most one point ("00.00", "#.0", "000"): one section,
/// no grouping, scaling or exponent, so the number is written from the rounded digits straight away.
bool IsPlainPicture(std::string_view format)
{
    if (format.empty())
        return false;
    bool point = false;
    for (const char c : format)
    {
        if (c == '.')
        {
            if (point)
                return false;
            point = true;
        }
        else if (c != '0' && c != '#')
        {
            return false;
        }
    }
    return true;
}

/// What the token walk in `AppendCustom` writes for a plain picture: the integer digits (all of them,
/// padded to the picture's zeros), then the fraction digits without the trailing zeros the picture
/// leaves optional.
void AppendPlainPicture(std::string& out, Digits& d, std::string_view format)
{
    const Picture picture = ReadPicture(format);
    if (!d.IsZero())
        d.Round(d.scale + picture.fractionPlaces);
    if (d.negative && !d.IsZero())
        out.push_back('-');
    const int integerDigits = std::max(d.scale, 0);
    if (integerDigits < picture.minIntegerDigits)
        out.append(static_cast<size_t>(picture.minIntegerDigits - integerDigits), '0');
    for (int i = 0; i < integerDigits; ++i)
        out.push_back(d.DigitAt(i));
    int fractionDigits = picture.fractionPlaces;
    while (fractionDigits > picture.minFractionDigits && d.DigitAt(d.scale + fractionDigits - 1) == '0')
        --fractionDigits;
    if (fractionDigits > 0)
    {
        out.push_back('.');
        for (int k = 0; k < fractionDigits; ++k)
            out.push_back(d.DigitAt(d.scale + k));
    }
}

void AppendCustom(std::string& out, const NumberArg& number, std::string_view format)
{
    Digits d;
    if (number.kind == NumberArg::Kind::Single)
        d = SignificantDigits(static_cast<float>(number.floatingValue), kSingleCustomDigits);
    else if (number.kind == NumberArg::Kind::Double)
        d = SignificantDigits(number.floatingValue, kDoubleCustomDigits);
    else
        d = FromNumberInteger(number);

    if (IsPlainPicture(format))
    {
        AppendPlainPicture(out, d, format);
        return;
    }

    const Sections sections = SplitSections(format);
    std::string_view section = ChooseSection(sections, d.IsZero() ? 2 : d.negative ? 1 : 0);
    Picture picture = ReadPicture(section);
    if (!d.IsZero())
    {
        d.scale += picture.scaleAdjust;
        d.Round(picture.scientific ? picture.integerPlaces + picture.fractionPlaces
                                   : d.scale + picture.fractionPlaces);
        if (d.IsZero())
        {
            // Rounded to nothing: the zero section, when there is one, takes over.
            const std::string_view zeroSection = ChooseSection(sections, 2);
            if (zeroSection.data() != section.data())
            {
                section = zeroSection;
                picture = ReadPicture(section);
            }
        }
    }
    const bool usesFirstSection = section.data() == sections.text[0].data();

    // The digits that go into the integer and fraction places.
    std::string integerText;
    std::string fractionText;
    int exponent = 0;
    if (picture.scientific)
    {
        for (int i = 0; i < picture.integerPlaces; ++i)
            integerText.push_back(d.DigitAt(i));
        for (int k = 0; k < picture.fractionPlaces; ++k)
            fractionText.push_back(d.DigitAt(picture.integerPlaces + k));
        exponent = d.IsZero() ? 0 : d.scale - picture.integerPlaces;
    }
    else
    {
        for (int i = 0; i < d.scale; ++i)
            integerText.push_back(d.DigitAt(i));
        for (int k = 0; k < picture.fractionPlaces; ++k)
            fractionText.push_back(d.DigitAt(d.scale + k));
    }
    if (static_cast<int>(integerText.size()) < picture.minIntegerDigits)
        integerText.insert(0, static_cast<size_t>(picture.minIntegerDigits) - integerText.size(), '0');
    while (static_cast<int>(fractionText.size()) > picture.minFractionDigits && fractionText.back() == '0')
        fractionText.pop_back();

    if (usesFirstSection && d.negative && !d.IsZero())
        out.push_back('-');

    const int integerLength = static_cast<int>(integerText.size());
    // Index into integerText of the first digit not yet written. Integer place i shows the digit at
    // integerLength - integerPlaces + i, and the first place also shows every digit left of that.
    int nextInteger = 0;
    bool integerWritten = false;
    auto writeIntegerDigits = [&](int upTo)
    {
        for (int j = std::max(0, nextInteger); j <= upTo && j < integerLength; ++j)
        {
            out.push_back(integerText[static_cast<size_t>(j)]);
            const int remaining = integerLength - 1 - j;
            if (picture.group && remaining > 0 && remaining % 3 == 0)
                out.push_back(',');
        }
    };
    auto flushInteger = [&]()
    {
        if (!integerWritten)
        {
            // Digits beyond the places, when the picture has places only after the point.
            writeIntegerDigits(integerLength - 1);
            integerWritten = true;
        }
    };
    int integerPlace = 0;
    int fractionPlace = 0;
    bool pastPoint = false;
    bool exponentWritten = false;
    for (size_t i = 0; i < section.size();)
    {
        const char c = section[i];
        size_t length = TokenLength(section, i);
        ExponentMark mark;
        if (c == '#' || c == '0')
        {
            if (!pastPoint)
            {
                const int index = integerLength - picture.integerPlaces + integerPlace;
                writeIntegerDigits(index);
                nextInteger = index + 1;
                ++integerPlace;
                if (integerPlace == picture.integerPlaces)
                    integerWritten = true;
            }
            else
            {
                if (fractionPlace < static_cast<int>(fractionText.size()))
                    out.push_back(fractionText[static_cast<size_t>(fractionPlace)]);
                ++fractionPlace;
            }
        }
        else if (c == '.')
        {
            if (!pastPoint)
            {
                flushInteger();
                pastPoint = true;
                if (!fractionText.empty())
                    out.push_back('.');
            }
        }
        else if (c == ',')
        {
            // Grouping and scaling marks, already accounted for.
        }
        else if (c == '\\')
        {
            if (length > 1)
                out.push_back(section[i + 1]);
        }
        else if (c == '\'' || c == '"')
        {
            const size_t innerLength = length >= 2 && section[i + length - 1] == c ? length - 2 : length - 1;
            out.append(section.substr(i + 1, innerLength));
        }
        else if (!exponentWritten && picture.scientific && ExponentAt(section, i, mark))
        {
            flushInteger();
            AppendExponent(out, exponent, c, mark.zeros, mark.alwaysSign);
            exponentWritten = true;
            length = mark.length;
        }
        else
        {
            out.push_back(c);
        }
        i += length;
    }
}

}  // namespace

bool AppendNumber(std::string& out, const NumberArg& number, std::string_view format, std::string* problem)
{
    // A whole number without a format is its plain digits (the general form never needs an exponent for
    // it): written straight, as most log lines ask.
    if (format.empty() && !IsFloating(number))
    {
        std::array<char, 24> buffer{};
        const auto end =
            number.kind == NumberArg::Kind::Signed
                ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), number.signedValue).ptr
                : std::to_chars(buffer.data(), buffer.data() + buffer.size(), number.unsignedValue).ptr;
        out.append(buffer.data(), static_cast<size_t>(end - buffer.data()));
        return true;
    }
    // A float or double without a format is its shortest text, the other common case.
    if (format.empty() && IsFloating(number) && std::isfinite(number.floatingValue))
    {
        AppendShortest(out, number);
        return true;
    }
    if (IsFloating(number) && !std::isfinite(number.floatingValue))
    {
        if (std::isnan(number.floatingValue))
            out.append("NaN");
        else
            out.append(number.floatingValue > 0 ? "Infinity" : "-Infinity");
        return true;
    }
    StandardFormat standard;
    bool clamped = false;
    if (ParseStandard(format, standard, clamped))
    {
        const bool applied = AppendStandard(out, number, standard, problem);
        if (applied && clamped && problem)
            *problem = "the precision of \"" + std::string(format) + "\" is above 99; 99 is used";
        return applied && !clamped;
    }
    AppendCustom(out, number, format);
    return true;
}

}  // namespace engine::internal
