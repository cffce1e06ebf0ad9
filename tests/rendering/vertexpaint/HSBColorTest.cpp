/*
 * Converts a table of colours from RGB to HSB and back, then blends two HSB values. Each row is
 * compared after both conversions, so an error in either direction shows up, with a tolerance of
 * 1e-5 for rounding.
 */
#include <gtest/gtest.h>

#include "rendering/vertexpaint/HSBColor.h"

using engine::Color;
using holms::HSBColor;

TEST(HSBColor, ConvertsBothWays)
{
    struct Case
    {
        Color colour;
        HSBColor hsb;
    };
    // Hue is a fraction of a full turn: green is 1/3, magenta 5/6. Gray and black have no hue of
    // their own and must give 0. For (0.5, 0.25, 0.25) brightness is the largest channel, 0.5, and
    // saturation is (0.5 - 0.25) / 0.5 = 0.5.
    const Case cases[] = {
        {Color::Red(), {0.0f, 1.0f, 1.0f, 1.0f}},
        {Color(0.0f, 1.0f, 0.0f, 0.5f), {1.0f / 3.0f, 1.0f, 1.0f, 0.5f}},
        {Color::Blue(), {2.0f / 3.0f, 1.0f, 1.0f, 1.0f}},
        {Color::Magenta(), {5.0f / 6.0f, 1.0f, 1.0f, 1.0f}},
        {Color(0.5f, 0.25f, 0.25f, 1.0f), {0.0f, 0.5f, 0.5f, 1.0f}},
        {Color::Gray(), {0.0f, 0.0f, 0.5f, 1.0f}},
        {Color::Black(), {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.colour.r << "," << c.colour.g << "," << c.colour.b);
        const HSBColor hsb = HSBColor::FromColor(c.colour);
        EXPECT_NEAR(hsb.h, c.hsb.h, 1e-5f);
        EXPECT_NEAR(hsb.s, c.hsb.s, 1e-5f);
        EXPECT_NEAR(hsb.b, c.hsb.b, 1e-5f);
        EXPECT_EQ(hsb.a, c.hsb.a);
        const Color back = hsb.ToColor();
        EXPECT_NEAR(back.r, c.colour.r, 1e-5f);
        EXPECT_NEAR(back.g, c.colour.g, 1e-5f);
        EXPECT_NEAR(back.b, c.colour.b, 1e-5f);
    }
    const Color wrapped = HSBColor(1.0f + 1.0f / 3.0f, 1.0f, 1.0f).ToColor();
    EXPECT_NEAR(wrapped.g, 1.0f, 1e-5f) << "a hue past 1 wraps";
    EXPECT_NEAR(wrapped.r, 0.0f, 1e-5f);
}

TEST(HSBColor, LerpsEachComponent)
{
    const HSBColor mid = HSBColor::Lerp({0.0f, 0.0f, 0.0f, 0.0f}, {0.8f, 1.0f, 0.5f, 1.0f}, 0.5f);
    EXPECT_FLOAT_EQ(mid.h, 0.4f);
    EXPECT_FLOAT_EQ(mid.s, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    // Without a limit on t, a factor of 3 would carry the hue to 3; the result has to stop at the
    // second value.
    EXPECT_FLOAT_EQ(HSBColor::Lerp({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 3.0f).h, 1.0f);
}
