/*
 * Checks the helpers that relate objects to offsets on splines: whether a controller has passed a
 * position, what lies ahead of an object, which offset is nearest to a point and how two objects
 * order. The tests lay out simple splines whose offsets can be worked out by hand. For questions
 * about the past they also replace the controller's period history, because the answer depends on
 * it.
 */
#include "stagetime/paths/SplineObjectUtils.h"

#include <gtest/gtest.h>

#include <memory>

#include "splines/SplinePathUtils.h"
#include "stagetime/objects/StageTimePeriodHistory.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/stagetime/objects/PeriodTestSupport.h"

namespace holms
{
namespace
{
using engine::Vector3;
using test::MakePeriod;

class SplineObjectUtilsTest : public test::SplineTestWorld
{
};

TEST_F(SplineObjectUtilsTest, ControllerHasPassedWhatLiesStrictlyBehindIt)
{
    engine::Spline* path = MakeLine("Path", 100.0f);
    engine::Spline* other = MakeLine("Other", 100.0f, Vector3(0, 0, 10));
    StageTimeObjectController* controller = MakeController("Walker", other, 5.0f);
    // Travelled: 10..30 on the path, then 30..50 on it, and now on the other spline from 5.
    controller->periods = std::make_unique<StageTimePeriodHistory>(
        controller, MakePeriod(path, 0.0f, 10.0f, 1.0f, 20.0f, 30.0f, 1.0f));
    ASSERT_TRUE(controller->periods->PushPeriod(MakePeriod(path, 20.0f, 30.0f, 1.0f, 40.0f, 50.0f, 1.0f)));
    ASSERT_TRUE(controller->periods->PushPeriod(MakePeriod(other, 40.0f, 5.0f, 1.0f, 60.0f, 25.0f, 1.0f)));

    struct Case
    {
        engine::Spline* spline;
        float offset;
        bool after;
    };
    // On the current spline the limit is 5, where its period began; on the earlier one it is 50,
    // where the last period there ended. The limit itself is not passed, hence 4 and 49 but not 5
    // and 50. Offset 0 counts although the journey began at 10.
    const Case cases[] = {
        {other, 4.0f, true},  {other, 5.0f, false}, {other, 6.0f, false},   {path, 49.0f, true},
        {path, 50.0f, false}, {path, 0.0f, true},   {nullptr, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.spline ? c.spline->GetName() : "none") << " at " << c.offset);
        EXPECT_EQ(SplineObjectUtils::IsAfterSplinePosition(controller, SplinePosition(c.spline, c.offset)),
                  c.after);
    }
    EXPECT_FALSE(SplineObjectUtils::IsAfterSplinePosition(nullptr, SplinePosition(path, 0.0f)));
}

TEST_F(SplineObjectUtilsTest, CurrentPeriodCountsFromItsStart)
{
    engine::Spline* path = MakeLine("Path", 100.0f);
    // The object has been moved back to 10 while its period began at 20.
    StageTimeObjectController* controller = MakeController("Walker", path, 10.0f);
    controller->periods = std::make_unique<StageTimePeriodHistory>(
        controller, MakePeriod(path, 0.0f, 20.0f, 1.0f, 10.0f, 30.0f, 1.0f));
    // 15 lies ahead of the object at 10 but behind the period's start at 20, so the start decides.
    EXPECT_TRUE(SplineObjectUtils::IsAfterSplinePosition(controller, SplinePosition(path, 15.0f)));
    EXPECT_FALSE(SplineObjectUtils::IsAfterSplinePosition(controller, SplinePosition(path, 25.0f)));
}

TEST_F(SplineObjectUtilsTest, PositionsInFrontAndNearest)
{
    engine::Spline* path = MakeLine("Path", 100.0f, Vector3(0, 2, 0));
    SplineObject* object = MakeOnSpline("Prop", path, 20.0f);
    const Vector3 ahead = SplineObjectUtils::GetPositionInfrontOfSplineObject(object, 5.0f);
    EXPECT_NEAR(ahead.x, 25.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 2.0f, 1e-3f);

    // The point is off the line, which runs along X, so its x of 42 alone sets the offset.
    const SplinePosition nearest = SplineObjectUtils::GetClosestSplinePosition(path, Vector3(42, 9, -3));
    EXPECT_EQ(nearest.spline(), path);
    EXPECT_NEAR(nearest.offset(), 42.0f, 0.05f);
    EXPECT_EQ(SplineObjectUtils::GetClosestSplinePosition(nullptr, Vector3(0.0f)), SplinePosition::undefined);
}

TEST_F(SplineObjectUtilsTest, NodePositionsAndObjectOrder)
{
    // Uneven spacing tells distance from node index: the middle node is at 10, not at half of 40.
    engine::Spline* path = MakeSpline("Path", {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(40, 0, 0)});
    const SplinePosition middle = SplinePathUtils::GetSplinePosition(path->GetNode(1));
    EXPECT_EQ(middle.spline(), path);
    EXPECT_NEAR(middle.offset(), 10.0f, 1e-4f);
    EXPECT_EQ(SplinePathUtils::GetSplinePosition(MakeNode("Loose", Vector3(0.0f))),
              SplinePosition::undefined);

    engine::Spline* shortPath = MakeLine("Short", 10.0f);
    SplineObject* early = MakeOnSpline("Early", path, 4.0f);     // param 0.1
    SplineObject* late = MakeOnSpline("Late", shortPath, 5.0f);  // param 0.5
    EXPECT_EQ(SplinePathUtils::CompareSplineOffsets(early, late), -1);
    EXPECT_EQ(SplinePathUtils::CompareSplineOffsets(late, early), 1);
    // A missing object sorts before a present one and ties with another missing one, which keeps
    // the order consistent.
    EXPECT_EQ(SplinePathUtils::CompareSplineOffsets(nullptr, early), -1);
    EXPECT_EQ(SplinePathUtils::CompareSplineOffsets(early, nullptr), 1);
    EXPECT_EQ(SplinePathUtils::CompareSplineOffsets(nullptr, nullptr), 0);
}

}  // namespace
}  // namespace holms
