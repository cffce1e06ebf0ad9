/*
 * Checks a signed time span counted in ticks, ten million to the second. The tests cover building
 * it from seconds, splitting it into components, writing and parsing its text, and arithmetic.
 * Values beyond the 64-bit tick range are held at the nearest end in conversion and arithmetic,
 * but refused in parsing.
 */
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine
{
namespace
{
constexpr int64_t kMs = TimeSpan::TicksPerMillisecond;
constexpr int64_t kSecond = TimeSpan::TicksPerSecond;

TEST(TimeSpan, FromSecondsRoundsToTheNearestMillisecondHalvesAwayFromZero)
{
    struct Case
    {
        double seconds;
        int64_t ticks;
    };
    // 0.0005 s is half a millisecond and rounds up to 1 ms; 0.0004999 s falls just short and gives
    // 0. NaN becomes zero, and values too large for the tick count, infinity included, stop at its
    // limits.
    const Case cases[] = {
        {3723.5, 3723500 * kMs}, {59.0, 59 * kSecond}, {0.0005, 1 * kMs},    {-0.0005, -1 * kMs},
        {0.0015, 2 * kMs},       {0.0004999, 0},       {1.0000004, kSecond}, {-5.0, -5 * kSecond},
        {std::nan(""), 0},       {1e300, INT64_MAX},   {-1e300, INT64_MIN},  {HUGE_VAL, INT64_MAX},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeSpan::FromSeconds(c.seconds).GetTicks(), c.ticks);
    }
    EXPECT_EQ(TimeSpan::FromSeconds(75.25f).GetTicks(), 75250 * kMs);
}

TEST(TimeSpan, ComponentsKeepTheSign)
{
    // 90061.001 s is 86400 + 3600 + 60 + 1 + 0.001, which puts a one in each component.
    const TimeSpan t = TimeSpan::FromSeconds(90061.001);  // 1 day 1:01:01.001
    EXPECT_EQ(t.GetDays(), 1);
    EXPECT_EQ(t.GetHours(), 1);
    EXPECT_EQ(t.GetMinutes(), 1);
    EXPECT_EQ(t.GetSeconds(), 1);
    EXPECT_EQ(t.GetMilliseconds(), 1);
    EXPECT_DOUBLE_EQ(t.GetTotalSeconds(), 90061.001);

    // 3723.5 s is 1 h 2 min 3.5 s, and each non-zero part carries the minus sign.
    const TimeSpan negative = TimeSpan::FromSeconds(-3723.5);
    EXPECT_EQ(negative.GetHours(), -1);
    EXPECT_EQ(negative.GetMinutes(), -2);
    EXPECT_EQ(negative.GetSeconds(), -3);
    EXPECT_EQ(negative.GetMilliseconds(), -500);
    // The total is about -1.034 hours; the cast cuts toward zero, so it agrees with GetHours.
    EXPECT_EQ(static_cast<int>(negative.GetTotalHours()), -1);
}

TEST(TimeSpan, ConstantText)
{
    struct Case
    {
        TimeSpan value;
        std::string_view text;
    };
    // Days and the fraction appear only when they are not zero, and a fraction has seven digits,
    // down to a single tick. The smallest value reaches one tick further from zero than the
    // largest, hence the final 8 against 7.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromSeconds(3723.5), "01:02:03.5000000"},
        {TimeSpan::FromSeconds(59), "00:00:59"},
        {TimeSpan::FromSeconds(-5), "-00:00:05"},
        {TimeSpan::FromSeconds(90061.001), "1.01:01:01.0010000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToString(), c.text);
        // The text must also parse back to the same ticks, which at MinValue fails if the parser
        // builds the positive amount in 64 signed bits first.
        TimeSpan back;
        EXPECT_TRUE(TimeSpan::TryParse(c.value.ToString(), back));
        EXPECT_EQ(back, c.value);
    }
}

TEST(TimeSpan, TryParse)
{
    struct Case
    {
        std::string_view text;
        bool ok;
        int64_t ticks;
    };
    // Two fields mean hours and minutes, so "1:30" is 90 minutes. A point before the first colon
    // ends the days; one after the seconds starts a fraction of at most seven digits. Fields do
    // not carry over: "00:60" is refused, not read as an hour.
    const Case cases[] = {
        {"00:00:12.5", true, 12500 * kMs},
        {"00:2:00", true, 120 * kSecond},
        {"1:30", true, 90 * 60 * kSecond},
        {"00:1:30", true, 90 * kSecond},
        {"1.02:03:04.5", true,
         TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute + 4500 * kMs},
        {"-00:00:05", true, -5 * kSecond},
        {" 01:00 ", true, TimeSpan::TicksPerHour},
        {"00:00:01.1234567", true, kSecond + 1234567},
        {"10675199.02:48:05.4775807", true, INT64_MAX},
        {"-10675199.02:48:05.4775808", true, INT64_MIN},
        {"10675199.02:48:05.4775808", false, 0},
        {"10675200.00:00", false, 0},
        {"24:00", false, 0},
        {"00:60", false, 0},
        {"00:00:60", false, 0},
        {"00:00:90", false, 0},
        {"00:00:01.12345678", false, 0},
        {"00:00:01.", false, 0},
        {"00:00:01.5.5", false, 0},
        {"1:2:3:4", false, 0},
        {"12", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1:", false, 0},
        {":30", false, 0},
        {"+01:00", false, 0},
        {"01:00x", false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The 77 ticks must be overwritten by zero when parsing fails.
        TimeSpan value(77);
        EXPECT_EQ(TimeSpan::TryParse(c.text, value), c.ok);
        EXPECT_EQ(value.GetTicks(), c.ticks);
    }
}

TEST(TimeSpan, ArithmeticSaturatesAtTheEnds)
{
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::MinValue() + TimeSpan(-1), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::MaxValue() - TimeSpan(-1), TimeSpan::MaxValue());
    // The positive counterpart of MinValue would be one tick above MaxValue, so Duration and
    // negation both stop at MaxValue.
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(-2).Duration(), TimeSpan::FromSeconds(2));
    EXPECT_EQ(TimeSpan::FromSeconds(1) + TimeSpan::FromSeconds(2), TimeSpan::FromSeconds(3));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
}

}  // namespace
}  // namespace engine
