/*
 * Checks the process-wide random generator in two layers. The first three tests pass chosen bits
 * or unit values to the mapping functions, so the edges of a range are hit on purpose and not by
 * luck. The other tests work on the shared generator and look at its draws, its state or the
 * points it gives. Each of those holds a RestoreDefaultSeed, because the generator's state
 * outlives the test that changed it.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/support/LogCapture.h"

namespace engine
{
namespace
{
using test::LogCapture;

// The generator is shared by the whole process: a test that seeds it puts the default seed back.
struct RestoreDefaultSeed
{
    // Being a destructor, it also runs when a failed ASSERT returns from the test early.
    ~RestoreDefaultSeed() { Random::InitState(Random::kDefaultSeed); }
};

TEST(Random, UnitMapReachesBothEnds)
{
    EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFu), 0.0f);  // the low bits are not used
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // Without its low eight bits this is 0xFFFFFE, one step below the top value 0xFFFFFF, and it
    // must not round up to 1. The next line checks the smallest step above 0 in the same way.
    EXPECT_LT(Random::UnitFromBits(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(Random::UnitFromBits(0x100u), 0.0f);
}

TEST(Random, FloatRangeIncludesBothEndsExactly)
{
    struct Case
    {
        float min;
        float max;
    };
    const float largest = std::numeric_limits<float>::max();
    // The width of -largest to largest overflows to infinity, so a plain min + (max - min) * unit
    // would give NaN at unit 0. The other pairs cover ends a float cannot hold exactly, reversed
    // ends, equal ends and ends of very different size.
    const Case cases[] = {{-1.0f, 1.0f}, {0.1f, 0.7f}, {-largest, largest},
                          {5.0f, 1.0f},  {2.0f, 2.0f}, {1e-30f, 1e30f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
        EXPECT_EQ(Random::RangeFromUnit(c.min, c.max, 0.0f), c.min);
        EXPECT_EQ(Random::RangeFromUnit(c.min, c.max, 1.0f), c.max);
        // For the pair {5, 1} unit 0 still gives 5 and unit 1 gives 1, so the bounds are sorted
        // before the inner units are checked.
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        for (float unit : {1e-7f, 0.25f, 0.5f, 0.9999999f})
        {
            const float value = Random::RangeFromUnit(c.min, c.max, unit);
            EXPECT_GE(value, lo);
            EXPECT_LE(value, hi);
        }
    }
}

TEST(Random, IntRangeExcludesItsUpperEnd)
{
    struct Case
    {
        int32_t min;
        int32_t max;
        uint32_t bits;
        int32_t expected;
    };
    const int32_t smallest = std::numeric_limits<int32_t>::min();
    const int32_t largest = std::numeric_limits<int32_t>::max();
    // With all bits set the result is the last value below max: 9 for [0, 10) and 4 for [-5, 5).
    // The widest range spans 4294967295 values, more than an int32_t can hold, so the width must
    // not be computed in that type. An empty range and a reversed one both give min: {5, 3} gives
    // 5.
    const Case cases[] = {
        {0, 10, 0u, 0},
        {0, 10, 0xFFFFFFFFu, 9},
        {-5, 5, 0xFFFFFFFFu, 4},
        {2, 3, 0xFFFFFFFFu, 2},
        {smallest, largest, 0u, smallest},
        {smallest, largest, 0xFFFFFFFFu, largest - 1},
        {0, 0, 0xFFFFFFFFu, 0},
        {5, 3, 0xFFFFFFFFu, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ") bits " << c.bits);
        EXPECT_EQ(Random::RangeFromBits(c.min, c.max, c.bits), c.expected);
    }
}

TEST(Random, SeededDrawsStayInRange)
{
    RestoreDefaultSeed restore;
    Random::InitState(2024);
    std::array<int, 3> seen{};
    bool reachedTop = false;
    for (int i = 0; i < 100000; ++i)
    {
        const int32_t n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        // The two ASSERTs above keep the index inside the array; an EXPECT would go on and write
        // out of bounds.
        ++seen[static_cast<size_t>(n)];
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        reachedTop = reachedTop || v > 0.9999f;
    }
    // 100000 draws over three values come to about 33333 each, so a floor of 30000 leaves room for
    // chance but catches a skewed mapping.
    for (int count : seen)
        EXPECT_GT(count, 30000);
    EXPECT_TRUE(reachedTop);
    EXPECT_EQ(Random::Range(0, 0), 0);
}

TEST(Random, SeedFixesTheSequence)
{
    RestoreDefaultSeed restore;
    // Pinned: these values must not change between builds, compilers or platforms.
    Random::InitState(42);
    // A braced list is evaluated from left to right, so the array holds the first four draws in
    // order.
    const std::array<uint32_t, 4> pinned = {Random::NextUInt32(), Random::NextUInt32(), Random::NextUInt32(),
                                            Random::NextUInt32()};
    EXPECT_EQ(pinned, (std::array<uint32_t, 4>{4076870683u, 2922739962u, 1700172395u, 2620808347u}));

    Random::InitState(42);
    for (uint32_t expected : pinned)
        EXPECT_EQ(Random::NextUInt32(), expected);

    Random::InitState(43);
    EXPECT_NE(Random::NextUInt32(), pinned[0]);
    // The single draw above must leave the shared generator where one Next() leaves a separate
    // state of the same seed.
    EXPECT_EQ(Random::GetState(),
              []
              {
                  RandomState s = RandomState::FromSeed(43);
                  s.Next();
                  return s;
              }());
}

TEST(Random, RestoredStateRepeatsTheSequence)
{
    RestoreDefaultSeed restore;
    Random::InitState(7);
    for (int i = 0; i < 10; ++i)
        Random::Value();
    // Saved ten draws in, so a restore that only seeded with 7 again would not pass.
    const RandomState saved = Random::GetState();
    std::vector<float> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(-3.0f, 3.0f));
    const Vector3 firstPoint = Random::InsideUnitSphere();

    Random::InitState(99);  // someone else draws in between
    Random::Value();
    Random::SetState(saved);
    for (float expected : first)
        EXPECT_EQ(Random::Range(-3.0f, 3.0f), expected);
    EXPECT_EQ(Random::InsideUnitSphere(), firstPoint);
}

TEST(Random, AllZeroStateIsRefused)
{
    RestoreDefaultSeed restore;
    LogCapture log;
    Random::SetState(RandomState{});
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_EQ(Random::GetState(), RandomState::FromSeed(Random::kDefaultSeed));
}

TEST(Random, PointsLieWhereTheyShould)
{
    RestoreDefaultSeed restore;
    Random::InitState(5);
    // The squared length of a uniform point in the unit ball averages 0.6, so the mean of 20000
    // points strays from the origin by about sqrt(0.6 / 20000) = 0.0055. The limit of 0.02 below
    // is well above that.
    Vector3 sum(0.0f);
    for (int i = 0; i < 20000; ++i)
    {
        const Vector3 inside = Random::InsideUnitSphere();
        ASSERT_LE(glm::dot(inside, inside), 1.0f);
        sum += inside;
        const Vector3 on = Random::OnUnitSphere();
        ASSERT_NEAR(glm::length(on), 1.0f, 1e-6f);
        const Vector2 disc = Random::InsideUnitCircle();
        ASSERT_LE(glm::dot(disc, disc), 1.0f);
    }
    // Uniform points have their centre of mass near the origin.
    EXPECT_LT(glm::length(sum / 20000.0f), 0.02f);
}

}  // namespace
}  // namespace engine
