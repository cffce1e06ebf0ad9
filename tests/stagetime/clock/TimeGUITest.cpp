/*
 * Pins down how TimeGUI turns seconds into text and text into time spans, and which limits the
 * slider and range attributes give. None of it needs a scene or a running clock, so these are
 * plain tests without a fixture.
 */
#include "stagetime/clock/TimeGUI.h"

#include <gtest/gtest.h>

#include <limits>

#include "stagetime/clock/TimeAttributes.h"

using namespace holms;

namespace
{
TEST(TimeGUI, FormatsLongAndShortTimes)
{
    // Milliseconds appear when they are not zero, and the short form drops the hours when they are
    // zero. For -5 the full form puts the sign on the seconds field, while the short form wraps
    // the whole text.
    struct Case
    {
        float seconds;
        const char* full;
        const char* shortText;
    } cases[] = {
        {3723.5f, "01:02:03.500", "01:02:03.500"},
        {59.0f, "00:00:59", "00:59"},
        {75.25f, "00:01:15.250", "01:15.250"},
        {7200.0f, "02:00:00", "02:00:00"},
        {-5.0f, "00:00:-05", "-(00:05)"},
        {std::numeric_limits<float>::infinity(), "Infinity", "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
        {std::numeric_limits<float>::max(), "float.MAX", "TimeSpan.MAX"},
        {-std::numeric_limits<float>::max(), "float.MIN", "TimeSpan.MIN"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeGUI::FormatTime(c.seconds), c.full);
        EXPECT_EQ(TimeGUI::FormatTimeShort(c.seconds), c.shortText);
    }
}

TEST(TimeGUI, ParsesSecondsMinutesAndFullTimes)
{
    // A bare number is seconds, two fields are minutes and seconds, three add hours: 1:02:03 is
    // 3600 + 120 + 3 = 3723.
    engine::TimeSpan parsed;
    ASSERT_TRUE(TimeGUI::Parse("45", parsed));
    EXPECT_EQ(parsed.GetTotalSeconds(), 45.0);
    ASSERT_TRUE(TimeGUI::Parse("12.5", parsed));
    EXPECT_EQ(parsed.GetTotalSeconds(), 12.5);
    ASSERT_TRUE(TimeGUI::Parse("2:00", parsed));
    EXPECT_EQ(parsed.GetTotalSeconds(), 120.0);
    ASSERT_TRUE(TimeGUI::Parse("1:02:03", parsed));
    EXPECT_EQ(parsed.GetTotalSeconds(), 3723.0);
    EXPECT_FALSE(TimeGUI::Parse("abc", parsed));
}

TEST(TimeGUI, SliderSpansTheClockWithoutAManager)
{
    const TimeSliderAttribute slider(TimeType::StageTime);
    EXPECT_EQ(slider.min, 0.0f);
    EXPECT_EQ(slider.max, 120.0f);
    // NaN is unequal even to itself, so this limit needs isnan and not an equality test.
    EXPECT_TRUE(std::isnan(TimeSliderAttribute(std::string("duration")).max));
    EXPECT_EQ(TimeRangeAttribute(1.0f, 4.0f).Range().to, 4.0f);
}

}  // namespace
