/*
 * Checks how a tracker turns a drag into a stick value, how a forced value overrides the
 * horizontal part, and how the hold clock restarts. A tracker is built with an id, a radius per
 * axis and a start position; Update then takes absolute positions, and GetValue measures them from
 * the start.
 */
#include <gtest/gtest.h>

#include "input/InputJoystickTracker.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

using engine::Vector2;
using holms::InputJoystickTracker;

namespace
{
using engine::test::ExpectFloatEq;
class InputJoystickTrackerTest : public EngineTest
{
};
}  // namespace

TEST_F(InputJoystickTrackerTest, TheDragOverTheRadiusIsTheStick)
{
    struct Case
    {
        Vector2 radius;
        Vector2 drag;
        Vector2 value;
    };
    // Each axis is divided by its own radius and clamped separately: 170 / 85 = 2 becomes 1, while
    // -42.5 / 85 stays -0.5.
    const Case cases[] = {
        {{85.0f, 85.0f}, {85.0f, 0.0f}, {1.0f, 0.0f}},
        {{85.0f, 85.0f}, {170.0f, -42.5f}, {1.0f, -0.5f}},
        {{85.0f, 85.0f}, {-170.0f, 0.0f}, {-1.0f, 0.0f}},
        {{100.0f, 50.0f}, {25.0f, 25.0f}, {0.25f, 0.5f}},
        // No radius gives no stick rather than a division by zero.
        {{0.0f, 0.0f}, {30.0f, 30.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        InputJoystickTracker tracker(3, c.radius, Vector2(200.0f, 100.0f));
        tracker.Update(Vector2(200.0f, 100.0f) + c.drag);
        ExpectFloatEq(tracker.GetValue(), c.value);
    }
}

TEST_F(InputJoystickTrackerTest, AForcedValueTakesOverXByItsOwnMagnitude)
{
    InputJoystickTracker tracker(0, Vector2(85.0f, 85.0f), Vector2(0.0f, 0.0f));
    tracker.Update(Vector2(85.0f, 42.5f));
    tracker.forceValue = -1.0f;
    // The forced value is also the blend weight, by magnitude. At -1 it replaces x completely; at
    // -0.5 the dragged x of 1 goes halfway to -0.5, which is 0.25. The y value is left alone.
    ExpectFloatEq(tracker.GetValue(), Vector2(-1.0f, 0.5f));
    tracker.forceValue = -0.5f;
    EXPECT_FLOAT_EQ(tracker.GetValue().x, 0.25f);
}

TEST_F(InputJoystickTrackerTest, TheForcedValueEasesTowardsItsTarget)
{
    InputJoystickTracker tracker(0, Vector2(85.0f, 85.0f), Vector2(0.0f, 0.0f));
    tracker.forceValueTarget = -1.0f;
    float previous = 0.0f;
    for (int frame = 0; frame < 3; ++frame)
    {
        // The strict bounds require movement towards -1 on each of the first frames without
        // reaching it.
        tracker.UpdateForceValueLerp(0.1f, 1.0f / 60.0f);
        EXPECT_LT(tracker.forceValue, previous);
        EXPECT_GT(tracker.forceValue, -1.0f);
        previous = tracker.forceValue;
    }
    for (int frame = 0; frame < 120; ++frame)
        tracker.UpdateForceValueLerp(0.1f, 1.0f / 60.0f);
    EXPECT_NEAR(tracker.forceValue, -1.0f, 1e-3f);
}

TEST_F(InputJoystickTrackerTest, ARestartStartsTheClockAndTheHoldAfresh)
{
    InputJoystickTracker tracker(0, Vector2(85.0f, 85.0f), Vector2(10.0f, 10.0f));
    // Thirty steps of the default frame length make half a second.
    Step(30);
    EXPECT_NEAR(tracker.holdDuration(), 0.5f, 1e-4f);
    tracker.Update(Vector2(60.0f, 10.0f));
    tracker.canBeConsideredForHold = false;
    // Restart takes the new radius and the new start position. The value is zero afterwards
    // because the current position is the start position again.
    tracker.Restart(Vector2(40.0f, 40.0f), Vector2(100.0f, 5.0f));
    EXPECT_EQ(tracker.holdDuration(), 0.0f);
    EXPECT_TRUE(tracker.canBeConsideredForHold);
    EXPECT_EQ(tracker.currentPosition, Vector2(100.0f, 5.0f));
    EXPECT_EQ(tracker.GetValue(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(tracker.xRadius(), 40.0f);
}
