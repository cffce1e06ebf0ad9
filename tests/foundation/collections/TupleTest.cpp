/*
 * Covers equality, hashing and text of three-element tuples, and the pair that Value builds from
 * the last two elements.
 */
#include "foundation/collections/Tuple.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace
{
using holms::Tuple;

TEST(Tuple, EqualityOverAllThreeElements)
{
    const Tuple<int, int, int> a(1, 2, 3);
    EXPECT_TRUE(a == (Tuple<int, int, int>(1, 2, 3)));
    EXPECT_FALSE(a == (Tuple<int, int, int>(1, 2, 4)));
    EXPECT_FALSE(a == (Tuple<int, int, int>(0, 2, 3)));
    EXPECT_TRUE(a.Equals(&a));
}

TEST(Tuple, HashWeighsTheElements)
{
    // The first element weighs 31 * 31 = 961, the second 31 and the third 1, which gives 3 + 961 +
    // 62 = 1026.
    EXPECT_EQ((Tuple<int, int, int>(1, 2, 3).GetHashCode()), 3 + 961 * 1 + 31 * 2);
    // Wraps at 32 bits instead of overflowing.
    const Tuple<int, int, int> large(0x7fffffff, 0x7fffffff, 0x7fffffff);
    // Computed unsigned, because that wraps by definition while signed overflow is undefined.
    const std::uint32_t expected = 0x7fffffffu + 961u * 0x7fffffffu + 31u * 0x7fffffffu;
    EXPECT_EQ(large.GetHashCode(), static_cast<std::int32_t>(expected));
}

TEST(Tuple, ValueIsANewPairEveryTime)
{
    Tuple<std::string, int, float> tuple("a", 1, 2.5f);
    auto first = tuple.Value();
    const auto second = tuple.Value();
    EXPECT_TRUE(first == second);
    // Changes only this pair: the tuple and the other pair must still hold 1.
    first.SetFirst(5);
    EXPECT_EQ(tuple.Second(), 1);
    EXPECT_EQ(second.First(), 1);
    EXPECT_EQ(tuple.Key(), "a");
}

TEST(Tuple, Text)
{
    EXPECT_EQ((Tuple<std::string, int, bool>("x", 4, false).ToString()), "[Tuple(x, 4, False)]");
}

}  // namespace
