/*
 * Pins down the exact text that Format produces from composite format strings. Most tests are
 * tables: each row formats its arguments while the table is being built, and ExpectCases then
 * compares the results. A LogCapture is set up before the table so that it also catches warnings
 * raised by those calls. Valid formats must log nothing, while missing arguments, malformed items
 * and unsuitable number forms must still return text and log a warning.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "tests/support/LogCapture.h"

namespace formattest
{
// Stands for a user type that becomes formattable through a free ToString in its own namespace,
// found by argument-dependent lookup.
struct Range
{
    float from = 0.0f;
    float to = 0.0f;
};

// Calls Format itself, so formatting a Range also checks that one Format call can run inside
// another.
std::string ToString(const Range& range)
{
    return engine::Format("[{0}:{1}]", range.from, range.to);
}

enum class Colour
{
    Red,
    Green,
};

// A scoped enum does not convert to a number implicitly, so its text has to come from this
// overload.
std::string ToString(Colour colour)
{
    return colour == Colour::Red ? "Red" : "Green";
}

// Covers the other route to a custom text, a ToString that is a member.
struct Labelled
{
    std::string ToString() const { return "label"; }
};
}  // namespace formattest

namespace engine
{
namespace
{
using test::LogCapture;

// The format is kept only to name the row in a failure message; the text in actual has already
// been produced when the row is built.
struct Case
{
    std::string_view format;
    std::string actual;
    std::string_view expected;
};

void ExpectCases(const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        SCOPED_TRACE(testing::Message() << "case " << i << ": \"" << cases[i].format << "\"");
        EXPECT_EQ(cases[i].actual, cases[i].expected);
    }
}

// Deduces the row count from the array, so a table can grow without a number to keep in step.
template <size_t N>
void ExpectCases(const Case (&cases)[N])
{
    ExpectCases(cases, N);
}

// Rows are written with the expected text first, while the struct stores it last. __VA_OPT__ drops
// the comma when a row has no arguments, as in the plain text row.
#define CASE(expected, format, ...)                                 \
    Case                                                            \
    {                                                               \
        format, Format(format __VA_OPT__(, ) __VA_ARGS__), expected \
    }

TEST(Format, ItemsArgumentsAndEscapes)
{
    LogCapture log;
    const std::string owned = "b";
    // A char prints as a character, but the 8-bit integers print as numbers, so uint8_t 200 gives
    // 200. Doubled braces stand for one literal brace: in {{{0}: {1}}} the outer pairs collapse
    // and the inner items are filled, giving {a: 1}. A null C string prints as empty.
    const Case cases[] = {
        CASE("plain text", "plain text"),
        CASE("42", "{0}", 42),
        CASE("a b", "{0} {1}", "a", owned),
        CASE("21", "{1}{0}", 1, 2),
        CASE("xx", "{0}{0}", 'x'),
        CASE("True False", "{0} {1}", true, false),
        CASE("-7", "{0}", int64_t{-7}),
        CASE("18446744073709551615", "{0}", std::numeric_limits<uint64_t>::max()),
        CASE("-9223372036854775808", "{0}", std::numeric_limits<int64_t>::min()),
        CASE("200 -5", "{0} {1}", uint8_t{200}, int8_t{-5}),
        CASE("view", "{0}", std::string_view("view")),
        CASE("{a: 1}", "{{{0}: {1}}}", "a", 1),
        CASE("{}", "{{}}"),
        CASE("[1:2]", "{0}", formattest::Range{1.0f, 2.0f}),
        CASE("Green", "{0}", formattest::Colour::Green),
        CASE("label", "{0}", formattest::Labelled{}),
        CASE("[]", "[{0}]", static_cast<const char*>(nullptr)),
    };
    ExpectCases(cases);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST(Format, Alignment)
{
    LogCapture log;
    // A positive width pads on the left and a negative one on the right. The width is a minimum
    // and never cuts: 12345 in width 3 stays whole, and 1,234.5 takes seven characters despite a
    // width of 6. Any number format is applied before the padding.
    const Case cases[] = {
        CASE("[   42]", "[{0,5}]", 42),
        CASE("[42   ]", "[{0,-5}]", 42),
        CASE("[12345]", "[{0,3}]", 12345),
        CASE("[ab  ]", "[{0 , -4}]", "ab"),
        CASE("[1,234.5]", "[{0,6:N1}]", 1234.5),
        CASE("[    3.14]", "[{0,8:F2}]", 3.14159),
        CASE("[  True]", "[{0,6}]", true),
        // Characters, not bytes: "é" is two bytes of UTF-8.
        CASE("[   \xC3\xA9]", "[{0,4}]", "\xC3\xA9"),
        CASE("[  ]", "[{0,2}]", ""),
    };
    ExpectCases(cases);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST(Format, DefaultFloatTextIsShortestRoundTrip)
{
    LogCapture log;
    // The argument's own type decides the digits, so a third is shorter as a float than as a
    // double. Small values turn to exponent form between 0.0001 and 1E-05. For large floats the
    // significant digits count too: 1e7f becomes 1E+07, while 12345678.0f, of the same magnitude,
    // is written out. NaN and the infinities ignore any number format.
    const Case cases[] = {
        CASE("1.5", "{0}", 1.5f),
        CASE("0.1", "{0}", 0.1f),
        CASE("0.1", "{0}", 0.1),
        CASE("0.33333334", "{0}", 1.0f / 3.0f),
        CASE("0.3333333333333333", "{0}", 1.0 / 3.0),
        CASE("1E-05", "{0}", 1e-05),
        CASE("0.0001", "{0}", 0.0001),
        CASE("1.5E-07", "{0}", 1.5e-07),
        CASE("1E+20", "{0}", 1e20),
        CASE("1E+15", "{0}", 1e15),
        CASE("123456789012345", "{0}", 123456789012345.0),
        CASE("100", "{0}", 100.0),
        CASE("1E+07", "{0}", 1e7f),
        CASE("1234567", "{0}", 1234567.0f),
        CASE("12345678", "{0}", 12345678.0f),
        CASE("3.4028235E+38", "{0}", std::numeric_limits<float>::max()),
        CASE("1E-45", "{0}", std::numeric_limits<float>::denorm_min()),
        CASE("1.7976931348623157E+308", "{0}", std::numeric_limits<double>::max()),
        CASE("0", "{0}", 0.0f),
        CASE("-0", "{0}", -0.0),
        CASE("-2.5", "{0}", -2.5f),
        CASE("NaN", "{0}", std::nanf("")),
        CASE("Infinity", "{0}", std::numeric_limits<double>::infinity()),
        CASE("-Infinity", "{0}", -std::numeric_limits<float>::infinity()),
        CASE("NaN", "{0:N3}", std::nan("")),
        CASE("-Infinity", "{0:00.00}", -std::numeric_limits<double>::infinity()),
    };
    ExpectCases(cases);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST(Format, StandardNumberForms)
{
    LogCapture log;
    // Ties under F show the rounding: 0.125 goes down to 0.12 and 0.375 goes up to 0.38, both to
    // an even last digit, while 1.005 is stored slightly below its decimal form and gives 1.00. F
    // also keeps the sign of a value that rounds to zero. The D count leaves the sign out, so -5
    // under D3 is -005. E writes at least three exponent digits, G at least two.
    const Case cases[] = {
        // Number with groups, default two decimals.
        CASE("1,234.568", "{0:N3}", 1234.5678),
        CASE("0.000", "{0:N3}", 0.0f),
        CASE("-1,234.500", "{0:N3}", -1234.5),
        CASE("1,234,567", "{0:N0}", 1234567),
        CASE("1,234.00", "{0:N}", 1234),
        CASE("Child_3", "{0}_{1:N0}", "Child", 3),
        CASE("-1,000,000", "{0:n0}", -1000000),
        CASE("Raw Speed: 1.500\nMultiplied Speed: 3.000", "Raw Speed: {0:N3}\nMultiplied Speed: {1:N3}", 1.5f,
             3.0f),
        // Fixed point; the exact binary value is rounded, halves to even.
        CASE("3.14", "{0:F2}", 3.14159),
        CASE("2.00", "{0:F2}", 2.0f),
        CASE("1235", "{0:F0}", 1234.6),
        CASE("7.00", "{0:F2}", 7),
        CASE("1.00", "{0:F2}", 1.005),
        CASE("0.12", "{0:F2}", 0.125),
        CASE("0.38", "{0:F2}", 0.375),
        CASE("-0.00", "{0:F2}", -0.001),
        CASE("0.1000000015", "{0:F10}", 0.1f),
        // Hexadecimal, two's complement at the argument's own width.
        CASE("FF", "{0:X2}", 255),
        CASE("0A", "{0:X2}", 10),
        CASE("ff", "{0:x}", 255),
        CASE("AB", "{0:X}", uint8_t{171}),
        CASE("FFFFFFFF", "{0:X}", -1),
        CASE("FFFF", "{0:X}", int16_t{-1}),
        CASE("FFFFFFFFFFFFFFFF", "{0:X}", int64_t{-1}),
        CASE("00001234", "{0:X8}", 0x1234),
        CASE("0", "{0:X}", 0),
        CASE("#F09,", "#{0:X}{1:X}{2:X},", 15, 0, 9),
        // Digit counts.
        CASE("005", "{0:D3}", 5),
        CASE("-005", "{0:D3}", -5),
        CASE("12345", "{0:D1}", 12345),
        CASE("0", "{0:D}", 0u),
        // Scientific, general, round-trip and percent.
        CASE("1.234568E+003", "{0:E}", 1234.5678),
        CASE("1.23e-004", "{0:e2}", 0.000123),
        CASE("5E+000", "{0:E0}", 5),
        CASE("1.23E+03", "{0:G3}", 1234.5678),
        CASE("12.5", "{0:G5}", 12.5),
        CASE("1.2E+04", "{0:G2}", 12345),
        CASE("1.5", "{0:G}", 1.5),
        CASE("0.1", "{0:R}", 0.1),
        CASE("50 %", "{0:P0}", 0.5),
        CASE("12.3 %", "{0:P1}", 0.1234),
    };
    ExpectCases(cases);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST(Format, CustomPictures)
{
    LogCapture log;
    // Compare with F: 2.675 is first cut to 15 digits, which restores the tie, and then rounds
    // away from zero to 2.68. A comma after the last digit place divides by 1000 (1234567 gives
    // 1235), and % multiplies by 100. Sections separated by semicolons serve positive, negative
    // and zero. The choice looks at the rounded value, so 0.001 takes the zero section. An empty
    // negative section falls back to the first one with a minus sign.
    const Case cases[] = {
        CASE("05", "{0:00}", 5),
        CASE("123", "{0:00}", 123),
        CASE("007", "{0:000}", 7),
        CASE("Node0012", "Node{0:0000}", 12),
        CASE("Float_003.012", "Float_{0:000}.{1:000}", 3, 12),
        CASE("01:02:03.500", "{0:00}:{1:00}:{2:00}.{3:000}", 1, 2, 3, 500),
        CASE("01:15.250 (75.25)", "{0} ({1:00.00})", "01:15.250", 75.25f),
        CASE("03.14", "{0:00.00}", 3.14159f),
        CASE("05.00", "{0:00.00}", 5.0),
        CASE("05.00", "{0:00.00}", 5),
        CASE("123.46", "{0:00.00}", 123.456),
        CASE("-03.50", "{0:00.00}", -3.5),
        // A picture never shows a sign on a result that rounded to zero.
        CASE("00.00", "{0:00.00}", -0.001),
        CASE("00.00", "{0:00.00}", -0.0f),
        // Pictures round the leading 15 (double) or 7 (float) digits, halves away from zero.
        CASE("00.13", "{0:00.00}", 0.125),
        CASE("02.68", "{0:00.00}", 2.675),
        CASE("0.100000000", "{0:0.000000000}", 0.1f),
        CASE("1,234,567", "{0:#,0}", 1234567),
        CASE("0", "{0:#,0}", 0),
        CASE("-1,234", "{0:#,0}", -1234),
        CASE("999", "{0:#,0}", 999),
        CASE("1,000", "{0:#,0}", 1000),
        CASE("1,235", "{0:#,0}", 1234.7),
        CASE("-2,147,483,648", "{0:#,0}", std::numeric_limits<int32_t>::min()),
        CASE("", "{0:#}", 0),
        CASE("1.5", "{0:0.#}", 1.5),
        CASE("2", "{0:0.#}", 2.0),
        CASE("12.50", "{0:.00}", 12.5),
        CASE(".5", "{0:#.0}", 0.5),
        CASE("1235", "{0:0,}", 1234567),
        CASE("26%", "{0:0%}", 0.256),
        CASE("1.2E+03", "{0:0.0E+00}", 1234),
        CASE("1.2e-3", "{0:0.0e0}", 0.00123),
        CASE("(5)", "{0:0;(0);zero}", -5),
        CASE("zero", "{0:0;(0);zero}", 0),
        CASE("zero", "{0:0;(0);zero}", 0.001),
        CASE("5", "{0:0;(0);zero}", 5),
        CASE("-5", "{0:0;;zero}", -5),
        CASE("zero", "{0:0;-0;zero;ignored}", 0),
        CASE("(1,234)", "{0:#,0;(#,0)}", -1234),
        CASE("#5", "{0:'#'0}", 5),
        CASE("#5", "{0:\\#0}", 5),
        CASE("100000000000000000000", "{0:0}", 1e20),
    };
    ExpectCases(cases);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

// Pictures of only digit places and a point are written without the general walk over the picture's
// marks; an empty quoted run changes nothing in the text but sends the same picture through that walk,
// so the two must agree.
TEST(Format, PlainPicturesMatchTheGeneralWalk)
{
    LogCapture log;
    // The list mixes required and optional places on both sides of the point, including pictures
    // with no integer places, a bare point, and an optional place standing between required ones.
    const std::string pictures[] = {"0",    "00",  "000.000", "#",      "#.#",         "0.#",   "#0.0#",
                                    ".00",  "#.0", "0.",      "00.00",  "0.000000000", "#0#.0#", ".",
                                    "##.##", ".#", "0000",    "#.####", "0.0000000000000000"};
    // Chosen for signs, ties, carries and extreme sizes. For example, 999.995 under 00.00 has to
    // carry through every digit to 1000.00, and -0.0049 rounds to zero and must lose its sign on
    // both routes.
    const double doubles[] = {0.0,    -0.0,    0.001,  -0.001,   0.125,   2.675,     5.0,     123.456,
                              -3.5,   1e20,    1e-5,   999.995,  9.9999,  0.5,       -0.5,    1234567.89,
                              -0.0049, 0.0051, 99.999, 1e-300,   1.5e300, -123456.0, 0.45,    0.05};
    for (const std::string& picture : pictures)
    {
        const std::string plain = "{0:" + picture + "}";
        // The two quotes enclose nothing, so both strings describe the same picture.
        const std::string walked = "{0:" + picture + "''}";
        for (const double value : doubles)
        {
            SCOPED_TRACE(testing::Message() << picture << " with " << value);
            EXPECT_EQ(Format(plain, value), Format(walked, value));
            // Floats are compared separately because pictures round them from 7 digits instead of
            // 15.
            EXPECT_EQ(Format(plain, static_cast<float>(value)), Format(walked, static_cast<float>(value)));
        }
        // The smallest int64_t has no positive counterpart in its own type, and the largest
        // uint64_t, tested below, does not fit a signed value.
        for (const int64_t value : {int64_t{0}, int64_t{7}, int64_t{-12}, int64_t{1000},
                                    std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()})
        {
            SCOPED_TRACE(testing::Message() << picture << " with " << value);
            EXPECT_EQ(Format(plain, value), Format(walked, value));
        }
        EXPECT_EQ(Format(plain, std::numeric_limits<uint64_t>::max()),
                  Format(walked, std::numeric_limits<uint64_t>::max()));
    }
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST(Format, EngineObjectsFormatByName)
{
    LogCapture log;
    auto lamp = std::make_unique<Object>("Lamp");
    const Object* none = nullptr;
    const Ref<Object> handle(lamp.get());
    // A raw pointer and a Ref both print the object's name, and a null pointer prints nothing.
    EXPECT_EQ(Format("{0}|{1}|{2}", lamp.get(), none, handle), "Lamp||Lamp");
    // The Ref does not keep the object alive. Once the object is gone, the handle prints as empty
    // instead of reading freed memory.
    lamp.reset();
    EXPECT_EQ(Format("[{0}]", handle), "[]");
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST(Format, MissingArgumentIsLeftEmptyWithOneWarning)
{
    LogCapture log;
    // The text around the missing item is kept, including the space before it.
    EXPECT_EQ(Format("{0} and {2}", 1, 2), "1 and ");
    EXPECT_EQ(log.Count(), 1);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "Format string \"{0} and {2}\" has no argument for item {2} (2 given); the item is left empty"))
        << log.Describe();

    log.Clear();
    // All three items lack an argument, yet the call warns once. The first still gets its width of
    // 3, filled with spaces.
    EXPECT_EQ(Format("[{0,3}] {1} {2}"), "[   ]  ");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Describe();
}

TEST(Format, MalformedTextIsKeptWithOneWarning)
{
    struct Malformed
    {
        std::string_view format;
        std::string_view expected;
    };
    // Only the faulty part stays as written, and valid items around it are still filled from the
    // arguments 5 and 6. In {0:{1}} the opening {0: is kept as text, {1} becomes 6 and the last
    // brace is kept, giving {0:6} with a single warning. An index or width too large to accept is
    // treated as malformed as well.
    const Malformed cases[] = {
        {"{", "{"},
        {"}", "}"},
        {"a } b {0}", "a } b 5"},
        {"a{0", "a{0"},
        {"{x}", "{x}"},
        {"{name} is {0}", "{name} is 5"},
        {"{0:N2", "{0:N2"},
        {"{-1}", "{-1}"},
        {"{0,}", "{0,}"},
        {"{ 0}", "{ 0}"},
        {"{0:{1}}", "{0:6}"},
        {"{99999999999}", "{99999999999}"},
        {"{0,999999999}", "{0,999999999}"},
    };
    for (const Malformed& c : cases)
    {
        SCOPED_TRACE(c.format);
        // A new capture for each row keeps the count of one warning from adding up across rows.
        LogCapture log;
        EXPECT_EQ(Format(c.format, 5, 6), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Describe();
        EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "is malformed at character")) << log.Describe();
    }
}

TEST(Format, InapplicableNumberFormatGivesDefaultTextWithWarning)
{
    // The expected text is an owned string here because the last row builds its 99 zeros at run
    // time.
    struct Inapplicable
    {
        std::string actual;
        std::string expected;
        std::string_view warning;
    };
    // Has to exist before the table, since the rows call Format while they are initialized.
    LogCapture log;
    // Most rows fall back to the value's default text. The last does not: a precision of 120 is
    // reduced to 99 and the format is still applied.
    const Inapplicable cases[] = {
        {Format("{0:X}", 1.5), "1.5", "applies to whole numbers only"},
        {Format("{0:D2}", 2.5f), "2.5", "applies to whole numbers only"},
        {Format("{0:Q}", 5), "5", "\"Q\" is not a known number form"},
        {Format("{0:R}", 5), "5", "applies to floating-point values only"},
        {Format("{0:F120}", 1), "1." + std::string(99, '0'), "above 99"},
    };
    for (const Inapplicable& c : cases)
    {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual, c.expected);
        EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, c.warning)) << log.Describe();
    }
    // The rows share one log, so the search above could match another row's warning; the total
    // makes sure that each row added exactly one on average.
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(std::size(cases)));
    // Texts ignore number formats, as they do in the game's own runtime.
    log.Clear();
    EXPECT_EQ(Format("{0:N3}|{1:X}", "text", true), "text|True");
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

}  // namespace
}  // namespace engine
