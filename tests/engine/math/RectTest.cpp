/*
 * Checks rectangles built from a corner and a size, including which edges belong to them.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine
{
TEST(Rect, CornersAndCentre)
{
    // The arguments are x, y, width and height: the far corner is (1 + 4, 2 + 6) = (5, 8).
    const Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.GetMin(), Vector2(1, 2));
    EXPECT_EQ(r.GetMax(), Vector2(5, 8));
    EXPECT_EQ(r.GetCenter(), Vector2(3, 5));
    EXPECT_EQ(r.GetSize(), Vector2(4, 6));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
}

TEST(Rect, ContainsIsHalfOpen)
{
    const Rect r(0, 0, 1, 1);
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    // The minimum edges are inside and the maximum edges outside, so a point on the border of two
    // adjoining rectangles belongs to one of them.
    const Case cases[] = {
        {Vector2(0, 0), true},     {Vector2(0.5f, 0.5f), true},    {Vector2(1, 0.5f), false},
        {Vector2(0.5f, 1), false}, {Vector2(-0.01f, 0.5f), false}, {Vector2(0.99f, 0.99f), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
    // A negative width leaves no x that is at least 0 and below -1.
    EXPECT_FALSE(Rect(0, 0, -1, 1).Contains(Vector2(-0.5f, 0.5f)));
}

TEST(Rect, OverlapsNeedsSharedArea)
{
    const Rect r(0, 0, 2, 2);
    EXPECT_TRUE(r.Overlaps(Rect(1, 1, 2, 2)));
    EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(r.Overlaps(Rect(2, 0, 1, 1)));  // touching edge
    EXPECT_FALSE(r.Overlaps(Rect(0, 3, 1, 1)));
}

}  // namespace engine
