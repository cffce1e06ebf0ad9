/*
 * Checks number-to-text and text-to-number conversion, alone and as a round trip. The formatting
 * tests compare exact text, and one of them also reads the captured log. The round-trip test feeds
 * seeded random bit patterns through ToString and back through the parsers. The parser tests run
 * tables of accepted and refused text, where a refusal must also set the output to zero.
 */
#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/random/Random.h"
#include "tests/support/LogCapture.h"

namespace engine
{
namespace
{
using test::LogCapture;

TEST(NumberText, ToStringOverloads)
{
    EXPECT_EQ(ToString(1.5f), "1.5");
    // The shortest text depends on the type: a float 0.1 widened to double first would need many
    // more digits to read back.
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(0.1), "0.1");
    EXPECT_EQ(ToString(1e-05), "1E-05");
    EXPECT_EQ(ToString(-42), "-42");
    // A uint8_t must print as a number, not as the character with that code.
    EXPECT_EQ(ToString(uint8_t{255}), "255");
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(255, "X2"), "FF");
    EXPECT_EQ(ToString(uint8_t{7}, "X2"), "07");
    EXPECT_EQ(ToString(3.14159, "F2"), "3.14");
    EXPECT_EQ(ToString(75.25f, "00.00"), "75.25");
}

TEST(NumberText, InapplicableFormatLogsAndGivesDefaultText)
{
    // The capture has to exist before the call so that it sees the warning. The bad format costs
    // only the formatting: the value still comes out as its default text.
    LogCapture log;
    EXPECT_EQ(ToString(2.5, "X2"), "2.5");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Number format \"X2\": the form \"X\" applies to whole numbers only; the value was "
                     "given as a fraction"))
        << log.Describe();
}

// Every float and double text must read back as the very same value.
TEST(NumberText, ShortestTextRoundTripsBitForBit)
{
    // A fixed seed gives the same bit patterns on each run, so a failure can be repeated.
    RandomState generator = RandomState::FromSeed(1234);
    for (int i = 0; i < 200000; ++i)
    {
        const uint32_t bits = generator.Next();
        const float value = std::bit_cast<float>(bits);
        // Infinities and NaN are left out, because NaN has many bit patterns and its text cannot
        // bring back a particular one. About 1 float pattern in 256 is skipped.
        if (!std::isfinite(value))
            continue;
        float parsed = 0.0f;
        const std::string text = ToString(value);
        ASSERT_TRUE(TryParseFloat(text, parsed)) << text;
        // Comparing bits instead of values also catches a lost sign on zero, since -0.0 == 0.0 is
        // true.
        ASSERT_EQ(std::bit_cast<uint32_t>(parsed), bits) << text;
    }
    for (int i = 0; i < 100000; ++i)
    {
        // Two 32-bit draws fill the 64 bits of a double, so sign, exponent and fraction all vary.
        const uint64_t bits = (uint64_t{generator.Next()} << 32) | generator.Next();
        const double value = std::bit_cast<double>(bits);
        if (!std::isfinite(value))
            continue;
        double parsed = 0.0;
        const std::string text = ToString(value);
        ASSERT_TRUE(TryParseDouble(text, parsed)) << text;
        ASSERT_EQ(std::bit_cast<uint64_t>(parsed), bits) << text;
    }
}

TEST(NumberText, TryParseInt)
{
    struct Case
    {
        std::string_view text;
        bool ok;
        int32_t value;
    };
    // Blanks around the number, one sign and leading zeros are accepted. The limits are tested
    // from both sides: 2147483647 passes and 2147483648 fails. Group commas are refused here,
    // though the float parser takes them.
    const Case cases[] = {
        {"42", true, 42},
        {" -7 \t", true, -7},
        {"+5", true, 5},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"12a", false, 0},
        {"- 5", false, 0},
        {"--5", false, 0},
        {"0x10", false, 0},
        {"1,000", false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starts at a value no row expects, so a parser that fails without writing zero is caught.
        int32_t value = 99;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
    int64_t big = 0;
    EXPECT_TRUE(TryParseInt64("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(TryParseInt64("9223372036854775808", big));
}

TEST(NumberText, TryParseFloat)
{
    struct Case
    {
        std::string_view text;
        bool ok;
        float value;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // Too large and too small differ: "1e50" is refused, while "1e-50" succeeds as zero. Commas
    // may group digits before the point, as in "1,234.5", but may not lead the number or follow
    // the point.
    const Case cases[] = {
        {"1.5", true, 1.5f},
        {" -2.25 ", true, -2.25f},
        {"+3", true, 3.0f},
        {"1e3", true, 1000.0f},
        {"1E-2", true, 0.01f},
        {"2.5e+1", true, 25.0f},
        {".5", true, 0.5f},
        {"5.", true, 5.0f},
        {"1,234.5", true, 1234.5f},
        {"0.1", true, 0.1f},
        {"3.4028235e38", true, std::numeric_limits<float>::max()},
        {"1e-45", true, std::numeric_limits<float>::denorm_min()},
        {"Infinity", true, infinity},
        {"-infinity", true, -infinity},
        {"1e-50", true, 0.0f},
        {"1e50", false, 0.0f},
        {"abc", false, 0.0f},
        {"", false, 0.0f},
        {".", false, 0.0f},
        {"1e", false, 0.0f},
        {"1e+", false, 0.0f},
        {"1.2.3", false, 0.0f},
        {",5", false, 0.0f},
        {"1.5 x", false, 0.0f},
        {"--3", false, 0.0f},
        {"1.000,5", false, 0.0f},
        {"0x1p3", false, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        float value = 99.0f;
        EXPECT_EQ(TryParseFloat(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
    // NaN is unequal to itself and -0.0 equals 0.0, so these two results need isnan and signbit
    // instead of a table row.
    float value = 0.0f;
    EXPECT_TRUE(TryParseFloat("nan", value));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(TryParseFloat("-1e-50", value));
    EXPECT_TRUE(std::signbit(value));

    double d = 0.0;
    EXPECT_TRUE(TryParseDouble("1e308", d));
    EXPECT_EQ(d, 1e308);
    // 1e309 lies beyond the largest double, about 1.8e308, so it overflows just as "1e50" does for
    // float.
    EXPECT_FALSE(TryParseDouble("1e309", d));
    EXPECT_TRUE(TryParseDouble("0.1", d));
    EXPECT_EQ(d, 0.1);
}

}  // namespace
}  // namespace engine
