/*
 * Exercises a spline position, which pairs a spline with an offset in world units, together with
 * the helpers that move, compare and look up such positions. The tests lay out small splines
 * through the fixture's helpers, often 10 units long and straight, so that params and points can
 * be worked out by hand. They then turn to the less ordinary input: a missing or destroyed spline,
 * offsets beyond the ends, closed splines and a node shared by two splines.
 */
#include "splines/SplinePosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "foundation/math/AxisMask.h"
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
using engine::Vector3;
using engine::test::LogCapture;

class SplinePositionTest : public test::SplineTestWorld
{
};

TEST_F(SplinePositionTest, MeasuresFollowTheSpline)
{
    Spline* s = MakeLine("S", 10.0f);
    ASSERT_FLOAT_EQ(s->GetLength(), 10.0f);

    const SplinePosition position(s, 2.5f);
    EXPECT_EQ(position.spline(), s);
    // The param is the offset over the length, 2.5 / 10 = 0.25. WithParam below goes the other
    // way: 0.75 * 10 = 7.5.
    EXPECT_FLOAT_EQ(position.param(), 0.25f);
    EXPECT_FLOAT_EQ(position.splineLength(), 10.0f);
    EXPECT_FLOAT_EQ(position.splineInverseLength(), 0.1f);
    EXPECT_EQ(position.GetPosition(), Vector3(2.5f, 0, 0));
    EXPECT_FLOAT_EQ(SplinePosition::WithParam(s, 0.75f).offset(), 7.5f);
    EXPECT_EQ(SplinePosition::WithOffset(s, 4.0f), SplinePosition(s, 4.0f));
}

TEST_F(SplinePositionTest, WithoutASplineEveryMeasureIsZero)
{
    // Without a spline there is no length to measure against. The inverse length reads 0 instead
    // of the infinity that 1 / 0 would give, so products with it stay finite.
    const SplinePosition none(nullptr, 3.0f);
    EXPECT_EQ(none.param(), 0.0f);
    EXPECT_EQ(none.splineLength(), 0.0f);
    EXPECT_EQ(none.splineInverseLength(), 0.0f);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetPosition(), Vector3(0.0f));
    EXPECT_EQ(none.GetOrientation(), engine::QuaternionIdentity());
    EXPECT_EQ(none.FindNearestSplineNode(), nullptr);
    EXPECT_EQ(none.GetHashCode(), 0);

    EXPECT_EQ(SplinePosition::undefined.spline(), nullptr);
    EXPECT_EQ(SplinePosition::undefined.offset(), -1.0f);
}

TEST_F(SplinePositionTest, ADestroyedSplineCountsAsNone)
{
    Spline* s = MakeLine("S", 10.0f);
    const SplinePosition position(s, 4.0f);
    engine::Object::Destroy(s->GetGameObject());
    // The destroy is followed by a step before the position is read. The position itself is not
    // touched, yet its spline then reads as null while the offset of 4 survives.
    Step();
    EXPECT_EQ(position.spline(), nullptr);
    EXPECT_EQ(position, SplinePosition(nullptr, 4.0f));
    EXPECT_EQ(position.ToString(), "[NULL:4]");
}

TEST_F(SplinePositionTest, ValidityAndTheEndOfTheSpline)
{
    Spline* s = MakeLine("S", 10.0f);
    const SplinePosition end(s, 10.0f);
    EXPECT_FLOAT_EQ(end.param(), 1.0f);
    // Both ends belong to the valid stretch: 10 passes here and 0 passes below, while -0.001
    // fails. Validity has no tolerance, unlike the check for the end.
    EXPECT_TRUE(end.IsValid());
    EXPECT_TRUE(SplinePositionUtils::IsAtSplineEnd(end));

    // A few millionths beyond the end: no longer valid, still at the end within the tolerance.
    const SplinePosition beyond(s, 10.000005f);
    EXPECT_FALSE(beyond.IsValid());
    EXPECT_TRUE(SplinePositionUtils::IsAtSplineEnd(beyond));

    EXPECT_TRUE(SplinePosition(s, 0.0f).IsValid());
    EXPECT_FALSE(SplinePosition(s, -0.001f).IsValid());
    EXPECT_FALSE(SplinePositionUtils::IsAtSplineEnd(SplinePosition(s, 9.9f)));
}

TEST_F(SplinePositionTest, EqualityAllowsAHundredThousandthButOrderingDoesNot)
{
    Spline* s = MakeLine("S", 10.0f);
    const SplinePosition a(s, 1.000001f);
    const SplinePosition b(s, 1.000008f);
    // The offsets differ by 0.000007, within the tolerance of equality, but CompareTo still tells
    // which is smaller. A 0 from CompareTo is therefore stricter than ==, and the two cannot stand
    // in for each other.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(b.CompareTo(a), 1);
    EXPECT_EQ(a.CompareTo(a), 0);
    EXPECT_FALSE(SplinePosition(s, 1.0f) == SplinePosition(s, 1.00002f));
    EXPECT_FALSE(SplinePosition(s, 1.0f) == SplinePosition(MakeLine("T", 10.0f), 1.0f));
    EXPECT_EQ(SplinePosition(nullptr, 2.0f), SplinePosition(nullptr, 2.0f));
}

TEST_F(SplinePositionTest, OrderIsByOffsetThenSplineWithSplinelessLast)
{
    Spline* first = MakeLine("First", 10.0f);
    Spline* second = MakeLine("Second", 10.0f);
    // The expected order puts First's positions ahead of Second's, which rests on the spline made
    // earlier having the lower instance ID.
    ASSERT_LT(first->GetInstanceID(), second->GetInstanceID());

    std::vector<SplinePosition> positions{SplinePosition(nullptr, 5.0f), SplinePosition(second, 1.0f),
                                          SplinePosition(first, 9.0f), SplinePosition(nullptr, -2.0f),
                                          SplinePosition(first, 3.0f)};
    std::sort(positions.begin(), positions.end(),
              [](const SplinePosition& a, const SplinePosition& b)
              { return SplinePositionUtils::Compare(a, b) < 0; });
    // The spline decides before the offset does: Second at 1 comes after First at 9. Within one
    // spline the smaller offset leads, and the positions without a spline close the list, -2 ahead
    // of 5.
    const std::vector<SplinePosition> expected{SplinePosition(first, 3.0f), SplinePosition(first, 9.0f),
                                               SplinePosition(second, 1.0f), SplinePosition(nullptr, -2.0f),
                                               SplinePosition(nullptr, 5.0f)};
    EXPECT_EQ(positions, expected);
}

TEST_F(SplinePositionTest, HashFollowsSplineAndOffset)
{
    Spline* s = MakeLine("S", 10.0f);
    EXPECT_EQ(SplinePosition(s, 3.0f).GetHashCode(), SplinePosition(s, 3.0f).GetHashCode());
    EXPECT_NE(SplinePosition(s, 3.0f).GetHashCode(), SplinePosition(s, 4.0f).GetHashCode());
    EXPECT_EQ(SplinePosition(s, 0.0f).GetHashCode(), s->GetHashCode());
}

TEST_F(SplinePositionTest, WrappedFoldsOnceOntoAClosedSpline)
{
    Spline* loop = MakeLoop("Loop", 10.0f);
    Spline* open = MakeLine("Open", 10.0f);
    ASSERT_FLOAT_EQ(loop->GetLength(), 10.0f);
    struct Case
    {
        Spline* spline;
        float offset;
        float wrapped;
    };
    // One length is added below 0 or taken off beyond the end, a single time: -3 becomes 7 and 13
    // becomes 3, but 25 becomes 15 and is still past the end. Exactly 10 stays 10 rather than
    // turning into 0. An open or missing spline leaves the offset as it is.
    const Case cases[] = {
        {loop, -3.0f, 7.0f}, {loop, 13.0f, 3.0f}, {loop, 25.0f, 15.0f}, {loop, 10.0f, 10.0f},
        {loop, 0.0f, 0.0f},  {loop, 4.0f, 4.0f},  {open, -3.0f, -3.0f}, {nullptr, -3.0f, -3.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.spline ? c.spline->GetName() : "none") << " " << c.offset);
        const SplinePosition wrapped = SplinePosition(c.spline, c.offset).Wrapped();
        EXPECT_FLOAT_EQ(wrapped.offset(), c.wrapped);
        EXPECT_EQ(wrapped.spline(), c.spline);
    }
}

TEST_F(SplinePositionTest, OrientationStaysInsideTheEnds)
{
    // A curve is needed here, since a straight line has one orientation along its whole length and
    // could not show which param was sampled. The ends are read slightly inside, at 0.001 and
    // 0.999, while 0.5 is used unchanged.
    Spline* curve = MakeSpline("Curve", {{0, 0, 0}, {5, 0, 5}, {10, 0, 0}, {15, 0, 8}}, false,
                               engine::SplineInterpolationMode::Hermite);
    EXPECT_EQ(SplinePosition::WithParam(curve, 0.0f).GetOrientation(), curve->GetOrientationAtParam(0.001f));
    EXPECT_EQ(SplinePosition::WithParam(curve, 1.0f).GetOrientation(), curve->GetOrientationAtParam(0.999f));
    EXPECT_EQ(SplinePosition::WithParam(curve, 0.5f).GetRotation(), curve->GetOrientationAtParam(0.5f));
}

TEST_F(SplinePositionTest, MaskedRotationKeepsOnlyTheTurnAboutUp)
{
    // Climbs along +X: the orientation is pitched up and turned a quarter towards +X.
    Spline* slope = MakeSpline("Slope", {{0, 0, 0}, {10, 10, 0}});
    const SplinePosition position(slope, slope->GetLength() * 0.5f);
    const Vector3 full = engine::EulerFromQuaternion(position.GetOrientation());
    const Vector3 masked = position.GetRotationEulers(AxisMask::DEFAULT);
    EXPECT_EQ(masked.x, 0.0f);
    EXPECT_EQ(masked.z, 0.0f);
    EXPECT_FLOAT_EQ(masked.y, full.y);
    EXPECT_NEAR(full.y, 90.0f, 1e-3f);
    EXPECT_NE(full.x, 0.0f);
    const Vector3 rebuilt = engine::EulerFromQuaternion(position.GetRotation(AxisMask::DEFAULT));
    EXPECT_NEAR(rebuilt.x, 0.0f, 1e-3f);
    EXPECT_NEAR(rebuilt.y, 90.0f, 1e-3f);
    // The transform helpers use the same frames.
    const Vector3 local(0, 0, 1);
    EXPECT_NEAR(glm::distance(SplinePositionUtils::TransformPoint(position, local),
                              position.GetPosition() + position.GetOrientation() * local),
                0.0f, 1e-5f);
    // With the pitch gone, a quarter turn about up carries local +Z onto world +X, so the point
    // lands 1 unit along +X from the position.
    EXPECT_NEAR(glm::distance(SplinePositionUtils::TransformPoint(position, local, AxisMask::DEFAULT),
                              position.GetPosition() + Vector3(1, 0, 0)),
                0.0f, 1e-4f);
}

TEST_F(SplinePositionTest, NearestNodeStopsAtTheFirstThatIsNotCloser)
{
    // Offset 6 is 2 units from the node at 4 and 4 from the one at 10, so node 1 wins; 7.5 is 3.5
    // and 2.5 away, so node 2 does. Past the end, 12 gives the last node.
    Spline* s = MakeSpline("S", {{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    struct Case
    {
        float offset;
        int node;
    };
    // Nodes at params 0, 0.4 and 1; at offset 2 the first two are equally near and the earlier wins.
    const Case cases[] = {{0.0f, 0}, {1.0f, 0}, {2.0f, 0}, {3.0f, 1}, {6.0f, 1}, {7.5f, 2}, {12.0f, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(SplinePosition(s, c.offset).FindNearestSplineNode(), s->GetNode(c.node));
    }
    Spline* empty = engine::GameObject::Create("Empty")->AddComponent<Spline>();
    EXPECT_EQ(SplinePosition(empty, 0.0f).FindNearestSplineNode(), nullptr);
}

TEST_F(SplinePositionTest, TextNamesTheSplineAndOffset)
{
    EXPECT_EQ(SplinePosition(nullptr, 2.5f).ToString(), "[NULL:2.5]");
    EXPECT_EQ(SplinePosition(MakeLine("Path", 10.0f), 7.0f).ToString(), "[Path:7]");
    EXPECT_EQ(SplinePosition::undefined.ToString(), "[NULL:-1]");
}

TEST_F(SplinePositionTest, UtilsMoveAndCompare)
{
    Spline* s = MakeLine("S", 10.0f);
    Spline* t = MakeLine("T", 10.0f);
    // Moving neither clamps nor wraps: 8 + 5 gives 13 on a spline of length 10, and 1 - 3 gives
    // -2.
    EXPECT_EQ(SplinePositionUtils::AddOffset(SplinePosition(s, 8.0f), 5.0f), SplinePosition(s, 13.0f));
    EXPECT_EQ(SplinePositionUtils::AddOffset(SplinePosition(s, 1.0f), -3.0f), SplinePosition(s, -2.0f));
    EXPECT_EQ(SplinePositionUtils::WithOffset(SplinePosition(s, 8.0f), 2.0f), SplinePosition(s, 2.0f));

    // The result is an optional, so it is compared with a value: tested as a condition, a held
    // false would count as true.
    EXPECT_EQ(SplinePositionUtils::IsPositionBefore(SplinePosition(s, 1.0f), SplinePosition(s, 2.0f)), true);
    EXPECT_EQ(SplinePositionUtils::IsPositionBefore(SplinePosition(s, 2.0f), SplinePosition(s, 2.0f)), false);
    // Different splines: no answer at all, not false.
    EXPECT_EQ(SplinePositionUtils::IsPositionBefore(SplinePosition(s, 1.0f), SplinePosition(t, 2.0f)),
              std::nullopt);
}

TEST_F(SplinePositionTest, NodePositionOnASpline)
{
    // One node lies on two splines, so its offset depends on which spline is asked: 4 units in on
    // A, the very start on B.
    engine::SplineNode* shared = MakeNode("Shared", Vector3(4, 0, 0));
    Spline* a =
        MakeSplineThrough("A", {MakeNode("A0", Vector3(0, 0, 0)), shared, MakeNode("A1", Vector3(10, 0, 0))});
    Spline* b = MakeSplineThrough("B", {shared, MakeNode("B1", Vector3(4, 0, 20))});
    Spline* c = MakeLine("C", 5.0f);

    EXPECT_EQ(SplinePositionUtils::GetSplinePosition(shared, a), SplinePosition(a, 4.0f));
    EXPECT_EQ(SplinePositionUtils::GetSplinePosition(shared, b), SplinePosition(b, 0.0f));

    // Capture starts after the successful lookups, so the count of 2 covers the two failing ones.
    LogCapture log;
    EXPECT_EQ(SplinePositionUtils::GetSplinePosition(shared, c), SplinePosition::undefined);
    EXPECT_EQ(SplinePositionUtils::GetSplinePosition(shared, nullptr), SplinePosition::undefined);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Shared has no position on C")) << log.Describe();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Shared has no position on NULL_SPLINE")) << log.Describe();
    ASSERT_EQ(log.Count(), 2);
    EXPECT_EQ(log.Entries()[0].context, shared->GetGameObject());
}

}  // namespace
}  // namespace holms
