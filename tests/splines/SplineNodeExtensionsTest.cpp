/*
 * Checks the functions that locate a node on a spline: its index, its neighbours, whether it
 * stands at an end, and which spline answers for it by default. The fixture builds a closed loop
 * of four nodes and a branch that lists two of the same nodes in the opposite order, so one node
 * gives different answers depending on the spline asked about. The loop has to be made before the
 * branch, because the default-spline checks rest on which spline a node joined first.
 */
#include "splines/SplineNodeExtensions.h"

#include <gtest/gtest.h>

#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using namespace SplineNodeExtensions;
using engine::LogLevel;
using engine::SplineNode;
using engine::Vector3;
using engine::test::LogCapture;

class SplineNodeExtensionsTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        for (int i = 0; i < 4; ++i)
            nodes[i] = MakeNode("N" + std::to_string(i), Vector3(static_cast<float>(i) * 10.0f, 0, 0));
        // A closed loop through all four, then a second spline sharing the middle two.
        loop = MakeSplineThrough("Loop", {nodes[0], nodes[1], nodes[2], nodes[3]}, true);
        // Node 2 comes before node 1 here, against the loop's order: node 2 has index 2 on the
        // loop but 0 on the branch.
        branch = MakeSplineThrough("Branch", {nodes[2], nodes[1]});
        loop->Recompute();
        branch->Recompute();
    }

    SplineNode* nodes[4] = {};
    engine::Spline* loop = nullptr;
    engine::Spline* branch = nullptr;
};

TEST_F(SplineNodeExtensionsTest, StepsAlongOneSplineWithoutWrapping)
{
    struct Case
    {
        int node;
        int offset;
        SplineNode* next;
        SplineNode* previous;
    };
    // The offset is added to the index for next and subtracted for previous, and a result outside
    // 0 to 3 gives null even though the loop is closed. From node 1 with offset 2, next is index 3
    // and previous would be -1. A negative offset swaps the two directions, and 0 gives the node
    // itself.
    const Case cases[] = {
        {0, 1, nodes[1], nullptr},   {1, 2, nodes[3], nullptr},  {3, 1, nullptr, nodes[2]},
        {2, -1, nodes[1], nodes[3]}, {0, 0, nodes[0], nodes[0]}, {3, 3, nullptr, nodes[0]},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "node " << c.node << " offset " << c.offset);
        EXPECT_EQ(NextNodeOnSpline(nodes[c.node], loop, c.offset), c.next);
        EXPECT_EQ(PreviousNodeOnSpline(nodes[c.node], loop, c.offset), c.previous);
    }
}

TEST_F(SplineNodeExtensionsTest, IndexFirstAndLastFollowEachSplinesOwnOrder)
{
    EXPECT_EQ(GetIndexOnSpline(nodes[2], loop), 2);
    EXPECT_EQ(GetIndexOnSpline(nodes[2], branch), 0);
    EXPECT_TRUE(IsLastNodeOnSpline(nodes[1], branch));
    EXPECT_FALSE(IsLastNodeOnSpline(nodes[1], loop));
    EXPECT_TRUE(IsFirstOrLastNodeOnSpline(nodes[3], loop));
    EXPECT_FALSE(IsFirstOrLastNodeOnSpline(nodes[0], branch));

    // Node 2 joined the loop first, so the loop is its default spline and answers for it.
    EXPECT_EQ(GetDefaultSpline(nodes[2]), loop);
    EXPECT_EQ(GetIndexOnDefaultSpline(nodes[2]), 2);
    EXPECT_FALSE(IsFirstNodeOnDefaultSpline(nodes[2]));
    EXPECT_EQ(GetSplineCount(nodes[2]), 2);
    EXPECT_TRUE(IsOnSpline(nodes[1], branch));
    EXPECT_FALSE(IsOnSpline(nodes[0], branch));
}

TEST_F(SplineNodeExtensionsTest, NodeOffTheSplineStandsBeforeItsFirstNode)
{
    EXPECT_EQ(GetIndexOnSpline(nodes[0], branch), -1);
    // The index -1 plus the default step of 1 gives 0, the branch's first node, while a step back
    // from -1 leaves the range and gives null.
    EXPECT_EQ(NextNodeOnSpline(nodes[0], branch), nodes[2]);
    EXPECT_EQ(PreviousNodeOnSpline(nodes[0], branch), nullptr);
    EXPECT_FALSE(IsLastNodeOnSpline(nodes[0], branch));

    SplineNode* loose = MakeNode("Loose", Vector3(0.0f));
    EXPECT_EQ(GetIndexOnDefaultSpline(loose), -1);
    EXPECT_FALSE(IsFirstOrLastNodeOnDefaultSpline(loose));
}

TEST_F(SplineNodeExtensionsTest, MissingSplineWarnsWithTheNodesName)
{
    LogCapture log;
    EXPECT_EQ(GetIndexOnSpline(nodes[1], nullptr), -1);
    EXPECT_EQ(NextNodeOnSpline(nodes[1], nullptr), nullptr);
    EXPECT_EQ(PreviousNodeOnSpline(nodes[1], nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "N1: Cannot get an index for a null spline"))
        << log.Describe();
    // One warning for each of the three calls: the next and previous lookups warn once as well,
    // and still return null.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(SplineNodeExtensionsTest, CleanParametersKeepsEverySplineThatListsTheNode)
{
    // The branch now lists node 2 alone. Cleaning must drop the branch for node 1 but keep both
    // splines for node 2, whose index on the branch stays 0.
    branch->RemoveNode(nodes[1]);
    CleanParameters(nodes[1]);
    CleanParameters(nodes[2]);
    EXPECT_EQ(GetSplineCount(nodes[1]), 1);
    EXPECT_EQ(GetDefaultSpline(nodes[1]), loop);
    EXPECT_EQ(GetSplineCount(nodes[2]), 2);
    EXPECT_EQ(GetIndexOnSpline(nodes[2], branch), 0);
}

}  // namespace
}  // namespace holms
