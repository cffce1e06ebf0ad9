/*
 * Drives the spline component through its public queries and checks that they follow every kind of
 * change made here. Most tests build a spline from local positions, query it, change a node, a
 * transform or a setting, and query again without calling Recompute. That works because a query
 * brings the curve up to date before it answers. Expected lengths come from straight segments
 * worked out by hand, and curved cases are compared with brute force or with a full recompute.
 * Further tests cover node order, refused nodes, destruction and the empty spline.
 */
#include "engine/spline/Spline.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineNode.h"
#include "tests/engine/spline/SplineTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

namespace engine
{
namespace
{
using test::ExpectSameRotation;
using test::LogCapture;

class SplineTest : public EngineTest
{
protected:
    // Nodes become children of the spline's object, so the positions are local to it; they equal
    // world positions only until that object is moved.
    static Spline* MakeSpline(const std::vector<Vector3>& localPositions,
                              SplineInterpolationMode mode = SplineInterpolationMode::Linear,
                              std::string name = "Path")
    {
        Spline* spline = GameObject::Create(std::move(name))->AddComponent<Spline>();
        spline->interpolationMode = mode;
        for (size_t i = 0; i < localPositions.size(); ++i)
            spline->CreateNode(fmt::format("Node{:04}", i), localPositions[i]);
        return spline;
    }
};

TEST_F(SplineTest, MovedNodeGivesTheNewLength)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    EXPECT_FLOAT_EQ(spline->GetLength(), 10.0f);
    EXPECT_FLOAT_EQ(spline->GetInverseLength(), 0.1f);

    // No call needed: the next query sees the move.
    spline->GetNode(2)->GetTransform()->SetPosition(Vector3(5, 0, 12));
    EXPECT_FLOAT_EQ(spline->GetLength(), 17.0f);
    EXPECT_EQ(spline->GetPointAtParam(1.0f), Vector3(5, 0, 12));
    EXPECT_TRUE(spline->Validate());

    // A forced rebuild must agree with the length the query had already found by itself.
    spline->Recompute();
    EXPECT_FLOAT_EQ(spline->GetLength(), 17.0f);
}

TEST_F(SplineTest, MovingTheSplineCarriesItsNodes)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(spline->GetPointAtParam(0.5f), Vector3(5, 0, 0));
    spline->GetTransform()->SetPosition(Vector3(0, 2, 0));
    EXPECT_EQ(spline->GetPointAtParam(0.5f), Vector3(5, 2, 0));
    // Turned a quarter about +Y: +X goes to -Z.
    spline->GetTransform()->SetRotation(QuaternionFromEuler(Vector3(0, 90, 0)));
    // The point 10 m along was at local (10,0,0). The quarter turn takes it to (0,0,-10), and the
    // object's height of 2 is added. The tangent turns as well but takes no offset.
    EXPECT_NEAR(glm::distance(spline->GetPointAtOffset(10.0f), Vector3(0, 2, -10)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(spline->GetTangentAtOffset(3.0f), Vector3(0, 0, -1)), 0.0f, 1e-5f);
}

TEST_F(SplineTest, MovesAnywhereAboveANodeRecompute)
{
    // The nodes sit in a group under the spline: (0,0,0) -> (4,0,0).
    Spline* spline = GameObject::Create("Path")->AddComponent<Spline>();
    // The group is an ancestor of the nodes but holds no node itself, so a change to it reaches
    // the curve only if the whole parent chain is taken into account.
    GameObject* group = GameObject::Create("Group", spline->GetTransform());
    for (float x : {0.0f, 4.0f})
    {
        SplineNode* node = GameObject::Create("Node", group->GetTransform())->AddComponent<SplineNode>();
        node->GetTransform()->SetLocalPosition(Vector3(x, 0, 0));
        spline->AddNode(node);
    }
    EXPECT_FLOAT_EQ(spline->GetLength(), 4.0f);
    // The scale doubles the nodes' spacing to 8 m, and it still applies when the group is raised,
    // which gives (8,3,0) for the end.
    group->GetTransform()->SetLocalScale(Vector3(2, 1, 1));
    EXPECT_FLOAT_EQ(spline->GetLength(), 8.0f);
    group->GetTransform()->SetLocalPosition(Vector3(0, 3, 0));
    EXPECT_EQ(spline->GetPointAtParam(1.0f), Vector3(8, 3, 0));

    // Moved under another parent, keeping its local placement: it lands elsewhere in the world.
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->GetTransform()->SetPosition(Vector3(0, 0, 10));
    // Passing false keeps the local (4,0,0), which now counts from (0,0,10) and no longer passes
    // through the group's scale or height.
    spline->GetNode(1)->GetTransform()->SetParent(elsewhere->GetTransform(), false);
    EXPECT_EQ(spline->GetPointAtParam(1.0f), Vector3(4, 0, 10));
    EXPECT_TRUE(spline->Validate());
}

TEST_F(SplineTest, ChangedSettingsRecompute)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    EXPECT_FLOAT_EQ(spline->GetLength(), 7.0f);
    // Closing adds the side from (3,0,4) back to the origin, the 5 of a 3-4-5 triangle, so 7
    // becomes 12.
    spline->autoClose = true;
    EXPECT_FLOAT_EQ(spline->GetLength(), 12.0f);

    spline->interpolationMode = SplineInterpolationMode::Hermite;
    // The curve is opened again before measuring, so the 7 m of straight legs is the lower bound
    // for the curved length.
    spline->autoClose = false;
    const float catmullRom = spline->GetLength();
    EXPECT_GT(catmullRom, 7.0f);
    // Zero tension on every node straightens the segments again once the spline asks for it.
    for (SplineNode* node : spline->GetNodeArray())
        node->tension = 0.0f;
    // Per-node tensions have no effect while perNodeTension is off, so the length must not move
    // yet.
    EXPECT_FLOAT_EQ(spline->GetLength(), catmullRom);
    spline->perNodeTension = true;
    EXPECT_NEAR(spline->GetLength(), 7.0f, 1e-5f);
    // With 0.5 on every node the curve equals the one made with the spline's own default tension.
    for (SplineNode* node : spline->GetNodeArray())
        node->tension = 0.5f;
    EXPECT_FLOAT_EQ(spline->GetLength(), catmullRom);

    // The settings are edited in a local object and reach the spline only through SetSettings,
    // which applies them together: linear and closed gives 12 again.
    SplineSettings settings = spline->GetSettings();
    EXPECT_TRUE(settings.perNodeTension);
    settings.interpolationMode = SplineInterpolationMode::Linear;
    settings.autoClose = true;
    spline->SetSettings(settings);
    EXPECT_FLOAT_EQ(spline->GetLength(), 12.0f);
}

TEST_F(SplineTest, ClosedSplineStartAndLengthAreOnePlace)
{
    Spline* spline =
        MakeSpline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, SplineInterpolationMode::Hermite);
    spline->autoClose = true;
    // The comparisons are exact on purpose: the end of a closed spline must be the very same point
    // as its start, not merely one close to it.
    EXPECT_EQ(spline->GetPointAtOffset(0.0f), spline->GetPointAtOffset(spline->GetLength()));
    EXPECT_EQ(spline->GetPointAtParam(0.0f), spline->GetPointAtParam(1.0f));
    EXPECT_EQ(spline->GetPointAtOffset(0.0f), Vector3(0, 0, 0));
}

TEST_F(SplineTest, NodeIndexAndNeighbours)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    const std::vector<SplineNode*> nodes = spline->GetNodeArray();
    ASSERT_EQ(nodes.size(), 4u);
    // The expected neighbours are node indices, with -1 standing for none. For example, from node
    // 1 an offset of 2 reaches node 3 going forward and runs off the start going back, and an
    // offset of 0 gives the node itself.
    struct Case
    {
        int node;
        int offset;
        int next;
        int previous;
    };
    const Case cases[] = {{0, 1, 1, -1}, {1, 1, 2, 0}, {1, 2, 3, -1},
                          {3, 1, -1, 2}, {2, 0, 2, 2}, {3, 3, -1, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.node << " by " << c.offset);
        EXPECT_EQ(spline->GetNodeIndex(nodes[c.node]), c.node);
        EXPECT_EQ(spline->GetNextNode(nodes[c.node], c.offset), c.next < 0 ? nullptr : nodes[c.next]);
        EXPECT_EQ(spline->GetPreviousNode(nodes[c.node], c.offset),
                  c.previous < 0 ? nullptr : nodes[c.previous]);
    }
    // Closed or not, the neighbours stop at the ends.
    spline->autoClose = true;
    EXPECT_EQ(spline->GetNextNode(nodes[3]), nullptr);
    EXPECT_EQ(spline->GetPreviousNode(nodes[0]), nullptr);

    // A node that is not on the spline, a null node and an index outside the list are ordinary
    // inputs: they give -1 or null.
    SplineNode* stranger = GameObject::Create("Stranger")->AddComponent<SplineNode>();
    EXPECT_EQ(spline->GetNodeIndex(stranger), -1);
    EXPECT_EQ(spline->GetNextNode(stranger), nullptr);
    EXPECT_EQ(spline->GetNodeIndex(nullptr), -1);
    EXPECT_EQ(spline->GetNode(4), nullptr);
    EXPECT_EQ(spline->GetNode(-1), nullptr);
}

TEST_F(SplineTest, CreatedNodesAreChildrenInOrder)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {1, 0, 0}});
    spline->GetTransform()->SetPosition(Vector3(10, 0, 0));
    SplineNode* node =
        spline->CreateNode("Node0002", Vector3(2, 0, 0), QuaternionFromEuler(Vector3(0, 90, 0)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetTransform()->GetParent(), spline->GetTransform());
    EXPECT_EQ(node->GetName(), "Node0002");
    // The position passed in is local: 2 plus the spline object's 10 gives world x 12. The length
    // stays 2 because moving the whole spline stretches nothing.
    EXPECT_EQ(node->GetPosition(), Vector3(12, 0, 0));
    EXPECT_EQ(spline->GetNodeCount(), 3);
    EXPECT_EQ(spline->GetNode(2), node);
    EXPECT_EQ(spline->GetNodes().back(), node);
    EXPECT_FLOAT_EQ(spline->GetLength(), 2.0f);
}

TEST_F(SplineTest, CollectsNodesInHierarchyOrder)
{
    Spline* spline = GameObject::Create("Path")->AddComponent<Spline>();
    Transform* root = spline->GetTransform();
    GameObject* group = GameObject::Create("Group", root);
    SplineNode* first = GameObject::Create("A", root)->AddComponent<SplineNode>();
    SplineNode* inGroup = GameObject::Create("B", group->GetTransform())->AddComponent<SplineNode>();
    SplineNode* last = GameObject::Create("C", root)->AddComponent<SplineNode>();
    // The group was created first and so stood ahead of A. Index 1 puts it between A and C, which
    // tells hierarchy order apart from creation order.
    group->GetTransform()->SetSiblingIndex(1);
    // Nodes under an inactive object must still be collected.
    group->SetActive(false);
    spline->CollectNodesFromChildren();
    const std::vector<SplineNode*> expected = {first, inGroup, last};
    EXPECT_EQ(spline->GetNodeArray(), expected);
    EXPECT_TRUE(spline->Validate());
}

TEST_F(SplineTest, RefusesMissingAndRepeatedNodes)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {1, 0, 0}});
    SplineNode* first = spline->GetNode(0);
    LogCapture log;
    EXPECT_FALSE(spline->AddNode(nullptr));
    EXPECT_FALSE(spline->AddNode(first));
    EXPECT_FALSE(spline->InsertNode(1, first));
    // SetNodes skips the entries it refuses and keeps the rest. The second occurrence of the first
    // node and the null log one error each, which with the three refusals above makes 5.
    const std::vector<SplineNode*> twice = {first, spline->GetNode(1), first, nullptr};
    spline->SetNodes(twice);
    EXPECT_EQ(log.Count(LogLevel::Error), 5) << log.Describe();
    EXPECT_EQ(spline->GetNodeCount(), 2);
    EXPECT_TRUE(spline->Validate());
}

TEST_F(SplineTest, InsertAndRemoveReshape)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {10, 0, 0}});
    // Being a child does not put a node on the spline; it joins only with InsertNode. The two legs
    // are then sqrt(25 + 25) each.
    SplineNode* middle = GameObject::Create("Middle", spline->GetTransform())->AddComponent<SplineNode>();
    middle->GetTransform()->SetLocalPosition(Vector3(5, 0, 5));
    EXPECT_TRUE(spline->InsertNode(1, middle));
    EXPECT_EQ(spline->GetNodeIndex(middle), 1);
    EXPECT_NEAR(spline->GetLength(), 2.0f * std::sqrt(50.0f), 1e-5f);
    EXPECT_TRUE(spline->RemoveNode(middle));
    // A second removal finds nothing and reports false. After the first one the node's register no
    // longer names this spline either.
    EXPECT_FALSE(spline->RemoveNode(middle));
    EXPECT_FLOAT_EQ(spline->GetLength(), 10.0f);
    EXPECT_FALSE(middle->ContainsParameter(spline));
}

TEST_F(SplineTest, DestroyedNodeDropsOutAtTheFlush)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}});
    SplineNode* last = spline->GetNode(2);
    Object::Destroy(last->GetGameObject());
    // Destruction waits for the end of the frame; until then the node is still there.
    EXPECT_EQ(spline->GetNodeCount(), 3);
    EXPECT_FLOAT_EQ(spline->GetLength(), 10.0f);
    Object::FlushDestroyQueue();
    EXPECT_EQ(spline->GetNodeCount(), 2);
    EXPECT_FLOAT_EQ(spline->GetLength(), 5.0f);
    EXPECT_TRUE(spline->Validate());

    // Torn down at once, too.
    Object::DestroyImmediate(spline->GetNode(1)->GetGameObject());
    EXPECT_EQ(spline->GetNodeCount(), 1);
    EXPECT_FLOAT_EQ(spline->GetLength(), 0.0f);
    EXPECT_EQ(spline->GetPointAtParam(0.7f), Vector3(0, 0, 0));
}

TEST_F(SplineTest, EmptySplineStandsAtItsObject)
{
    Spline* spline = GameObject::Create("Empty")->AddComponent<Spline>();
    spline->GetTransform()->SetPositionAndRotation(Vector3(1, 2, 3), QuaternionFromEuler(Vector3(0, 90, 0)));
    // With no nodes the inverse length is 0 rather than a division by zero, and points and
    // orientations come from the object's own transform.
    EXPECT_EQ(spline->GetLength(), 0.0f);
    EXPECT_EQ(spline->GetInverseLength(), 0.0f);
    EXPECT_EQ(spline->GetPointAtParam(0.5f), Vector3(1, 2, 3));
    ExpectSameRotation(spline->GetOrientationAtParam(0.5f), QuaternionFromEuler(Vector3(0, 90, 0)), 1e-6f);
    EXPECT_EQ(spline->GetClosestParam(Vector3(0.0f)), 0.0f);
    EXPECT_TRUE(spline->Validate());
}

TEST_F(SplineTest, ClosestParamsOnTheComponent)
{
    Spline* spline = MakeSpline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // The nearest point is (4,0,0), 4 m along a 20 m path, hence 0.2. The ray falls straight down
    // onto (10,0,5), 15 m along, hence 0.75.
    EXPECT_NEAR(spline->GetClosestParam(Vector3(4, 3, -1), 3), 0.2f, 1e-4f);
    EXPECT_NEAR(spline->GetClosestParamToRay(Vector3(10, 5, 5), Vector3(0, -1, 0), 3), 0.75f, 1e-4f);
    // Moving the spline moves the answer.
    spline->GetTransform()->SetPosition(Vector3(0, 0, 5));
    // The corner is now at (10,0,5), so the query point lies 10 + 5 = 15 m along, again 0.75.
    EXPECT_NEAR(spline->GetClosestParam(Vector3(10, 0, 10), 3), 0.75f, 1e-4f);
}

// The closest-point search reads tables baked with the curve: once a node has moved, its answers are the
// moved curve's, with no call in between, in every place the move reshaped and nowhere stale.
TEST_F(SplineTest, ClosestParamsFollowAMovedNode)
{
    Spline* spline =
        MakeSpline({{0, 0, 0}, {4, 0, 0}, {8, 0, 2}, {12, 0, 0}}, SplineInterpolationMode::Hermite);
    // The nearest distance from `distance` over dense params, by brute force.
    auto bruteForce = [spline](const auto& distance)
    {
        float best = std::numeric_limits<float>::max();
        for (int k = 0; k <= 100000; ++k)
            best = std::min(best, distance(spline->GetPointAtParam(static_cast<float>(k) / 100000.0f)));
        return best;
    };
    // The second query sits close to where node 2 is going to move, and the others are spread
    // along the rest of the curve.
    const Vector3 queries[] = {{4, 1, 0}, {8, 0, 5}, {10, -1, 1}, {0, 0, -2}};
    std::vector<float> before;
    // These answers are taken before the move, so any tables for the old curve are already in use.
    // They also serve as the reference once the node is moved back.
    for (const Vector3& query : queries)
        before.push_back(spline->GetClosestParam(query));

    spline->GetNode(2)->GetTransform()->SetPosition(Vector3(8, 0, 6));
    const float length = spline->GetLength();
    for (size_t i = 0; i < std::size(queries); ++i)
    {
        SCOPED_TRACE(i);
        // The distances are compared, not the params, because two separate params can be almost
        // equally near. The slack grows with the curve's length.
        const float param = spline->GetClosestParam(queries[i]);
        auto toPoint = [&](const Vector3& at) { return glm::distance(at, queries[i]); };
        EXPECT_LE(toPoint(spline->GetPointAtParam(param)), bruteForce(toPoint) + 1e-5f * length);
        // Straight down from above the query: the ray's distance is the distance across it.
        const Vector3 above = queries[i] + Vector3(0, 10, 0);
        auto toRay = [&](const Vector3& at)
        { return glm::length(Vector3(at.x - above.x, 0, at.z - above.z)); };
        const float rayParam = spline->GetClosestParamToRay(above, Vector3(0, -1, 0));
        EXPECT_LE(toRay(spline->GetPointAtParam(rayParam)), bruteForce(toRay) + 1e-5f * length);
    }
    // The node's own neighbourhood moved with it: the query beside it now finds the new bend.
    EXPECT_GT(std::abs(spline->GetClosestParam(queries[1]) - before[1]), 1e-3f);
    // A point at the moved node lies on the curve, so the nearest distance must come out as
    // practically zero.
    EXPECT_NEAR(
        glm::distance(spline->GetPointAtParam(spline->GetClosestParam(Vector3(8, 0, 6))), Vector3(8, 0, 6)),
        0.0f, 1e-4f);

    // And back: the answers are the first curve's again.
    spline->GetNode(2)->GetTransform()->SetPosition(Vector3(8, 0, 2));
    for (size_t i = 0; i < std::size(queries); ++i)
        EXPECT_NEAR(spline->GetClosestParam(queries[i]), before[i], 1e-6f) << i;
}

}  // namespace
}  // namespace engine

namespace engine
{
namespace
{
// Between changes the spline answers from its curve without checking every node; each kind of change
// must still reach the next query. The oracle is the same spline recomputed from scratch.
TEST_F(SplineTest, EveryChangeReachesTheNextQueryAfterCheapAnswers)
{
    // Each change gets the spline and the group its nodes sit in. The lambdas capture nothing,
    // which is what lets them convert to plain function pointers.
    struct Case
    {
        const char* name;
        void (*change)(Spline* spline, Transform* group);
    };
    const Case cases[] = {
        {"node local position",
         [](Spline* s, Transform*) { s->GetNode(1)->GetTransform()->SetLocalPosition(Vector3(3, 2, 0)); }},
        {"node world position",
         [](Spline* s, Transform*) { s->GetNode(2)->GetTransform()->SetPosition(Vector3(9, 0, 4)); }},
        {"node local rotation", [](Spline* s, Transform*)
         { s->GetNode(1)->GetTransform()->SetLocalRotation(QuaternionFromEuler(Vector3(0, 40, 0))); }},
        {"node placement at once",
         [](Spline* s, Transform*)
         {
             s->GetNode(0)->GetTransform()->SetLocalPositionAndRotation(
                 Vector3(-2, 0, 1), QuaternionFromEuler(Vector3(0, -30, 0)));
         }},
        {"group scale", [](Spline*, Transform* g) { g->SetLocalScale(Vector3(2, 1, 1)); }},
        {"group rotation",
         [](Spline*, Transform* g) { g->SetRotation(QuaternionFromEuler(Vector3(0, 90, 0))); }},
        {"spline object moved",
         [](Spline* s, Transform*) { s->GetTransform()->SetPosition(Vector3(0, 5, 0)); }},
        {"node reparented",
         [](Spline* s, Transform*)
         {
             // Keeping its local (8,0,2), the node lands at world (8,0,9) under the new parent.
             Transform* elsewhere = GameObject::Create("Elsewhere")->GetTransform();
             elsewhere->SetPosition(Vector3(0, 0, 7));
             s->GetNode(2)->GetTransform()->SetParent(elsewhere, false);
         }},
        {"node component destroyed", [](Spline* s, Transform*) { Object::DestroyImmediate(s->GetNode(1)); }},
        {"node tension",
         [](Spline* s, Transform*)
         {
             // The length query in the middle absorbs the switch to per-node tension and the first
             // node's value. Only the last assignment is then pending, so it has to be noticed on
             // its own.
             s->perNodeTension = true;
             s->GetNodeArray().front()->tension = 0.5f;
             (void)s->GetLength();
             s->GetNode(1)->tension = 0.0f;
         }},
        {"setting", [](Spline* s, Transform*) { s->autoClose = true; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Spline* spline = GameObject::Create("Path")->AddComponent<Spline>();
        Transform* group = GameObject::Create("Group", spline->GetTransform())->GetTransform();
        // The nodes hang under the group and not directly under the spline, so the group cases
        // move them through an intermediate parent.
        for (const Vector3& at : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(8, 0, 2)})
        {
            SplineNode* node = GameObject::Create("Node", group)->AddComponent<SplineNode>();
            node->GetTransform()->SetLocalPosition(at);
            spline->AddNode(node);
        }
        spline->interpolationMode = SplineInterpolationMode::Hermite;
        // Many answers from an unchanged curve, while something unrelated keeps moving.
        Transform* bystander = GameObject::Create("Bystander")->GetTransform();
        // The unrelated object moves before each query, so the spline is asked repeatedly while
        // transforms elsewhere change but its own do not.
        for (int i = 0; i < 5; ++i)
        {
            bystander->SetPosition(Vector3(static_cast<float>(i), 0, 0));
            (void)spline->GetPointAtOffset(static_cast<float>(i));
        }
        const float lengthBefore = spline->GetLength();
        const Vector3 pointBefore = spline->GetPointAtParam(0.6f);
        // The rotation is sampled as well because turning a node need not show in the length or in
        // a point.
        const Quaternion turnBefore = spline->GetGeometry().GetCurve().GetNodeRotation(0.3f);

        c.change(spline, group);
        // These values are read before the forced recompute below, which would otherwise hide a
        // change that the queries had missed.
        const float length = spline->GetLength();
        const Vector3 point = spline->GetPointAtParam(0.6f);
        const Quaternion turn = spline->GetGeometry().GetCurve().GetNodeRotation(0.3f);
        // Guards the case itself: if nothing differed from before, stale answers would pass the
        // comparison that follows.
        EXPECT_TRUE(length != lengthBefore || point != pointBefore || turn != turnBefore)
            << "the change must matter";
        spline->Recompute();
        // Exact equality is meant here: the updated curve and one rebuilt from scratch must give
        // the same bits.
        EXPECT_EQ(length, spline->GetLength());
        EXPECT_EQ(point, spline->GetPointAtParam(0.6f));
        EXPECT_EQ(turn, spline->GetGeometry().GetCurve().GetNodeRotation(0.3f));
        // Tears the spline down at once, so it does not live on into the next case.
        Object::DestroyImmediate(spline->GetGameObject());
    }
}

}  // namespace
}  // namespace engine
