#include "splines/SplineObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "splines/SplinePositionUtils.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::Quaternion;
using engine::Spline;
using engine::SplineNode;
using engine::Vector3;
using engine::test::LogCapture;

// A spline object whose position is given as the designer authors it, without placing anything.
class AuthoredSplineObject : public SplineObject
{
public:
    void Author(const SplinePosition& position) { _splinePos = position; }
};

class SplineObjectTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        line = MakeLine("Line", 10.0f);
        object = engine::GameObject::Create("Prop")->AddComponent<SplineObject>();
        subscription = SplineObject::SplinePositionChanged.Subscribe(
            [this](SplineObject* changed, SplinePosition previous) {
                changes.push_back({changed, previous});
            });
    }
    void TearDown() override
    {
        subscription = {};
        SplineTestWorld::TearDown();
    }

    struct Change
    {
        SplineObject* object = nullptr;
        SplinePosition previous;
    };

    Spline* line = nullptr;
    SplineObject* object = nullptr;
    std::vector<Change> changes;
    engine::Subscription subscription;
};

TEST_F(SplineObjectTest, SettingAPositionStoresItRaisesAndPlaces)
{
    object->SetSplinePosition(SplinePosition(line, 4.0f));
    EXPECT_EQ(object->splinePosition(), SplinePosition(line, 4.0f));
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 0));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].object, object);
    EXPECT_EQ(changes[0].previous, SplinePosition());

    object->SetSplineOffset(6.0f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].previous, SplinePosition(line, 4.0f));
    EXPECT_EQ(object->GetPosition(), Vector3(6, 0, 0));
    EXPECT_EQ(object->spline(), line);
    EXPECT_EQ(object->splineOffset(), 6.0f);
}

TEST_F(SplineObjectTest, AnEqualPositionRaisesNothingButPlacesAgain)
{
    object->SetSplinePosition(SplinePosition(line, 4.0f));
    changes.clear();
    object->GetTransform()->SetPosition(Vector3(0, 5, 0));

    // The setter is entered (the offset differs exactly) but the position compares equal.
    object->SetSplineOffset(4.000005f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(object->splineOffset(), 4.0f);
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 0));
}

TEST_F(SplineObjectTest, TheSameSplineOrOffsetDoesNothingAtAll)
{
    object->SetSplinePosition(SplinePosition(line, 4.0f));
    changes.clear();
    object->GetTransform()->SetPosition(Vector3(0, 5, 0));

    object->SetSpline(line);
    object->SetSplineOffset(4.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(0, 5, 0));

    Spline* other = MakeLine("Other", 10.0f, Vector3(0, 0, 3));
    object->SetSpline(other);
    EXPECT_EQ(object->splinePosition(), SplinePosition(other, 4.0f));
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 3));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SplineObjectTest, RotationKeepsOnlyTheTurnAboutUpByDefault)
{
    Spline* slope = MakeSpline("Slope", {{0, 0, 0}, {0, 10, 10}});
    object->SetSplinePosition(SplinePosition(slope, 5.0f));
    const Vector3 eulers = object->GetTransform()->GetEulerAngles();
    EXPECT_NEAR(eulers.x, 0.0f, 1e-3f);
    EXPECT_NEAR(eulers.z, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(object->GetTransform()->GetForward(), Vector3(0, 0, 1)), 0.0f, 1e-4f);

    object->rotationMask = AxisMask::ALL;
    object->UpdateTransform();
    EXPECT_NEAR(glm::distance(object->GetTransform()->GetForward(), glm::normalize(Vector3(0, 1, 1))), 0.0f,
                1e-3f);
    EXPECT_EQ(object->GetRotation(), object->GetTransform()->GetRotation());
}

TEST_F(SplineObjectTest, ANodeOnAnotherObjectGivesThePlacement)
{
    SplineNode* node = line->GetNode(1);
    node->GetTransform()->SetRotation(engine::QuaternionFromEuler(Vector3(30, 45, 10)));
    object->relativeToNode.Reset(node);
    object->SetSplinePosition(SplinePosition(line, 2.0f));
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(10, 0, 0));
    const Vector3 eulers = object->GetTransform()->GetEulerAngles();
    EXPECT_NEAR(eulers.x, 0.0f, 1e-3f);
    EXPECT_NEAR(eulers.y, 45.0f, 1e-3f);
    EXPECT_NEAR(eulers.z, 0.0f, 1e-3f);
}

TEST_F(SplineObjectTest, AnObjectOnItsOwnNodeKeepsItsTransformAndTakesTheNodePosition)
{
    SplineNode* node = line->GetNode(1);
    AuthoredSplineObject* onNode = node->GetGameObject()->AddComponent<AuthoredSplineObject>();
    onNode->Author(SplinePosition(line, 3.0f));
    const Vector3 before = node->GetTransform()->GetPosition();
    EXPECT_EQ(before, Vector3(10, 0, 0));

    onNode->PlayMode_Link();
    EXPECT_EQ(onNode->relativeToNode, node);
    EXPECT_EQ(onNode->splinePosition(), SplinePosition(line, 10.0f));
    EXPECT_EQ(node->GetTransform()->GetPosition(), before);
}

TEST_F(SplineObjectTest, LinkingToANodeOffTheSplineLosesThePosition)
{
    SplineNode* stray = MakeNode("Stray", Vector3(0, 0, 9));
    object->SetSplinePosition(SplinePosition(line, 3.0f));
    object->relativeToNode.Reset(stray);
    changes.clear();

    LogCapture log;
    object->PlayMode_Link();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Stray has no position on Line")) << log.Describe();
    EXPECT_EQ(object->splinePosition(), SplinePosition::undefined);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].previous, SplinePosition(line, 3.0f));
    // The transform follows the node it is bound to.
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(0, 0, 9));
}

TEST_F(SplineObjectTest, EveryFrameUpdateIsOptIn)
{
    object->SetSplinePosition(SplinePosition(line, 4.0f));
    object->GetTransform()->SetPosition(Vector3(0, 5, 0));
    object->PlayMode_Update();
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(0, 5, 0));
    object->SetUpdatePositionEveryFrame(true);
    object->PlayMode_Update();
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 0));

    object->GetTransform()->SetPosition(Vector3(0, 5, 0));
    object->PlayMode_Initialise();
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 0));
}

TEST_F(SplineObjectTest, ShiftOntoSplineDropsAtTheNearestPoint)
{
    object->GetTransform()->SetPosition(Vector3(3, 2, 1));
    object->ShiftOntoSpline(line);
    EXPECT_EQ(object->spline(), line);
    EXPECT_NEAR(object->splineOffset(), 3.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(object->GetTransform()->GetPosition(), Vector3(3, 0, 0)), 0.0f, 1e-3f);

    LogCapture log;
    object->ShiftOntoSpline(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prop.ShiftOntoSpline() has no spline to shift onto"))
        << log.Describe();
    EXPECT_EQ(object->spline(), line);
}

TEST_F(SplineObjectTest, OnlySplinePlacementIsEditable)
{
    EXPECT_TRUE(object->CanEditPosition());
    object->placement = SplineObject::PlacementMode::Transform;
    EXPECT_FALSE(object->CanEditPosition());
    object->placement = SplineObject::PlacementMode::CodeDriven;
    EXPECT_FALSE(object->CanEditPosition());
}

}  // namespace
}  // namespace holms
