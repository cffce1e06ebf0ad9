/*
 * Covers how an object bound to a spline turns its stored position into a transform. The first
 * fixture uses a straight line of length 10 and records the position-changed events with the
 * position held before, which lets the tests tell storing, raising and placing apart. The second
 * fixture builds on it with a climbing curve and compares placements bit for bit with ones worked
 * out from a newly baked geometry, so that a stale remembered result cannot hide inside a
 * tolerance.
 */
#include "splines/SplineObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineGeometry.h"
#include "foundation/math/AxisMask.h"
#include "splines/SplinePositionUtils.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::Quaternion;
using engine::Spline;
using engine::SplineNode;
using engine::Vector3;
using engine::test::ExpectNear;
using engine::test::LogCapture;

// A spline object whose position is given as the designer authors it, without placing anything.
class AuthoredSplineObject : public SplineObject
{
public:
    // Writes the field directly, so no change event is raised either.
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
        // The event belongs to the class and not to one object, so the handler also records which
        // object changed.
        subscription = SplineObject::SplinePositionChanged.Subscribe(
            [this](SplineObject* changed, SplinePosition previous) {
                changes.push_back({changed, previous});
            });
    }
    void TearDown() override
    {
        // Dropped before the world goes, because the handler captures this fixture and writes to
        // its list, while the event itself is static and outlives the test.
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
    // An object that was never placed reports the default position as its previous one.
    EXPECT_EQ(changes[0].previous, SplinePosition());

    // Changing the offset alone keeps the spline and takes the same route as setting a whole
    // position: it stores, raises once with the old value, and places.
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
    // The stored offset stays exactly 4, so a step this small is discarded and not kept. Placing
    // still runs, which is why the move to y 5 is undone.
    EXPECT_EQ(object->splineOffset(), 4.0f);
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 0));
}

TEST_F(SplineObjectTest, TheSameSplineOrOffsetDoesNothingAtAll)
{
    object->SetSplinePosition(SplinePosition(line, 4.0f));
    changes.clear();
    // Moving the object off the line by hand serves as a marker: if it is still at y 5 after the
    // setters, they returned before placing.
    object->GetTransform()->SetPosition(Vector3(0, 5, 0));

    object->SetSpline(line);
    object->SetSplineOffset(4.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(0, 5, 0));

    Spline* other = MakeLine("Other", 10.0f, Vector3(0, 0, 3));
    // Only the spline is replaced. The offset 4 carries over, which puts the object at x 4 on the
    // new line at z 3.
    object->SetSpline(other);
    EXPECT_EQ(object->splinePosition(), SplinePosition(other, 4.0f));
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 3));
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SplineObjectTest, RotationKeepsOnlyTheTurnAboutUpByDefault)
{
    // The slope climbs at 45 degrees towards +Z. With the default mask the pitch is removed and
    // the object faces level along +Z.
    Spline* slope = MakeSpline("Slope", {{0, 0, 0}, {0, 10, 10}});
    object->SetSplinePosition(SplinePosition(slope, 5.0f));
    const Vector3 eulers = object->GetTransform()->GetEulerAngles();
    EXPECT_NEAR(eulers.x, 0.0f, 1e-3f);
    EXPECT_NEAR(eulers.z, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(object->GetTransform()->GetForward(), Vector3(0, 0, 1)), 0.0f, 1e-4f);

    object->rotationMask = AxisMask::ALL;
    // The new mask is applied by placing again. With all axes kept, forward becomes the slope's
    // own direction, (0, 1, 1) normalised.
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
    // Offset 2 would put the object at x 2, but the bound node wins and places it at x 10. The
    // node's rotation goes through the same mask, so of its (30, 45, 10) only the 45 about up
    // remains.
    object->SetSplinePosition(SplinePosition(line, 2.0f));
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(10, 0, 0));
    const Vector3 eulers = object->GetTransform()->GetEulerAngles();
    ExpectNear(eulers, Vector3(0.0f, 45.0f, 0.0f), 1e-3f);
}

TEST_F(SplineObjectTest, AnObjectOnItsOwnNodeKeepsItsTransformAndTakesTheNodePosition)
{
    SplineNode* node = line->GetNode(1);
    AuthoredSplineObject* onNode = node->GetGameObject()->AddComponent<AuthoredSplineObject>();
    // The authored offset 3 disagrees with the node, which stands 10 along the line. Linking
    // settles this in the node's favour: it binds the object to the node and takes the offset 10,
    // and the node must not be dragged to x 3.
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
    // Discards the event raised by the set above, so that the one counted below comes from linking
    // alone.
    changes.clear();

    LogCapture log;
    object->PlayMode_Link();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Stray has no position on Line")) << log.Describe();
    // Offset 3 is not kept as a fallback. The position becomes undefined, and the event carries
    // the old value for listeners that still need it.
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
    // Without the flag the update leaves the hand-made move alone; with it, the same call brings
    // the object back to offset 4.
    object->PlayMode_Update();
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(0, 5, 0));
    object->SetUpdatePositionEveryFrame(true);
    object->PlayMode_Update();
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 0));

    object->GetTransform()->SetPosition(Vector3(0, 5, 0));
    // Initialising places the object too, here with the flag still set from above.
    object->PlayMode_Initialise();
    EXPECT_EQ(object->GetTransform()->GetPosition(), Vector3(4, 0, 0));
}

TEST_F(SplineObjectTest, ShiftOntoSplineDropsAtTheNearestPoint)
{
    // The nearest point on a line along X to (3, 2, 1) is (3, 0, 0), which lies at offset 3.
    object->GetTransform()->SetPosition(Vector3(3, 2, 1));
    object->ShiftOntoSpline(line);
    EXPECT_EQ(object->spline(), line);
    EXPECT_NEAR(object->splineOffset(), 3.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(object->GetTransform()->GetPosition(), Vector3(3, 0, 0)), 0.0f, 1e-3f);

    LogCapture log;
    object->ShiftOntoSpline(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prop.ShiftOntoSpline() has no spline to shift onto"))
        << log.Describe();
    // A null spline is reported and otherwise ignored: the object stays on the line it already
    // had.
    EXPECT_EQ(object->spline(), line);
}

TEST_F(SplineObjectTest, OnlySplinePlacementIsEditable)
{
    // The object has no spline at this point and is still editable, so the answer follows the
    // placement mode and not the position.
    EXPECT_TRUE(object->CanEditPosition());
    object->placement = SplineObject::PlacementMode::Transform;
    EXPECT_FALSE(object->CanEditPosition());
    object->placement = SplineObject::PlacementMode::CodeDriven;
    EXPECT_FALSE(object->CanEditPosition());
}

// Placing goes through memos of the orientation's last turn and of its last masking; whatever changed
// since, the placement must be exactly (to the bit) the one worked out afresh: a geometry baked just
// now from the spline's nodes and settings, asked for the point and the orientation once, masked.
class SplineObjectPlacementTest : public SplineObjectTest
{
protected:
    struct Placement
    {
        Vector3 position{0.0f};
        Quaternion rotation = engine::QuaternionIdentity();
    };

    // Works out the expected placement without touching the spline's or the object's remembered
    // results. It reads the nodes and settings at the moment of the call, so it must run after the
    // changes under test.
    static Placement Fresh(const Spline* spline, float offset, const AxisMask& mask)
    {
        std::vector<engine::SplineControlPoint> points;
        for (const engine::Ref<SplineNode>& node : spline->GetNodes())
            points.push_back(
                {node->GetTransform()->GetPosition(), node->GetTransform()->GetRotation(), node->tension});
        engine::SplineGeometry geometry;
        geometry.Bake(points, spline->GetSettings());
        // The offset becomes a fraction of the length: 4 on a length of 10 is 0.4. It is not
        // clamped for the point, so offsets before the start or past the end reach the geometry as
        // they are.
        const float param = offset * geometry.GetInverseLength();
        // The orientation is asked for only between 0.001 and 0.999, so -0.1 becomes 0.001 and 1.2
        // becomes 0.999. The negated comparison matters for NaN: it fails the test and yields
        // 0.001, whereas a plain less-than would let it through to std::min, which would return
        // the NaN.
        const float orientationParam = !(param >= 0.001f) ? 0.001f : std::min(param, 0.999f);
        // Through a transform, as the object is placed, so that both are normalised alike.
        engine::Transform* reference = engine::GameObject::Create("Reference")->GetTransform();
        reference->SetPositionAndRotation(
            geometry.GetPointAtParam(param),
            AxisMask::Mask(mask, geometry.GetOrientationAtParam(orientationParam)));
        return {reference->GetPosition(), reference->GetRotation()};
    }

    static void ExpectSameBits(const Vector3& a, const Vector3& b, const char* what)
    {
        // Values that differ only in their last bits can look alike in this message, since a
        // stream prints six significant digits by default.
        EXPECT_TRUE(engine::SameBits(a, b)) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                            << ") against (" << b.x << ", " << b.y << ", " << b.z << ")";
    }

    static void ExpectSameBits(const Quaternion& a, const Quaternion& b, const char* what)
    {
        EXPECT_TRUE(engine::SameBits(a, b))
            << what << ": (" << a.w << ", " << a.x << ", " << a.y << ", " << a.z << ") against (" << b.w
            << ", " << b.x << ", " << b.y << ", " << b.z << ")";
    }

    // The object placed anew, against the fresh placement at its offset.
    static void ExpectPlacedAfresh(SplineObject* placed)
    {
        // Places first, because the tests change nodes, settings and masks directly, and the
        // transform would otherwise still show the state before the change.
        placed->UpdateTransform();
        const Placement expected = Fresh(placed->spline(), placed->splineOffset(), placed->rotationMask);
        ExpectSameBits(placed->GetTransform()->GetPosition(), expected.position, "position");
        ExpectSameBits(placed->GetTransform()->GetRotation(), expected.rotation, "rotation");
    }

    void SetUp() override
    {
        SplineObjectTest::SetUp();
        // Climbing and turning, so that every offset has its own tangent and every mask its own answer.
        curve = MakeSpline("Curve", {{0, 0, 0}, {4, 1, 3}, {8, 3, 1}, {11, 2, 6}}, false,
                           engine::SplineInterpolationMode::Hermite);
        // With no axis masked out, an error in any part of the orientation reaches the compared
        // rotation.
        object->rotationMask = AxisMask::ALL;
    }

    Spline* curve = nullptr;
};

TEST_F(SplineObjectPlacementTest, MovingAlongTheSplineIsPlacedAfreshAtEveryOffset)
{
    const float length = curve->GetLength();
    // Both ends, where the orientation's param is held off them, beyond them, and a corrupt offset.
    for (const float offset : {0.0f, 0.0001f, 0.5f, 2.0f, 2.0f, 2.25f, 5.0f, 9.0f, length - 0.001f, length,
                               length + 3.0f, -1.0f, NAN, 5.0f})
    {
        SCOPED_TRACE(offset);
        // Offset 2 comes twice in a row to ask for the same placement again, and 5 returns after
        // the NaN to show that a corrupt offset leaves nothing behind.
        object->SetSplinePosition(SplinePosition(curve, offset));
        ExpectPlacedAfresh(object);
    }
}

TEST_F(SplineObjectPlacementTest, ANodeMovedOrTurnedIsPlacedAfresh)
{
    object->SetSplinePosition(SplinePosition(curve, 6.0f));
    ExpectPlacedAfresh(object);
    // The object's own position is untouched here, so the only sign of the change is in the
    // spline's nodes.
    curve->GetNode(2)->GetTransform()->SetPosition(Vector3(8, 5, -1));
    ExpectPlacedAfresh(object);
    // A linear spline's segments keep one tangent each: moving the far end of another segment must
    // change nothing, and moving this one's must be seen.
    curve->interpolationMode = engine::SplineInterpolationMode::Linear;
    ExpectPlacedAfresh(object);
    curve->GetNode(3)->GetTransform()->SetPosition(Vector3(12, 0, 6));
    ExpectPlacedAfresh(object);
    const SplinePosition at = object->splinePosition();
    // In straight lengths the first segment grows from about 5.10 to 5.83, so offset 6 lies about
    // 0.17 into the second segment instead of 0.90. The object's place may shift, but its stored
    // spline and offset must not.
    curve->GetNode(0)->GetTransform()->SetPosition(Vector3(0, -2, 0));
    ExpectPlacedAfresh(object);
    EXPECT_EQ(object->splinePosition(), at);
}

TEST_F(SplineObjectPlacementTest, ChangedSettingsAreSeen)
{
    object->SetSplinePosition(SplinePosition(curve, 6.0f));
    ExpectPlacedAfresh(object);
    // The same tangent turned about another up: only the normal differs.
    curve->normal = Vector3(0.3f, 1.0f, 0.2f);
    ExpectPlacedAfresh(object);
    curve->tension = 0.2f;
    ExpectPlacedAfresh(object);
    curve->interpolationMode = engine::SplineInterpolationMode::BSpline;
    ExpectPlacedAfresh(object);
    // The same orientation under other masks.
    for (const AxisMask& mask :
         {AxisMask::DEFAULT, AxisMask::X, AxisMask(true, false, true), AxisMask::ALL, AxisMask()})
    {
        object->rotationMask = mask;
        ExpectPlacedAfresh(object);
        // Asked for separately from the transform, the rotation must equal the mask applied to the
        // unmasked orientation. A result kept from the previous mask would show up here.
        EXPECT_EQ(object->GetRotation(), AxisMask::Mask(mask, object->splinePosition().GetOrientation()));
    }
}

TEST_F(SplineObjectPlacementTest, ObjectsTakingTurnsOnOneSplineArePlacedAfresh)
{
    // The spline's memo is shared, the objects' are their own.
    SplineObject* other = MakeOnSpline("Other", curve, 2.0f);
    Spline* straight = MakeLine("Straight", 10.0f, Vector3(0, 1, 0));
    SplineObject* third = MakeOnSpline("Third", straight, 3.0f);
    object->SetSplinePosition(SplinePosition(curve, 8.0f));
    for (int step = 0; step < 3; ++step)
    {
        for (SplineObject* placed : {object, other, third})
        {
            // The turns make neighbouring requests on the curve differ: 8.5 is followed by 2.5,
            // then 9.0 by 3.0. An answer remembered for one object would be wrong for the next.
            placed->SetSplineOffset(placed->splineOffset() + 0.5f);
            ExpectPlacedAfresh(placed);
        }
    }
    // After three steps this object is at offset 4.5 and takes that offset to the curve, so
    // nothing remembered from the straight line may be used again.
    third->SetSpline(curve);
    ExpectPlacedAfresh(third);
}

TEST_F(SplineObjectPlacementTest, WithoutNodesOrSplineThePlacementIsTheSingleQueries)
{
    Spline* bare = engine::GameObject::Create("Bare")->AddComponent<Spline>();
    bare->GetTransform()->SetPositionAndRotation(Vector3(1, 2, 3),
                                                 engine::QuaternionFromEuler(Vector3(10, 20, 30)));
    for (const SplinePosition& position : {SplinePosition(bare, 2.0f), SplinePosition()})
    {
        Vector3 point;
        Quaternion orientation;
        // Neither position has nodes to evaluate: one spline is empty and the other position has
        // no spline at all. The test fixes no particular values, only that the combined query
        // gives exactly what the two single queries give.
        position.GetPositionAndOrientation(point, orientation);
        ExpectSameBits(point, position.GetPosition(), "position");
        ExpectSameBits(orientation, position.GetOrientation(), "orientation");
    }
}

}  // namespace
}  // namespace holms
