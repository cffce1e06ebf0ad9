/*
 * Tests a list of limited size that keeps the positions nearest to a reference point, nearest
 * first. Adding to a full list either pushes out the farthest entry or leaves the list as it was.
 * Distances can be asked from the reference or from another point, and an empty list has its own
 * answers for both.
 */
#include "foundation/math/NearestPositionList.h"

#include <limits>

#include <gtest/gtest.h>

namespace
{
using engine::Vector3;
using holms::NearestPositionList;

TEST(NearestPositionList, KeepsTheNearestUpToCapacity)
{
    NearestPositionList list(Vector3(0.0f), 2);
    list.Add(Vector3(3.0f, 0.0f, 0.0f));
    list.Add(Vector3(0.0f, 1.0f, 0.0f));
    // The distances arrive as 3, 1, 2, so this point takes the place of the first one and is
    // sorted behind the second.
    list.Add(Vector3(0.0f, 0.0f, 2.0f));
    ASSERT_EQ(list.nearbyPositions.size(), 2u);
    EXPECT_EQ(list.nearbyPositions[0], Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(list.nearbyPositions[1], Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_FLOAT_EQ(list.MinDistance(), 1.0f);
    EXPECT_FLOAT_EQ(list.MinDistanceSq(), 1.0f);

    // Farther than everything kept in a full list: not taken.
    list.Add(Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(list.nearbyPositions.size(), 2u);
    EXPECT_EQ(list.nearbyPositions[1], Vector3(0.0f, 0.0f, 2.0f));
}

TEST(NearestPositionList, DefaultHoldsOnePositionAroundTheOrigin)
{
    NearestPositionList list;
    EXPECT_EQ(list.maxCapacity, 1);
    list.Add(Vector3(2.0f, 0.0f, 0.0f));
    // With room for a single entry, the nearer point replaces the one already held.
    list.Add(Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_EQ(list.nearbyPositions.size(), 1u);
    EXPECT_EQ(list.nearbyPositions[0], Vector3(1.0f, 0.0f, 0.0f));
}

TEST(NearestPositionList, EmptyListDistancesAreTheLargestFloat)
{
    const float largest = std::numeric_limits<float>::max();
    NearestPositionList list(Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(list.Any());
    EXPECT_EQ(list.MinDistance(), largest);
    EXPECT_EQ(list.MinDistanceSq(), largest);
    EXPECT_EQ(list.MinDistanceSq(Vector3(0.0f)), largest);
    // Asked from a given point, the distance is the root of the squared answer, so an empty list
    // gives about 1.8e19 here and not the largest float.
    EXPECT_FLOAT_EQ(list.MinDistance(Vector3(0.0f)), std::sqrt(largest));
}

TEST(NearestPositionList, AddRestrictedNeedsToBeStrictlyWithinTheDistance)
{
    NearestPositionList list(Vector3(0.0f));
    // The limit is a squared distance: 2² = 4 is not below 4, while 1.9² = 3.61 is.
    list.AddRestricted(Vector3(2.0f, 0.0f, 0.0f), 4.0f);
    EXPECT_FALSE(list.Any());
    list.AddRestricted(Vector3(1.9f, 0.0f, 0.0f), 4.0f);
    EXPECT_TRUE(list.Any());
}

TEST(NearestPositionList, ResetEmptiesAndMovesTheReference)
{
    NearestPositionList list(Vector3(0.0f), 3);
    list.Add(Vector3(1.0f, 0.0f, 0.0f));
    // The new capacity of 1 must replace the old 3, and distances now count from x = 10. That
    // makes x = 9 the nearer of the two points added next.
    list.Reset(Vector3(10.0f, 0.0f, 0.0f), 1);
    EXPECT_FALSE(list.Any());
    EXPECT_EQ(list.GetPosition(), Vector3(10.0f, 0.0f, 0.0f));
    list.Add(Vector3(0.0f));
    list.Add(Vector3(9.0f, 0.0f, 0.0f));
    ASSERT_EQ(list.nearbyPositions.size(), 1u);
    EXPECT_EQ(list.nearbyPositions[0], Vector3(9.0f, 0.0f, 0.0f));
}

TEST(NearestPositionList, MinDistanceToAnotherPoint)
{
    NearestPositionList list(Vector3(0.0f));
    list.Add(Vector3(1.0f, 0.0f, 0.0f));
    list.Add(Vector3(-4.0f, 0.0f, 0.0f));
    // The nearest entry is the one at x = -4, so a list built from a position alone must have room
    // for both points.
    EXPECT_FLOAT_EQ(list.MinDistanceSq(Vector3(-3.0f, 0.0f, 0.0f)), 1.0f);
    EXPECT_FLOAT_EQ(list.MinDistance(Vector3(1.0f, 3.0f, 0.0f)), 3.0f);
    EXPECT_LT(list.Compare(Vector3(1.0f, 0.0f, 0.0f), Vector3(-4.0f, 0.0f, 0.0f)), 0);
    // Points at equal distance from the reference compare as equal even in different directions.
    EXPECT_EQ(list.Compare(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)), 0);
}

}  // namespace
