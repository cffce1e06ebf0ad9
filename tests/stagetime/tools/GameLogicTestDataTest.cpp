#include "stagetime/tools/GameLogicTestData.h"

#include <gtest/gtest.h>

#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// Two carts at 2 m/s on a 30 m path, one from 0 and one from 4 m.
class GameLogicTestDataTest : public test::ControllerTestLevel
{
};

TEST_F(GameLogicTestDataTest, PositionsTakenFromControllersGiveTheirTimesThere)
{
    engine::Spline* path = MakeLine("Path", 30.0f);
    StageTimeObjectController* first = AddProp("First", path, 0.0f);
    StageTimeObjectController* second = AddProp("Second", path, 4.0f);
    Start();
    JumpTo(5.0f);

    const GameLogicTestData check(first, first, {second}, 0.25f);
    EXPECT_EQ(check.context.Get(), first);
    EXPECT_FLOAT_EQ(check.leeway, 0.25f);
    EXPECT_EQ(check.testType, GameLogicTestData::TestType::TestTimeAtSplinePosition);
    EXPECT_EQ(check.key.controller.Get(), first);
    EXPECT_NEAR(check.key.splinePos.offset(), 10.0f, 1e-3f);
    ASSERT_EQ(check.matches.size(), 1u);
    EXPECT_NEAR(check.matches[0].splinePos.offset(), 14.0f, 1e-3f);

    // Asked later (or earlier), the times at those places stay the same.
    JumpTo(12.0f);
    EXPECT_NEAR(check.key.GetTimeFromPosition(), 5.0f, 1e-3f);
    JumpTo(1.0f);
    EXPECT_NEAR(check.matches[0].GetTimeFromPosition(), 5.0f, 1e-3f);

    // Built from positions: the first is the key, with its time offset.
    GameLogicTestData::ControllerPosition late(second);
    late.timeOffset = 1.5f;
    const GameLogicTestData fromPositions(nullptr, {late, check.key}, 0.5f);
    EXPECT_EQ(fromPositions.key.controller.Get(), second);
    ASSERT_EQ(fromPositions.matches.size(), 1u);
    EXPECT_NEAR(fromPositions.key.GetTimeFromPosition(), 1.0f + 1.5f, 1e-3f);

    GameLogicTestData::ControllerPosition none;
    EXPECT_EQ(none.GetTimeFromPosition(), 0.0f);
}

}  // namespace
}  // namespace holms
