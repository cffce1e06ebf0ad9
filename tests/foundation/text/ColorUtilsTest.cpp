/*
 * Checks both directions between 8-bit colours and their RRGGBBAA text, first each alone and then
 * as a round trip. Text that cannot be read as four bytes gives transparent black and a logged
 * error.
 */
#include "foundation/text/ColorUtils.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

using namespace engine;
using namespace holms;
using engine::test::ExpectFloatEq;
using engine::test::LogCapture;

TEST(ColorUtils, ColorToHexWritesEightUpperCaseDigits)
{
    EXPECT_EQ(ColorUtils::ColorToHex(Color32(255, 153, 51, 255)), "FF9933FF");
    EXPECT_EQ(ColorUtils::ColorToHex(Color32(0, 10, 171, 1)), "000AAB01");
}

TEST(ColorUtils, HexToColorReadsFourBytes)
{
    struct Case
    {
        const char* text;
        Color32 bytes;
    };
    // A pair may have a blank on either side of its digit: " F9933F " splits into " F", "99", "33"
    // and "F ", which gives 15, 153, 51 and 15. Text after the eighth character is ignored.
    const Case cases[] = {
        {"FF9933FF", {255, 153, 51, 255}}, {"ff9933ff", {255, 153, 51, 255}},
        {"000AAB01", {0, 10, 171, 1}},     {"FF9933FFtrailing", {255, 153, 51, 255}},
        {" F9933F ", {15, 153, 51, 15}},   {"0 1 2 3 ", {0, 1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorUtils::HexToColor(c.text), ToColor(c.bytes));
    }
    const Color orange = ColorUtils::HexToColor("FF9933FF");
    ExpectFloatEq(orange, Color(1.0f, 0.6f, 0.2f, 1.0f));
}

TEST(ColorUtils, HexAndColourRoundTrip)
{
    const Color32 samples[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {18, 52, 86, 120}, {171, 205, 239, 1}};
    for (const Color32& bytes : samples)
        EXPECT_EQ(ToColor32(ColorUtils::HexToColor(ColorUtils::ColorToHex(bytes))), bytes);
}

TEST(ColorUtils, HexToColorOfBadTextLogsAndGivesClear)
{
    // Padding works only next to a digit: a pair of two blanks is refused, and so are a minus
    // sign, a letter past F and a text of seven characters.
    for (const char* text : {"", "FF9933F", "GG9933FF", "FF99  FF", "FF-933FF"})
    {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_EQ(ColorUtils::HexToColor(text), Color(0.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("ColorUtils.HexToColor: '") + text +
                                                      "' is not eight hexadecimal digits"))
            << log.Describe();
    }
}
