/*
 * Checks which phone row a pixel count selects, the default scale data, and how screen sizes
 * compare and print.
 */
#include <gtest/gtest.h>

#include "rendering/quality/ResolutionScale.h"
#include "rendering/quality/ScreenResolution.h"
#include "tests/support/EngineTest.h"

using holms::ResolutionScale;
using holms::ScreenResolution;

TEST(ResolutionScale, PhoneRowByPixelCount)
{
    ResolutionScale scale;
    scale._PhoneScaleVeryLow.totalPixels = 0;
    scale._PhoneScaleVeryLow.lineMultiplier = 0.5f;
    scale._PhoneScaleLow.totalPixels = 500000;
    scale._PhoneScaleLow.lineMultiplier = 1.0f;
    scale._PhoneScaleMid.totalPixels = 1000000;
    scale._PhoneScaleMid.lineMultiplier = 1.5f;
    scale._PhoneScaleHigh.totalPixels = 2000000;
    scale._PhoneScaleHigh.lineMultiplier = 2.0f;
    // Each row's pixel count is an inclusive lower bound, and the highest row reached wins:
    // 2000000 gives 2.0, while 1999999 falls back to the middle row with 1.5. The pairs sit on
    // both sides of each bound.
    const std::pair<int, float> cases[] = {{3000000, 2.0f}, {2000000, 2.0f}, {1999999, 1.5f}, {1000000, 1.5f},
                                           {999999, 1.0f},  {500000, 1.0f},  {499999, 0.5f}};
    for (const auto& [pixels, multiplier] : cases)
    {
        SCOPED_TRACE(pixels);
        EXPECT_EQ(scale.GetPlatformScale(pixels).lineMultiplier, multiplier);
    }
    // This is 1920 x 1080, a full HD screen.
    EXPECT_EQ(ResolutionScale::DefaultData.totalPixels, 2073600);
    EXPECT_EQ(ResolutionScale::DefaultData.blurDirection, holms::BlurDirections::All);
    EXPECT_EQ(ResolutionScale::DefaultData.hDownsample, 2);
}

TEST(ScreenResolution, EqualityOfPresentAndAbsentSizesAndText)
{
    const ScreenResolution full(1920, 1080);
    const ScreenResolution same(1920, 1080);
    const ScreenResolution turned(1080, 1920);
    // The comparison takes pointers so that a size may be absent: two absent sizes are equal, but
    // an absent one never equals a present one.
    EXPECT_TRUE(ScreenResolution::Equals(nullptr, nullptr));
    EXPECT_FALSE(ScreenResolution::Equals(&full, nullptr));
    EXPECT_FALSE(ScreenResolution::Equals(nullptr, &full));
    EXPECT_TRUE(ScreenResolution::Equals(&full, &same));
    // Both have the same number of pixels, so width and height must be compared separately.
    EXPECT_FALSE(full == turned);
    EXPECT_EQ(full.ToString(), "1920 x 1080");
}
