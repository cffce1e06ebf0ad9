/*
 * Joins single-element nodes into sets and checks that every member then reports the same root and
 * the same size. Nodes are linked by raw `_parent` pointers, so each test keeps its nodes alive in
 * locals or in unique_ptr containers, which hold their addresses steady.
 */
#include "foundation/collections/UnionFindNode.h"

#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using Node = holms::UnionFindNode<int>;

TEST(UnionFindNode, UnionJoinsTwoSetsOnce)
{
    Node a(1);
    Node b(2);
    EXPECT_FALSE(a.IsUnionedWith(b));
    EXPECT_TRUE(a.Union(b));
    EXPECT_TRUE(a.IsUnionedWith(b));
    EXPECT_TRUE(b.IsUnionedWith(a));
    // A second join returns false in either direction and must leave the count at 2.
    EXPECT_FALSE(a.Union(b));
    EXPECT_FALSE(b.Union(a));
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(b.Value(), 2);
}

TEST(UnionFindNode, CountIsTheSizeOfTheSet)
{
    // Regression: joining sets of equal size doubled the count instead of adding the sizes.
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < 7; ++i)
        nodes.push_back(std::make_unique<Node>(i));
    nodes[0]->Union(*nodes[1]);  // {0, 1}
    nodes[2]->Union(*nodes[3]);  // {2, 3}
    nodes[0]->Union(*nodes[2]);  // {0, 1, 2, 3}
    nodes[4]->Union(*nodes[5]);  // {4, 5}
    nodes[4]->Union(*nodes[6]);  // {4, 5, 6}
    EXPECT_EQ(nodes[3]->Count(), 4);
    EXPECT_EQ(nodes[6]->Count(), 3);
    // Neither argument has to be a root: 6 stands for {4, 5, 6} and 1 for {0, 1, 2, 3}, giving 3 +
    // 4 = 7.
    nodes[6]->Union(*nodes[1]);
    for (const auto& node : nodes)
        EXPECT_EQ(node->Count(), 7);
}

TEST(UnionFindNode, FindLinksEveryNodeStraightToTheRoot)
{
    std::array<std::unique_ptr<Node>, 4> nodes;
    for (int i = 0; i < 4; ++i)
        nodes[static_cast<std::size_t>(i)] = std::make_unique<Node>(i);
    // Build a chain 3 -> 2 -> 1 -> 0 by hand, as an old forest could hold one.
    for (std::size_t i = 1; i < nodes.size(); ++i)
        nodes[i]->_parent = nodes[i - 1].get();
    Node* root = nodes[3]->Find();
    EXPECT_EQ(root, nodes[0].get());
    for (const auto& node : nodes)
        EXPECT_EQ(node->_parent, root);
}

}  // namespace
