/*
 * Checks an axis-aligned box that is built from a centre and a full size but stores the centre and
 * half the size as extents. The expected corners, closest points and overlaps follow from centre
 * plus or minus extents. Values are chosen to be exact in float, so most results are compared with
 * plain equality.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine
{
TEST(Bounds, SizeIsTwiceTheExtents)
{
    // The size (2, 4, 6) is halved to extents (1, 2, 3), so the minimum is (1, 2, 3) - (1, 2, 3) =
    // 0.
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.GetMin(), Vector3(0, 0, 0));
    EXPECT_EQ(b.GetMax(), Vector3(2, 4, 6));
    // Along x the centre becomes (-1 + 3) / 2 = 1 and the size 3 - (-1) = 4.
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    EXPECT_EQ(b.GetSize(), Vector3(4, 2, 2));
}

TEST(Bounds, ClosestPointClampsToTheBox)
{
    const Bounds b(Vector3(0.0f), Vector3(2.0f));
    struct Case
    {
        Vector3 point;
        Vector3 closest;
    };
    const Case cases[] = {
        {Vector3(0.5f, -0.5f, 0.25f), Vector3(0.5f, -0.5f, 0.25f)},  // inside: unchanged
        {Vector3(5, 0, 0), Vector3(1, 0, 0)},                        // off a face
        {Vector3(5, 5, 0.5f), Vector3(1, 1, 0.5f)},                  // off an edge
        {Vector3(-3, 7, -9), Vector3(-1, 1, -1)},                    // off a corner
        {Vector3(1, 1, 1), Vector3(1, 1, 1)},                        // on the corner
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
        EXPECT_EQ(b.ClosestPoint(c.point), c.closest);
    }
}

TEST(Bounds, ContainsAndIntersectsAreInclusive)
{
    const Bounds b(Vector3(0.0f), Vector3(2.0f));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(b.Contains(Vector3(0.0f)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2.0f))));  // touching faces
    // This box starts at x = 2.1 - 1 = 1.1, just past the face at 1.
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2.0f))));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(0.0f), Vector3(0.1f))));
}

TEST(Bounds, EncapsulateGrowsJustEnough)
{
    Bounds b(Vector3(0.0f), Vector3(2.0f));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.GetMin(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.GetMax(), Vector3(3, 1, 1));
    b.Encapsulate(Vector3(0.0f));
    EXPECT_EQ(b.GetMax(), Vector3(3, 1, 1));
    // The added box spans y from 4 to 6 and lies within the old x and z ranges, so only the upper
    // y moves.
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(2.0f)));
    EXPECT_EQ(b.GetMin(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.GetMax(), Vector3(3, 6, 1));
}

}  // namespace engine
