/*
 * Exercises groups that hold a run of a spline's nodes as children of one transform, along with
 * two components placed on a spline: one that puts moved transforms back and one that turns nodes
 * along the path. MakeGroup parents the nodes, builds the spline from the same list and collects
 * the children last, so a group starts out in its spline's order. Where a result depends on
 * destruction at the end of a frame or on a component's own update, the test runs a frame with
 * Step before checking.
 */
#include "splines/SplineNodeGroup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::GameObject;
using engine::SplineNode;
using engine::Vector3;
using engine::test::LogCapture;

class SplineNodeGroupTest : public test::SplineTestWorld
{
protected:
    /// A group holding `count` nodes of a spline, spaced 1 apart along +X from `start`.
    SplineNodeGroup* MakeGroup(int count, Vector3 start = Vector3(0.0f))
    {
        SplineNodeGroup* group = GameObject::Create("Group")->AddComponent<SplineNodeGroup>();
        std::vector<SplineNode*> list;
        for (int i = 0; i < count; ++i)
        {
            SplineNode* node =
                MakeNode("N" + std::to_string(i), start + Vector3(static_cast<float>(i), 0, 0));
            node->GetTransform()->SetParent(group->GetTransform(), true);
            list.push_back(node);
        }
        path = MakeSplineThrough("Path", list);
        group->CollectSplineNodesFromChildren();
        return group;
    }

    // The offsets lie 2 apart along +Z starting from zero, so seven of them on a geometry at z 100
    // reach from 100 to 112.
    static NodedGeometry* MakeGeometry(int offsets, Vector3 at)
    {
        NodedGeometry* geometry = GameObject::Create("Bridge")->AddComponent<NodedGeometry>();
        geometry->GetTransform()->SetPosition(at);
        for (int i = 0; i < offsets; ++i)
            geometry->bakedNodeOffsets.push_back(Vector3(0, 0, static_cast<float>(i) * 2.0f));
        return geometry;
    }

    // Set by MakeGroup and replaced by each further call; null until the first.
    engine::Spline* path = nullptr;
};

TEST_F(SplineNodeGroupTest, GroupKnowsItsRunAndNeighbours)
{
    SplineNodeGroup* group = MakeGroup(3);
    EXPECT_EQ(group->spline(), path);
    EXPECT_EQ(group->firstNode(), path->GetNode(0));
    EXPECT_EQ(group->lastNode(), path->GetNode(2));
    EXPECT_EQ(group->PrecedingNode(), nullptr);
    EXPECT_EQ(group->FollowingNode(), nullptr);

    // Reversed, the group runs against its spline: its ends' neighbours are found on the spline's order.
    group->ReverseChildOrder();
    EXPECT_EQ(group->firstNode(), path->GetNode(2));
    EXPECT_EQ(group->lastNode(), path->GetNode(0));
    // With three nodes both lookups land on the middle one: one step back from path index 2 and
    // one step on from index 0 both give index 1. A neighbour found this way can therefore be a
    // member of the group itself.
    EXPECT_EQ(group->PrecedingNode(), path->GetNode(1));
    EXPECT_EQ(group->FollowingNode(), path->GetNode(1));
}

TEST_F(SplineNodeGroupTest, SyncRecreatesNodesWhenCountsDifferAndFitsTheNearerOrder)
{
    SplineNodeGroup* group = MakeGroup(5);
    NodedGeometry* geometry = MakeGeometry(7, Vector3(0, 0, 100));
    LogCapture log;
    group->SyncWithGeometry(*geometry);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Recreating Spline Nodes for Bridge (5 -> 7 Nodes)"))
        << log.Describe();
    Step();  // the old nodes go at the end of the frame
    ASSERT_EQ(group->nodes.size(), 7u);
    // Seven children rather than twelve show that the five old nodes have left the group and have
    // not merely been dropped from its list.
    EXPECT_EQ(group->GetTransform()->GetChildCount(), 7);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(group->nodes[i]->GetTransform()->GetPosition().z, 100.0f + 2.0f * static_cast<float>(i),
                    1e-4f);

    // Nodes that lie nearer the far end of the geometry take its offsets the other way round.
    group->nodes.front()->GetTransform()->SetPosition(Vector3(0, 0, 200));
    // The geometry's ends are at z 100 and 112. Matching ends in order costs 100 + 112 = 212 in
    // distance, and matching them reversed costs 88 + 100 = 188, so the reversed order is nearer.
    group->nodes.back()->GetTransform()->SetPosition(Vector3(0, 0, 0));
    EXPECT_FALSE(group->BestFitForwards(*geometry));
    group->SyncWithGeometry(*geometry);
    // The front node takes the last offset: 100 + 6 * 2 = 112.
    EXPECT_NEAR(group->nodes.front()->GetTransform()->GetPosition().z, 112.0f, 1e-4f);
    EXPECT_EQ(group->temp_geometry.Get(), geometry);
}

TEST_F(SplineNodeGroupTest, ATieCountsAsReversed)
{
    SplineNodeGroup* group = MakeGroup(2);
    NodedGeometry* geometry = GameObject::Create("Flat")->AddComponent<NodedGeometry>();
    // The nodes stand at x 0 and 1 and both offsets at x 0.5, so each node is equally far from
    // either offset and neither order wins.
    geometry->bakedNodeOffsets = {Vector3(0.5f, 5, 0), Vector3(0.5f, 5, 0)};
    EXPECT_FALSE(group->BestFitForwards(*geometry));
}

TEST_F(SplineNodeGroupTest, NewNodesBetweenTheEndsArePulledIn)
{
    SplineNodeGroup* group = MakeGroup(2);
    SplineNode* added = MakeNode("Added", Vector3(0.5f, 0, 0));
    // The new node goes on the path between the group's two ends but is not yet a child of the
    // group. The search has to reparent it and also list it in path order, at index 1 rather than
    // at the end.
    path->InsertNode(1, added);
    group->FindNewNodesInGroup();
    EXPECT_EQ(added->GetTransform()->GetParent(), group->GetTransform());
    ASSERT_EQ(group->nodes.size(), 3u);
    EXPECT_EQ(group->nodes[1].Get(), added);

    SplineNodeGroup* empty = GameObject::Create("Empty")->AddComponent<SplineNodeGroup>();
    LogCapture log;
    empty->FindNewNodesInGroup();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Node Group Empty has NULL nodes"));
}

TEST_F(SplineNodeGroupTest, LockerUndoesMovesUntilUnlocked)
{
    engine::Spline* spline = MakeSpline("Locked", {Vector3(0, 0, 0), Vector3(5, 0, 0)});
    SplineLocker* locker = spline->GetGameObject()->AddComponent<SplineLocker>();
    // After this frame the locker holds the placement it will restore: node 1 at x 5 and the
    // spline at the origin.
    Step();
    SplineNode* node = spline->GetNode(1);
    node->GetTransform()->SetPosition(Vector3(9, 9, 9));
    spline->GetTransform()->SetPosition(Vector3(1, 0, 0));
    Step();
    EXPECT_EQ(node->GetTransform()->GetPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(spline->GetTransform()->GetPosition(), Vector3(0, 0, 0));

    locker->isLocked = false;
    Step();
    node->GetTransform()->SetPosition(Vector3(7, 0, 0));
    Step();
    EXPECT_EQ(node->GetTransform()->GetPosition(), Vector3(7, 0, 0));
    locker->isLocked = true;  // locking again commits the current placement
    // The frame must pass before the next move. The placement committed here is x 7, and that is
    // what the locker returns to afterwards, not the earlier x 5.
    Step();
    node->GetTransform()->SetPosition(Vector3(1, 1, 1));
    Step();
    EXPECT_EQ(node->GetTransform()->GetPosition(), Vector3(7, 0, 0));
}

TEST_F(SplineNodeGroupTest, NodesTurnToLookAlongThePath)
{
    engine::Spline* spline = MakeSpline("Turned", {Vector3(0, 0, 0), Vector3(0, 0, 5), Vector3(5, 0, 5)});
    auto* tool = spline->GetGameObject()->AddComponent<RotateSplineNodesToLookAtNextNode>();
    tool->spline = spline;
    // Setting the flag does the turning at once, with no frame needed, and the flag then reads
    // false again, so it works like a button.
    tool->SetUpdate(true);
    EXPECT_FALSE(tool->GetUpdate());
    // The middle node looks from the first towards the third; the last towards the first (wrapped).
    const Vector3 middleForward = spline->GetNode(1)->GetTransform()->GetRotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(middleForward.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(middleForward.z, std::sqrt(0.5f), 1e-4f);
    // The middle node's rule with the index wrapped: the direction runs from the second node (0,
    // 0, 5) to the first (0, 0, 0), which is straight along -Z. A line drawn from the last node
    // itself would give a z of about -0.71 instead.
    const Vector3 lastForward = spline->GetNode(2)->GetTransform()->GetRotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(lastForward.z, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace holms
