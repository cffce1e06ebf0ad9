/*
 * Checks colour blending in float, conversion between float and byte channels, and the reading and
 * writing of hex colour text. Float channels may lie outside 0..1, as the unclamped blend shows;
 * they are clamped when turned into bytes or hex digits. The hex tests compare parsed colours as
 * bytes, which avoids depending on exact float fractions.
 */
#include "engine/math/Color.h"

#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine
{
TEST(Color, LerpClampsAndBlendsAlpha)
{
    const Color a(0, 0, 0, 0);
    const Color b(1, 0.5f, 0.25f, 1);
    EXPECT_EQ(Lerp(a, b, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Lerp(a, b, 2.0f), b);
    EXPECT_EQ(LerpUnclamped(a, b, 2.0f), Color(2, 1, 0.5f, 2));
    EXPECT_EQ(Color(1, 2, 3, 4) * Color(2, 2, 2, 0.5f), Color(2, 4, 6, 2));
    EXPECT_EQ(Color(1, 2, 3, 4) * 0.5f, Color(0.5f, 1, 1.5f, 2));
    EXPECT_TRUE(ApproximatelyEqual(Color(0.1f, 0.2f, 0.3f), Color(0.1f, 0.2f, 0.3f + 1e-6f)));
    EXPECT_FALSE(ApproximatelyEqual(Color(0.1f, 0.2f, 0.3f), Color(0.1f, 0.2f, 0.31f)));
    EXPECT_EQ(Color(), Color::Clear());
}

TEST(Color, Color32RoundTripsEveryByte)
{
    for (int value = 0; value < 256; ++value)
    {
        const uint8_t byte = static_cast<uint8_t>(value);
        // Red and blue run up through the bytes while green runs down, so a swap of green with
        // either shows; alpha covers 0 to 127.
        const Color32 c(byte, static_cast<uint8_t>(255 - value), byte, static_cast<uint8_t>(value / 2));
        EXPECT_EQ(ToColor32(ToColor(c)), c) << value;
    }
}

TEST(Color, ToColor32RoundsAndClamps)
{
    struct Case
    {
        float channel;
        uint8_t byte;
    };
    // Each channel is scaled by 255 and rounded: 0.998 gives 254.49, so 254, and 0.999 gives
    // 254.75, so 255. NaN has to become a defined byte, 0.
    const Case cases[] = {
        {0.0f, 0},     {1.0f, 255},   {0.5f, 128},  // 127.5 rounds to even
        {0.2f, 51},    {-1.0f, 0},    {2.0f, 255},
        {0.998f, 254}, {0.999f, 255}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(ToColor32(Color(c.channel, c.channel, c.channel, c.channel)).r, c.byte);
    }
}

TEST(ColorUtility, ParsesAndFormatsHex)
{
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#FF9933", parsed));
    EXPECT_EQ(ToColor32(parsed), Color32(255, 153, 51, 255));
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#ff993380", parsed));
    EXPECT_EQ(ToColor32(parsed), Color32(255, 153, 51, 128));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(parsed), "FF993380");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(parsed), "FF9933");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 0, 0)), "00000000");
    // Clamping comes before formatting: 2 becomes FF, -1 becomes 00, and 0.2 * 255 = 51 is 33 in
    // hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.2f)), "FF0033");

    const Color untouched(0.1f, 0.2f, 0.3f, 0.4f);
    // Only a # followed by 6 or 8 hex digits is accepted; the last text has a space that a lenient
    // number parser would skip.
    const char* bad[] = {"", "#", "FF9933", "#FF993", "#FF99331", "#GG9933", "#FF9933FF00", "# F9933"};
    for (const char* text : bad)
    {
        SCOPED_TRACE(text);
        Color color = untouched;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
        // A failed parse must leave the caller's colour as it was.
        EXPECT_EQ(color, untouched);
    }
}

}  // namespace engine
