/*
 * Exercises nodes that belong to more than one spline at once. Each node keeps a register of the
 * splines it is on, with its param on each, in the order it joined them. The tests change that
 * register from both sides: through the splines (add, insert, remove, recompute, destroy) and
 * through the node itself. After a change they compare the register with the splines' own node
 * lists and lengths.
 */
#include "engine/spline/SplineNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "tests/support/EngineTest.h"

namespace engine
{
namespace
{
class SplineNodeTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Two linear splines meet at a junction node that belongs to neither object:
        // A runs (0,0,0) -> (6,0,0) -> junction, B runs junction -> (10,0,8).
        junction = NodeAt("Junction", Vector3(10, 0, 0));
        // A is built before B, so the junction joins A first. That makes A its default spline and
        // puts A's entry ahead of B's in the register.
        a = SplineThrough("A", {NodeAt("A0", Vector3(0, 0, 0)), NodeAt("A1", Vector3(6, 0, 0)), junction});
        b = SplineThrough("B", {junction, NodeAt("B1", Vector3(10, 0, 8))});
    }

    // The node gets an object of its own with no parent, so destroying a spline's object does not
    // take the node with it.
    static SplineNode* NodeAt(const char* name, const Vector3& position)
    {
        SplineNode* node = GameObject::Create(name)->AddComponent<SplineNode>();
        node->GetTransform()->SetPosition(position);
        return node;
    }
    // The nodes join in list order, which sets both their place on the spline and the order of
    // entries in a shared node's register.
    static Spline* SplineThrough(const char* name, const std::vector<SplineNode*>& nodes)
    {
        Spline* spline = GameObject::Create(name)->AddComponent<Spline>();
        spline->interpolationMode = SplineInterpolationMode::Linear;
        for (SplineNode* node : nodes)
            spline->AddNode(node);
        return spline;
    }

    SplineNode* junction = nullptr;
    Spline* a = nullptr;
    Spline* b = nullptr;
};

TEST_F(SplineNodeTest, SharedNodeHasAParamOnEachSpline)
{
    EXPECT_EQ(junction->GetParameterCount(), 2);
    EXPECT_EQ(junction->GetDefaultSpline(), a);
    EXPECT_TRUE(junction->ContainsParameter(a));
    EXPECT_TRUE(junction->ContainsParameter(b));

    // The junction ends A (param 1) and starts B (param 0). The keys and values lists must keep
    // the same order as the pairs.
    const std::vector<SplineNodeParameter>& pairs = junction->GetParameters();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].spline, a);
    EXPECT_EQ(pairs[0].param, 1.0f);
    EXPECT_EQ(pairs[1].spline, b);
    EXPECT_EQ(pairs[1].param, 0.0f);
    const std::vector<Ref<Spline>> keys = junction->GetParameterKeys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], a);
    EXPECT_EQ(keys[1], b);
    EXPECT_EQ(junction->GetParameterValues(), (std::vector<float>{1.0f, 0.0f}));

    float param = -1.0f;
    // A1 lies 6 m along A's 10 m, hence 0.6. The failed lookup on B returns false and leaves the
    // output at that 0.6.
    ASSERT_TRUE(a->GetNode(1)->TryGetParameter(a, param));
    EXPECT_FLOAT_EQ(param, 0.6f);
    EXPECT_FALSE(a->GetNode(1)->TryGetParameter(b, param));
    EXPECT_FLOAT_EQ(param, 0.6f);
    EXPECT_EQ(a->GetNode(1)->GetDefaultSpline(), a);
    EXPECT_TRUE(a->Validate());
    EXPECT_TRUE(b->Validate());
}

TEST_F(SplineNodeTest, DefaultSplineIsTheFirstJoined)
{
    // The crossing joins C first and B second. Its place in the middle of B does not matter; only
    // the joining order picks the default.
    SplineNode* crossing = NodeAt("Crossing", Vector3(5, 0, 5));
    Spline* c = SplineThrough("C", {crossing, NodeAt("C1", Vector3(5, 0, 9))});
    EXPECT_TRUE(b->InsertNode(1, crossing));
    EXPECT_EQ(crossing->GetDefaultSpline(), c);
    EXPECT_EQ(crossing->GetParameterKeys()[1], b);
    EXPECT_EQ(b->GetNodeIndex(crossing), 1);
}

TEST_F(SplineNodeTest, ParamsFollowARecompute)
{
    SplineNode* middle = a->GetNode(1);
    // A still measures 10 m, now as 2 + 8, so the middle node sits at 2 / 10 = 0.2.
    middle->GetTransform()->SetPosition(Vector3(2, 0, 0));
    // Reading the register brings the spline up to date first.
    float param = -1.0f;
    ASSERT_TRUE(middle->TryGetParameter(a, param));
    EXPECT_FLOAT_EQ(param, 0.2f);
    // The junction moves: both splines change length, and B's far node keeps param 1.
    junction->GetTransform()->SetPosition(Vector3(10, 0, 2));
    // B now runs from z 2 to z 8. A's last leg goes from (2,0,0) to (10,0,2), which is sqrt(64 +
    // 4), so the middle node's param falls to about 0.195.
    EXPECT_FLOAT_EQ(b->GetLength(), 6.0f);
    EXPECT_EQ(junction->GetParameterValues(), (std::vector<float>{1.0f, 0.0f}));
    ASSERT_TRUE(middle->TryGetParameter(a, param));
    EXPECT_NEAR(param, 2.0f / (2.0f + std::sqrt(68.0f)), 1e-6f);
}

TEST_F(SplineNodeTest, LeavingASplineTakesItsEntryOut)
{
    EXPECT_TRUE(b->RemoveNode(junction));
    EXPECT_EQ(junction->GetParameterCount(), 1);
    EXPECT_FALSE(junction->ContainsParameter(b));

    // Taken out by hand while A still lists it: A gives it back, at the end, when it recomputes.
    EXPECT_TRUE(junction->RemoveParameter(a));
    EXPECT_FALSE(junction->RemoveParameter(a));
    // B joins while the register is empty and so takes the first place; A's recompute then appends
    // its entry behind it.
    EXPECT_TRUE(b->AddNode(junction));
    a->Recompute();
    const std::vector<Ref<Spline>> keys = junction->GetParameterKeys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], b);
    EXPECT_EQ(keys[1], a);
}

TEST_F(SplineNodeTest, DestroyedSplineLeavesTheRegister)
{
    // The destroy is only queued, so the flush has to run before the register is read. The default
    // then passes to B, the next entry.
    Object::Destroy(a->GetGameObject());
    Object::FlushDestroyQueue();
    EXPECT_EQ(junction->GetParameterCount(), 1);
    EXPECT_EQ(junction->GetDefaultSpline(), b);
    EXPECT_TRUE(b->Validate());
}

TEST_F(SplineNodeTest, DestroyedSharedNodeLeavesBothSplines)
{
    Object::Destroy(junction->GetGameObject());
    Object::FlushDestroyQueue();
    // A keeps its first two nodes, 6 m apart. B is left with a single node, which is a valid
    // spline of length 0.
    EXPECT_EQ(a->GetNodeCount(), 2);
    EXPECT_EQ(b->GetNodeCount(), 1);
    EXPECT_FLOAT_EQ(a->GetLength(), 6.0f);
    EXPECT_FLOAT_EQ(b->GetLength(), 0.0f);
    EXPECT_TRUE(a->Validate());
    EXPECT_TRUE(b->Validate());
}

TEST_F(SplineNodeTest, DestroyingASplineWithItsNodesLeavesTheOtherWhole)
{
    // A spline whose nodes are its children; B borrows one of them.
    Spline* owner = GameObject::Create("Owner")->AddComponent<Spline>();
    owner->interpolationMode = SplineInterpolationMode::Linear;
    owner->CreateNode("N0", Vector3(0, 0, 20));
    SplineNode* borrowed = owner->CreateNode("N1", Vector3(10, 0, 20));
    // B now runs z 0 to 8 to 20 at x 10, which is 8 + 12 = 20 m. The borrowed node joined its
    // owner first, so its default stays there.
    EXPECT_TRUE(b->AddNode(borrowed));
    EXPECT_FLOAT_EQ(b->GetLength(), 20.0f);
    EXPECT_EQ(borrowed->GetDefaultSpline(), owner);

    // Created nodes are children of their spline's object and go down with it. B must drop the
    // borrowed one and fall back to 8 m, while the junction keeps its entries for A and B.
    Object::Destroy(owner->GetGameObject());
    Object::FlushDestroyQueue();
    EXPECT_EQ(b->GetNodeCount(), 2);
    EXPECT_FLOAT_EQ(b->GetLength(), 8.0f);
    EXPECT_TRUE(b->Validate());
    EXPECT_EQ(junction->GetParameterCount(), 2);
}

TEST_F(SplineNodeTest, NodeOnNoSplineHasNoDefault)
{
    // Lookups on an empty register give null, zero, empty or false, and a null spline counts as
    // not contained.
    SplineNode* loose = NodeAt("Loose", Vector3(0, 5, 0));
    EXPECT_EQ(loose->GetDefaultSpline(), nullptr);
    EXPECT_EQ(loose->GetParameterCount(), 0);
    EXPECT_TRUE(loose->GetParameterKeys().empty());
    EXPECT_FALSE(loose->ContainsParameter(nullptr));
    EXPECT_FALSE(loose->RemoveParameter(a));
}

}  // namespace
}  // namespace engine
