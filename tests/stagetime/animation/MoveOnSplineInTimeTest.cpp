/*
 * Tests of a component that places an object on a spline purely from the stage time: it approaches
 * a marked zone, crosses it in a set time and travels on to an end position. The tests jump the
 * clock, call Update and read the object's spline offset. The same clock drives a fallout
 * strength, which turns a floating effect back on after the crossing. Jumps back in time are
 * included, so the result must not depend on earlier updates.
 */
#include "stagetime/animation/MoveOnSplineInTime.h"

#include <gtest/gtest.h>

#include "rendering/buoyancy/FakeBouyancy.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// A boat that crosses a safe zone round 10 m of a 30 m river between stage times 19 and 21.
class MoveOnSplineInTimeTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        river = MakeLine("River", 30.0f);
        zone = AddMarker<SplineMarker>("Zone", river, 10.0f);
        boat = AddMarker<SplineObject>("Boat", river, 0.0f);
        Start();
        mover = engine::GameObject::Create("Crossing")->AddComponent<MoveOnSplineInTime>();
        mover->safeZone.Reset(zone);
        mover->objectToMove.Reset(boat);
        mover->timeType = TimeType::StageTime;
        // The crossing is centred on this time: 20 less and plus half of midDuration gives 19 to
        // 21.
        mover->BAKED_TIME = 20.0f;
        mover->midDuration = 2.0f;
        mover->inSplinePosition = 0.0f;
        mover->outSplinePosition = 30.0f;
    }

    engine::Spline* river = nullptr;
    SplineMarker* zone = nullptr;
    SplineObject* boat = nullptr;
    MoveOnSplineInTime* mover = nullptr;
};

TEST_F(MoveOnSplineInTimeTest, ApproachesCrossesAndLeavesTheZoneByTheClock)
{
    const FloatRange range = zone->GetRange();
    // With an empty range the crossing cases would all expect one offset and prove nothing.
    ASSERT_LT(range.from, range.to);
    struct Case
    {
        float time;
        float offset;
    };
    const Case cases[] = {
        {0.0f, 0.0f},
        {9.0f, 0.0f},
        {14.0f, range.from * 0.5f},
        {19.0f, range.from},
        {20.0f, (range.from + range.to) * 0.5f},
        {21.0f, range.to},
        {26.0f, range.to + (30.0f - range.to) * 0.5f},
        {40.0f, 30.0f},
        {14.0f, range.from * 0.5f},
    };
    // The approach takes the 10 s before 19, so 14 is half way to the zone's near edge; the way
    // out takes the 10 s after 21, so 26 is half way from the far edge to 30. The last case
    // returns to 14 after 40 and must give the same offset as before.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        mover->Update();
        EXPECT_NEAR(boat->splineOffset(), c.offset, 1e-4f);
    }
}

TEST_F(MoveOnSplineInTimeTest, FloatingReturnsOnlyAfterTheCrossing)
{
    mover->falloutCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case
    {
        float time;
        float strength;
    };
    const Case cases[] = {{10.0f, 0.0f}, {21.0f, 0.0f}, {22.0f, 0.5f}, {23.0f, 1.0f}, {60.0f, 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        // The strength is asked for at a given time, without moving the clock. It rises over the 2
        // s after the crossing ends at 21, so 22 gives 0.5.
        EXPECT_FLOAT_EQ(mover->GetFalloutStrength(c.time), c.strength);
    }
}

// The boat's floating is off until the crossing is over, then follows the fallout curve by the clock, in
// either direction of time.
TEST_F(MoveOnSplineInTimeTest, TheBoatsFloatingIsOffUntilTheCrossingEndsAndThenFollowsTheFallout)
{
    auto* floating = boat->GetGameObject()->AddComponent<FakeBouyancy>();
    mover->bouyancyToLerpOff.Reset(floating);
    mover->falloutCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case
    {
        float time;
        float strength;
        bool enabled;
    };
    const Case cases[] = {{10.0f, 0.0f, false}, {20.0f, 0.0f, false}, {21.0f, 0.0f, false},
                          {22.0f, 0.5f, true},  {23.0f, 1.0f, true},  {40.0f, 1.0f, true},
                          {21.5f, 0.25f, true}, {15.0f, 0.0f, false}};
    // The component is enabled only where the strength is above 0, so it is still off at exactly
    // 21. The last case goes back to 15 after it was on, which must switch it off again.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        mover->Update();
        EXPECT_NEAR(floating->strength, c.strength, 1e-5f);
        EXPECT_EQ(floating->GetEnabled(), c.enabled);
    }
}

TEST_F(MoveOnSplineInTimeTest, OutsidePlayTheTravelSpansTheZonesSpline)
{
    // Neither value is an end of the river, so the test passes only if Update writes both.
    mover->inSplinePosition = 5.0f;
    mover->outSplinePosition = 6.0f;
    engine::Application::SetIsPlaying(false);
    mover->Update();
    EXPECT_EQ(mover->inSplinePosition, 0.0f);
    EXPECT_NEAR(mover->outSplinePosition, river->GetLength(), 1e-4f);
}

}  // namespace
}  // namespace holms
