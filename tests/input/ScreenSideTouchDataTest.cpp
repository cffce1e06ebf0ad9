/*
 * Checks when a resting finger near the left or right side counts as a hold, and which direction
 * it asks for. The side zones are fractions of a rectangle's width, chosen by the shape of the
 * screen. A tracker supplies the finger's positions and its age, and the check reports the hold
 * and writes a target of -1, 0 or 1. A finger that once moved too far loses the wide zones for
 * good and can hold only at the narrow outer edges.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "input/InputJoystickTracker.h"
#include "input/ScreenSideTouchData.h"
#include "tests/support/EngineTest.h"

using engine::Vector2;
using holms::InputJoystickTracker;
using holms::ScreenSideTouchData;

namespace
{
class ScreenSideTouchDataTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A width of 1000 makes the limits easy to read: a fraction of 0.4 puts the left limit at
        // 400.
        side.screenRect = engine::Rect(0.0f, 0.0f, 1000.0f, 500.0f);
    }

    ScreenSideTouchData side;
};
}  // namespace

TEST_F(ScreenSideTouchDataTest, TheZonesAreFractionsOfTheWidthByScreenShape)
{
    side.portraitSidePercent = 0.3f;
    side.portraitSidePercentHardLimit = 0.1f;
    EXPECT_FLOAT_EQ(side.LeftSideLimit(), 400.0f);
    EXPECT_FLOAT_EQ(side.RightSideLimit(), 600.0f);
    // The hard limits are the narrow edge strips, 4% on either side here: 40 on the left and 1000
    // - 40 = 960 on the right.
    EXPECT_FLOAT_EQ(side.LeftSideHardLimit(), 40.0f);
    EXPECT_FLOAT_EQ(side.RightSideHardLimit(), 960.0f);
    EXPECT_TRUE(side.IsScreenPositionOutside(Vector2(399.0f, 0.0f)));
    EXPECT_FALSE(side.IsScreenPositionOutside(Vector2(500.0f, 0.0f)));
    // Only the screen's shape picks the portrait fractions. The rectangle keeps its width of 1000,
    // so the left limit becomes 300 and the right edge strip starts at 900.
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_FLOAT_EQ(side.LeftSideLimit(), 300.0f);
    EXPECT_FLOAT_EQ(side.RightSideHardLimit(), 900.0f);
}

TEST_F(ScreenSideTouchDataTest, AStillFingerHoldsInTheSideZonesOnceTheDelayHasPassed)
{
    struct Case
    {
        const char* what;
        float x;
        int frames;  // of 1/100 s since touch-down
        float slide;
        bool hold;
        float target;
    };
    const Case cases[] = {
        {"too early", 100.0f, 10, 0.0f, false, 0.0f},
        {"left side", 100.0f, 13, 0.0f, true, -1.0f},
        {"right side", 900.0f, 13, 0.0f, true, 1.0f},
        {"middle", 500.0f, 13, 0.0f, false, 0.0f},
        {"moved within the allowance", 100.0f, 13, 14.0f, true, -1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        InputJoystickTracker tracker(0, Vector2(85.0f), Vector2(c.x - c.slide, 100.0f));
        // The tracker gets its last update before the frames pass, so its age must come from the
        // engine's clock and not from being updated.
        tracker.Update(Vector2(c.x, 100.0f));
        Step(c.frames, 0.01);
        // Starting from a value outside -1 to 1 shows that the check writes the target even when
        // there is no hold.
        float target = 5.0f;
        EXPECT_EQ(side.CheckForScreenSideHold(tracker, target), c.hold);
        EXPECT_EQ(target, c.target);
        // Being too early or in the middle does not disqualify a finger; it may still become a
        // hold later.
        EXPECT_TRUE(tracker.canBeConsideredForHold);
    }
}

TEST_F(ScreenSideTouchDataTest, AFingerThatMovedHoldsOnlyAtTheEdges)
{
    // Slid 40 units: more than a still finger may, so only the outer 4% hold from then on.
    InputJoystickTracker tracker(0, Vector2(85.0f), Vector2(340.0f, 100.0f));
    tracker.Update(Vector2(300.0f, 100.0f));
    Step(20, 0.01);
    float target = 0.0f;
    EXPECT_FALSE(side.CheckForScreenSideHold(tracker, target));
    // The flag is cleared by the check and stays cleared, which is why resting at 300, inside the
    // left zone up to 400, does not hold in the next check either.
    EXPECT_FALSE(tracker.canBeConsideredForHold);
    tracker.Update(Vector2(300.0f, 100.0f));
    EXPECT_FALSE(side.CheckForScreenSideHold(tracker, target));
    // 30 lies within the outer strip that ends at 40, and below 970 lies beyond 960 on the other
    // side, so both hold despite the earlier movement.
    tracker.Update(Vector2(30.0f, 100.0f));
    EXPECT_TRUE(side.CheckForScreenSideHold(tracker, target));
    EXPECT_EQ(target, -1.0f);
    tracker.Update(Vector2(970.0f, 100.0f));
    EXPECT_TRUE(side.CheckForScreenSideHold(tracker, target));
    EXPECT_EQ(target, 1.0f);
}

TEST_F(ScreenSideTouchDataTest, TheAllowanceGrowsWithTimeAndCanCountBothAxes)
{
    // 20 units of slide is too much at first but within the allowance after a second.
    for (const auto& [frames, hold] : {std::pair{15, false}, std::pair{110, true}})
    {
        SCOPED_TRACE(frames);
        // Each round needs a fresh tracker, because a failed check would leave the old one marked
        // as moved.
        InputJoystickTracker tracker(0, Vector2(85.0f), Vector2(80.0f, 100.0f));
        tracker.Update(Vector2(100.0f, 100.0f));
        Step(frames, 0.01);
        float target = 0.0f;
        EXPECT_EQ(side.CheckForScreenSideHold(tracker, target), hold);
    }
    // Vertical movement counts only when asked to.
    for (const bool onlyX : {true, false})
    {
        SCOPED_TRACE(onlyX);
        side.onlyWatchXMovement = onlyX;
        // The finger moves 40 units straight down the y axis and none along x. Watching x alone
        // sees a still finger, while counting both axes puts it past the allowance.
        InputJoystickTracker tracker(0, Vector2(85.0f), Vector2(100.0f, 60.0f));
        tracker.Update(Vector2(100.0f, 100.0f));
        Step(15, 0.01);
        float target = 0.0f;
        EXPECT_EQ(side.CheckForScreenSideHold(tracker, target), onlyX);
    }
}
