/*
 * Pins the arithmetic of a range given by two ends, from and to. The ends are kept in the order
 * given, so an inverted range such as 5 to 1 is legal, and many cases show what each operation
 * makes of it. The remaining tests cover near-zero widths, approximate equality against exact
 * hashing, text, random values and the JSON form.
 */
#include "foundation/math/FloatRange.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"
#include "engine/random/Random.h"

namespace
{
using holms::FloatRange;

TEST(FloatRange, GetParamTreatsANarrowRangeAsEmpty)
{
    struct Case
    {
        FloatRange range;
        float value;
        float param;
    };
    // Normally the result is (value - from) / (to - from), unclamped: 15 in 0 to 10 gives 1.5, and
    // 2.5 in 10 to 0 gives -7.5 / -10 = 0.75. When the width is close to zero the range acts as a
    // step: 1 for a value above from, otherwise 0. Hence 0.000005 gives 1 in the range starting at
    // 0, but 0 in the one starting at 0.00001.
    const Case cases[] = {
        {{0.0f, 10.0f}, 2.5f, 0.25f},        {{0.0f, 10.0f}, 15.0f, 1.5f},
        {{10.0f, 0.0f}, 2.5f, 0.75f},        {{2.0f, 2.0f}, 2.0f, 0.0f},
        {{2.0f, 2.0f}, 2.5f, 1.0f},          {{2.0f, 2.0f}, 1.0f, 0.0f},
        {{0.0f, 0.00001f}, 0.000005f, 1.0f}, {{0.00001f, 0.0f}, 0.000005f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.range.ToString() + " at " + std::to_string(c.value));
        EXPECT_FLOAT_EQ(c.range.GetParam(c.value), c.param);
    }
    EXPECT_FLOAT_EQ(FloatRange(0.0f, 10.0f).GetParamClamped(15.0f), 1.0f);
    EXPECT_FLOAT_EQ(FloatRange(0.0f, 10.0f).GetParamClamped(-5.0f), 0.0f);
    // The unsafe form skips the narrow-range step and divides 1 by 0, which is infinity for
    // floats.
    EXPECT_TRUE(std::isinf(FloatRange(2.0f, 2.0f).GetParamUnsafe(3.0f)));
}

TEST(FloatRange, ClampAndContainsOnNormalAndInvertedRanges)
{
    struct Case
    {
        FloatRange range;
        float value;
        float clamped;
        bool contained;
    };
    // The lower check against from comes first. In 5 to 1 the values 0 and 3 are below 5 and
    // become 5, while 7 passes that check, exceeds 1 and becomes 1. None of the values tried is
    // contained in the inverted range.
    const Case cases[] = {
        {{1.0f, 5.0f}, 0.0f, 1.0f, false}, {{1.0f, 5.0f}, 3.0f, 3.0f, true},
        {{1.0f, 5.0f}, 5.0f, 5.0f, true},  {{1.0f, 5.0f}, 7.0f, 5.0f, false},
        {{5.0f, 1.0f}, 0.0f, 5.0f, false}, {{5.0f, 1.0f}, 3.0f, 5.0f, false},
        {{5.0f, 1.0f}, 7.0f, 1.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.range.ToString() + " with " + std::to_string(c.value));
        EXPECT_EQ(c.range.ClampValue(c.value), c.clamped);
        EXPECT_EQ(c.range.Contains(c.value), c.contained);
    }
    // Ends are inclusive, so a range contains itself.
    EXPECT_TRUE(FloatRange(0.0f, 10.0f).Contains(FloatRange(0.0f, 10.0f)));
    EXPECT_FALSE(FloatRange(0.0f, 10.0f).Contains(FloatRange(-1.0f, 5.0f)));
    // Min and Max sort the ends, but Range is to - from and turns negative for an inverted range.
    EXPECT_EQ(FloatRange(5.0f, 1.0f).Min(), 1.0f);
    EXPECT_EQ(FloatRange(5.0f, 1.0f).Max(), 5.0f);
    EXPECT_EQ(FloatRange(5.0f, 1.0f).Range(), -4.0f);
}

TEST(FloatRange, SoftClampKeepsEpsilonFromTheEnds)
{
    // The limits move inwards by epsilon, here to 0.1 and 0.9. In the narrow case below they
    // cross, 0.1 for the lower and 0 for the upper, and the upper one wins.
    EXPECT_FLOAT_EQ(FloatRange(0.0f, 1.0f).SoftClamp(0.0f, 0.1f), 0.1f);
    EXPECT_FLOAT_EQ(FloatRange(0.0f, 1.0f).SoftClamp(2.0f, 0.1f), 0.9f);
    EXPECT_FLOAT_EQ(FloatRange(0.0f, 1.0f).SoftClamp(0.5f, 0.1f), 0.5f);
    // Narrower than twice epsilon.
    EXPECT_FLOAT_EQ(FloatRange(0.0f, 0.1f).SoftClamp(0.05f, 0.1f), 0.0f);
    // The default epsilon is the smallest positive float.
    EXPECT_EQ(FloatRange(0.0f, 1.0f).SoftClamp(-1.0f), std::numeric_limits<float>::denorm_min());
}

TEST(FloatRange, ValuesAndConstructions)
{
    EXPECT_FLOAT_EQ(FloatRange(0.0f, 10.0f).GetValue(1.5f), 15.0f);
    EXPECT_FLOAT_EQ(FloatRange(0.0f, 10.0f).GetValue(-0.5f), -5.0f);
    // The bool overload picks an end: true gives to, false gives from.
    EXPECT_EQ(FloatRange(2.0f, 3.0f).GetValue(true), 3.0f);
    EXPECT_EQ(FloatRange(2.0f, 3.0f).GetValue(false), 2.0f);
    EXPECT_EQ(FloatRange(2.0f, 3.0f).GetValue(1), 3.0f);  // a number is a parameter, not a flag
    EXPECT_EQ(FloatRange(engine::Vector2(4.0f, 6.0f)), FloatRange(4.0f, 6.0f));
    // CreateSafe swaps reversed ends, unlike the constructor, which keeps them.
    EXPECT_EQ(FloatRange::CreateSafe(5.0f, 1.0f), FloatRange(1.0f, 5.0f));
    // The lower end is the larger of 0 and 2, the upper end the smaller of 10 and 20.
    EXPECT_EQ(FloatRange(0.0f, 10.0f).ClampRange(2.0f, 20.0f), FloatRange(2.0f, 10.0f));
    // Ranges that do not overlap clamp to an inverted one.
    EXPECT_EQ(FloatRange(0.0f, 1.0f).ClampRange(5.0f, 6.0f), FloatRange(5.0f, 1.0f));
    EXPECT_EQ(FloatRange(1.0f, 2.0f) * 2.0f, FloatRange(2.0f, 4.0f));
    EXPECT_EQ(FloatRange(1.0f, 2.0f) + 1.0f, FloatRange(2.0f, 3.0f));
    EXPECT_EQ(FloatRange(1.0f, 2.0f) - 1.0f, FloatRange(0.0f, 1.0f));
    EXPECT_EQ(FloatRange::Lerp(FloatRange(0.0f, 10.0f), FloatRange(10.0f, 20.0f), 0.5f),
              FloatRange(5.0f, 15.0f));
    // The factor is not clamped: at 2 the ends run on to 0 + 2 * 10 = 20 and 10 + 2 * 10 = 30.
    EXPECT_EQ(FloatRange::Lerp(FloatRange(0.0f, 10.0f), FloatRange(10.0f, 20.0f), 2.0f),
              FloatRange(20.0f, 30.0f));
    EXPECT_EQ(FloatRange::Add(FloatRange(1.0f, 2.0f), FloatRange(3.0f, 4.0f)), FloatRange(4.0f, 6.0f));
    // Each end is squared by itself. The result is not the span of all squares, which would begin
    // at 0 because -2 to 3 crosses zero.
    EXPECT_EQ(holms::FloatRangeUtils::Square(FloatRange(-2.0f, 3.0f)), FloatRange(4.0f, 9.0f));
}

TEST(FloatRange, EqualityIsApproximateAndHashesAreExact)
{
    EXPECT_TRUE(FloatRange(1.0f, 2.0f) == FloatRange(1.0000001f, 2.0f));
    EXPECT_TRUE(FloatRange::Equals(FloatRange(1.0f, 2.0f), FloatRange(1.0000001f, 2.0f)));
    EXPECT_TRUE(FloatRange(1.0f, 2.0f) != FloatRange(1.001f, 2.0f));
    EXPECT_FALSE(FloatRange(1.0f, 2.0f).Equals(FloatRange(1.0f, 2.1f)));

    const auto bits = [](float f) { return static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(f)); };
    // The sum is formed in unsigned arithmetic, where overflow wraps; the signed equivalent would
    // be undefined. It uses the exact bits, so two ranges that are equal only within the tolerance
    // can have different hashes.
    EXPECT_EQ(FloatRange(1.0f, 2.0f).GetHashCode(), static_cast<std::int32_t>(bits(1.0f) + 31u * bits(2.0f)));
    // Zero and minus zero compare equal but differ in their sign bit, so the hash has to treat
    // them alike.
    EXPECT_EQ(FloatRange(0.0f, 1.0f).GetHashCode(), FloatRange(-0.0f, 1.0f).GetHashCode());
}

TEST(FloatRange, Text)
{
    EXPECT_EQ(FloatRange(1.0f, 2.0f).ToString(), "[1:2]");
    // Small numbers use a capital E and a two-digit exponent.
    EXPECT_EQ(FloatRange(0.5f, -1e-05f).ToString(), "[0.5:-1E-05]");
    EXPECT_EQ(FloatRange(1.0f, 2.0f).ToString("{0:F1} to {1:F1}"), "1.0 to 2.0");
}

TEST(FloatRange, RandomValueIncludesBothEnds)
{
    // A fixed seed makes the 500 draws the same on every run.
    engine::Random::InitState(1);
    const FloatRange range(2.0f, 3.0f);
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(range.Contains(range.RandomValue()));
    // With equal ends the draw must return that value exactly, free of rounding.
    EXPECT_EQ(FloatRange(4.0f, 4.0f).RandomValue(), 4.0f);
}

TEST(FloatRange, IsStoredAsItsTwoEnds)
{
    FloatRange range(0.25f, 8.0f);
    // A whole number is written with a decimal part, as 8.0, while reading below also accepts a
    // bare 3.
    EXPECT_EQ(engine::ToJson(range), R"({"from":0.25,"to":8.0})");
    FloatRange loaded;
    // Loading fills an existing object, here a default one, and overwrites both of its ends.
    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"from":-1.5,"to":3})", loaded));
    EXPECT_EQ(loaded, FloatRange(-1.5f, 3.0f));
}

}  // namespace
