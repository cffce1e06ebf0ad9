/*
 * Tests a point store that sorts positions into cubic cells and answers queries from the cells
 * around a place. A position is rounded to a cell and packed into one 64-bit key, and a table of
 * 27 offsets leads to the cell itself and its neighbours. Points farther away than those cells are
 * not found.
 */
#include "foundation/math/MCQuadTree.h"

#include <gtest/gtest.h>

namespace holms
{
namespace
{
using engine::Vector3;

// Collects one walk into a vector, keeping order and duplicates so that both can be compared.
std::vector<Vector3> Near(const MCQuadTree& tree, Vector3 at)
{
    std::vector<Vector3> points;
    for (const Vector3& p : tree.GetNearPoints(at))
        points.push_back(p);
    return points;
}

TEST(MCQuadTree, OffsetsRunFromMinusToPlusGridSize)
{
    const MCQuadTree tree(2.0f);
    // The z step runs fastest, then y, then x: index 13 = 9 + 3 + 1 is the middle of all three
    // axes, the cell itself.
    EXPECT_EQ(tree.quickAdd[0], Vector3(-2, -2, -2));
    EXPECT_EQ(tree.quickAdd[13], Vector3(0, 0, 0));
    EXPECT_EQ(tree.quickAdd[26], Vector3(2, 2, 2));
    EXPECT_EQ(tree.quickAdd[1], Vector3(-2, -2, 0));
}

TEST(MCQuadTree, CellsAreCentredOnMultiplesOfTheGridSize)
{
    const MCQuadTree tree(1.0f);
    EXPECT_EQ(tree.FastHash({0, 0, 0}), tree.FastHash({0.4f, 0, 0}));
    EXPECT_NE(tree.FastHash({0, 0, 0}), tree.FastHash({0.6f, 0, 0}));
    EXPECT_EQ(tree.FastHash({0.5f, 0, 0}), tree.FastHash({0, 0, 0}));  // halves go to the even cell
    EXPECT_EQ(tree.FastHash({1.5f, 0, 0}), tree.FastHash({2, 0, 0}));
    // These three keys show the packing: z in the low bits, y shifted by 20 and x by 40.
    EXPECT_EQ(tree.FastHash({0, 0, 3}), 3);
    EXPECT_EQ(tree.FastHash({0, 1, 0}), int64_t{1} << 20);
    EXPECT_EQ(tree.FastHash({1, 0, 0}), int64_t{1} << 40);
}

TEST(MCQuadTree, NearPointsComeFromTheNeighbouringCellsOnce)
{
    MCQuadTree tree(1.0f);
    tree.Add({0.4f, 0, 0});
    tree.Add({0.6f, 0, 0});
    tree.Add({0.6f, 0, 0});
    tree.Add({5, 5, 5});
    const std::vector<Vector3> found = Near(tree, {0, 0, 0});
    EXPECT_EQ(found, (std::vector<Vector3>{{0.4f, 0, 0}, {0.6f, 0, 0}, {0.6f, 0, 0}}));
    EXPECT_EQ(Near(tree, {0, 0, 0}), found);  // every walk searches anew
    EXPECT_TRUE(Near(tree, {-3, 0, 0}).empty());
}

TEST(MCQuadTree, ClosestPointSkipsTheQueryPointItself)
{
    MCQuadTree tree(1.0f);
    // A zero vector is the answer when nothing is near, as in the last check of this test.
    EXPECT_EQ(tree.GetClosestPoint({0, 0, 0}), Vector3(0, 0, 0));
    tree.Add({0, 0, 0});
    tree.Add({0.9f, 0, 0});
    tree.Add({0.3f, 0.3f, 0});
    tree.Add({-0.3f, -0.3f, 0});
    EXPECT_EQ(tree.GetClosestPoint({0, 0, 0}),
              Vector3(0.3f, 0.3f, 0));  // first of equal distances, in one cell
    EXPECT_EQ(tree.GetClosestPoint({0.8f, 0, 0}), Vector3(0.9f, 0, 0));
    EXPECT_EQ(tree.GetClosestPoint({20, 0, 0}), Vector3(0, 0, 0));
}

TEST(MCQuadTree, NegativeCellsStillFindTheirPoints)
{
    MCQuadTree tree(1.0f);
    tree.Add({-4, -7, -2});
    // This point rounds to cell -5 on x, next to the query's cell -4.
    tree.Add({-4.6f, -7, -2});
    EXPECT_EQ(tree.GetClosestPoint({-4, -7, -2}), Vector3(-4.6f, -7, -2));
}

}  // namespace
}  // namespace holms
