/*
 * Pins down an integer range with two inclusive ends: random picks, interpolation, clamping,
 * wrapping arithmetic, hashing and text. The random tests draw from the generator shared by the
 * whole program, so they seed it before they judge a set of draws. Reversed ranges and the limits
 * of 32 bits are covered too, because plain arithmetic would fail there.
 */
#include "foundation/math/IntRange.h"

#include <cstdint>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "tests/support/LogCapture.h"

namespace
{
using holms::IntRange;

TEST(IntRange, RandomValueIncludesBothEnds)
{
    // The fixed seed makes the 300 draws repeatable, so the set comparison cannot pass on one run
    // and fail on the next.
    engine::Random::InitState(2);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(IntRange(2, 4).RandomValue());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(IntRange(7, 7).RandomValue(), 7);
}

TEST(IntRange, RandomValueUpToTheLargestInteger)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    engine::Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(IntRange(kMax - 1, kMax).RandomValue());
    // With the top end at the largest integer, an exclusive bound of max + 1 would not fit in 32
    // bits.
    EXPECT_EQ(seen, (std::set<int>{kMax - 1, kMax}));
    // Every integer: any value will do, but it must not overflow.
    IntRange(std::numeric_limits<std::int32_t>::min(), kMax).RandomValue();
}

TEST(IntRange, RandomValueWithASeedReseedsTheSharedGenerator)
{
    const IntRange range(0, 1000);
    const int first = range.RandomValue(77);
    const float next = engine::Random::Value();
    // The second seeded call puts the generator back in the same state, so both the pick and the
    // float drawn after it repeat.
    EXPECT_EQ(range.RandomValue(77), first);
    EXPECT_EQ(engine::Random::Value(), next);
}

TEST(IntRange, GetValueRoundsHalvesToEven)
{
    struct Case
    {
        IntRange range;
        float t;
        int value;
    };
    // {0, 3} at 0.5 gives 1.5 and rounds to 2, while {0, 5} gives 2.5 and also rounds to 2. The
    // ratio is not clamped: 1.5 on {0, 10} gives 15.
    const Case cases[] = {
        {{0, 3}, 0.5f, 2},  {{0, 5}, 0.5f, 2},   {{0, 10}, 0.25f, 2},    {{0, 10}, 0.35f, 4},
        {{10, 0}, 0.5f, 5}, {{0, 10}, 1.5f, 15}, {{-4, 4}, 0.0625f, -4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.range.ToString() + " at " + std::to_string(c.t));
        EXPECT_EQ(c.range.GetValue(c.t), c.value);
    }
}

TEST(IntRange, ClampContainsAndArithmetic)
{
    EXPECT_EQ(IntRange(1, 5).ClampValue(0), 1);
    EXPECT_EQ(IntRange(1, 5).ClampValue(9), 5);
    // On a reversed range the first end is tested first: 3 is below 5 and becomes 5, while 7
    // passes that test and is cut to 1.
    EXPECT_EQ(IntRange(5, 1).ClampValue(3), 5);
    EXPECT_EQ(IntRange(5, 1).ClampValue(7), 1);
    EXPECT_TRUE(IntRange(1, 5).Contains(5));
    EXPECT_FALSE(IntRange(5, 1).Contains(3));
    EXPECT_EQ(IntRange(1, 5).Range(), 4);

    EXPECT_EQ(IntRange(1, 5) * 2, IntRange(2, 10));
    EXPECT_EQ(IntRange(1, 5) + 2, IntRange(3, 7));
    EXPECT_EQ(IntRange(1, 5) - 2, IntRange(-1, 3));
    EXPECT_EQ(IntRange(-7, 7) / 2, IntRange(-3, 3));
    EXPECT_TRUE(IntRange(1, 5) != IntRange(1, 6));

    // Wrap-around instead of overflow.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(IntRange(kMax, kMax) + 1, IntRange(kMin, kMin));
    // Negating the smallest integer has no 32-bit result, so it wraps to itself.
    EXPECT_EQ(IntRange(kMin, 0) / -1, IntRange(kMin, 0));
    EXPECT_EQ(IntRange(kMin, kMax).Range(), -1);
}

TEST(IntRange, DividingByZeroIsAnError)
{
    engine::test::LogCapture log;
    EXPECT_EQ(IntRange(3, 9) / 0, IntRange(3, 9));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "IntRange [3:9] divided by 0")) << log.Describe();
}

TEST(IntRange, HashAndText)
{
    EXPECT_EQ(IntRange(2, 3).GetHashCode(), 2 + 31 * 3);
    // Unsigned arithmetic keeps the expected value defined: 32 * 0x7fffffff wraps to -32.
    EXPECT_EQ(IntRange(0x7fffffff, 0x7fffffff).GetHashCode(),
              static_cast<std::int32_t>(0x7fffffffu + 31u * 0x7fffffffu));
    EXPECT_EQ(IntRange(-1, 2).ToString(), "[-1:2]");
    EXPECT_EQ(IntRange(1, 2).ToString("{0:00}-{1:00}"), "01-02");
}

}  // namespace
