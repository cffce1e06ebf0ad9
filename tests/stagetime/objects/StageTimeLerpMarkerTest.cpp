#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/curve/AnimationCurve.h"
#include "splines/SplineMarker.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/SplineSlowMotionControl.h"
#include "stagetime/objects/StageTimeLerpMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// A 30 m path walked at 2 m/s from 0 by a cart; a place on it at 10 m, reached at 5 s.
class StageTimeLerpMarkerTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        path = MakeLine("Path", 30.0f);
        place = AddMarker<SplineMarker>("Place", path, 10.0f);
        cart = AddProp("Cart", path, 0.0f);
        lerp = engine::GameObject::Create("Lerp")->AddComponent<StageTimeLerpMarker>();
        lerp->marker.Reset(place);
        lerp->controller.Reset(cart);
        Start();
    }

    // Long enough in real time for any shift to blend in fully.
    void Settle() { Step(30, kDt); }

    engine::Spline* path = nullptr;
    SplineMarker* place = nullptr;
    StageTimeObjectController* cart = nullptr;
    StageTimeLerpMarker* lerp = nullptr;
};

TEST_F(StageTimeLerpMarkerTest, ACrossingShiftsTheClockAndCrossingBackShiftsItBack)
{
    JumpTo(4.0f);
    Settle();
    EXPECT_NEAR(cart->GetVirtualTimeOffset(), 0.0f, 1e-5f);
    JumpTo(6.0f);
    Settle();
    EXPECT_NEAR(cart->GetVirtualTimeOffset(), 0.05f, 1e-4f);
    // Moving on beyond the place shifts nothing more.
    JumpTo(8.0f);
    Settle();
    EXPECT_NEAR(cart->GetVirtualTimeOffset(), 0.05f, 1e-4f);
    JumpTo(3.0f);
    Settle();
    EXPECT_NEAR(cart->GetVirtualTimeOffset(), 0.0f, 1e-4f);
}

TEST_F(StageTimeLerpMarkerTest, ArrivingFromElsewhereOrWrappingRoundShiftsNothing)
{
    engine::Spline* other = MakeLine("Other", 30.0f, engine::Vector3(0.0f, 0.0f, 10.0f));
    // Each time the cart is moved unwatched, then seen once from a given last position.
    auto seenAfter = [this](float time, const SplinePosition& last)
    {
        lerp->SetEnabled(false);
        JumpTo(time);
        Settle();
        lerp->lastTrackedPosition = last;
        lerp->SetEnabled(true);
        Settle();
    };

    // Last seen on another spline, now past the place: it arrived there, it did not cross.
    seenAfter(7.0f, SplinePosition(other, 2.0f));
    EXPECT_NEAR(cart->GetVirtualTimeOffset(), 0.0f, 1e-4f);

    // From near the end to near the start in one frame is a wrap round a loop, not a backward crossing.
    engine::test::LogCapture log;
    seenAfter(1.0f, SplinePosition(path, 29.0f));
    EXPECT_NEAR(cart->GetVirtualTimeOffset(), 0.0f, 1e-4f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Cart Looped!")) << log.Describe();

    // The same, in reach of the place, is a crossing.
    seenAfter(6.0f, SplinePosition(path, 9.0f));
    EXPECT_NEAR(cart->GetVirtualTimeOffset(), 0.05f, 1e-4f);
}

// The same path, with a zone round 10 m and the level's input manager.
class SplineSlowMotionControlTest : public StageTimeLerpMarkerTest
{
protected:
    void SetUp() override
    {
        StageTimeLerpMarkerTest::SetUp();
        // The cart keeps to stage time here.
        lerp->SetEnabled(false);
        input = engine::GameObject::Create("Input")->AddComponent<HolmInputManager>();
        slow = engine::GameObject::Create("Slow")->AddComponent<SplineSlowMotionControl>();
        slow->splineMarker.Reset(place);
        slow->controller.Reset(cart);
        slow->speedMultiplier = 0.25f;
    }

    float Multiplier() const { return input->GetActiveSpeedMultiplier(); }

    HolmInputManager* input = nullptr;
    SplineSlowMotionControl* slow = nullptr;
};

TEST_F(SplineSlowMotionControlTest, SlowsTheScrubByTheZonesStrengthAndGivesItBackOnceOnLeaving)
{
    Step(2, kDt);
    EXPECT_FLOAT_EQ(Multiplier(), 1.0f);
    JumpTo(5.0f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(Multiplier(), 0.25f);

    JumpTo(8.0f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(Multiplier(), 1.0f);
    // Outside, the control leaves the multiplier to others.
    input->SetInputSpeedMultiplier(0.9f);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(Multiplier(), 0.9f);

    // Half strength: halfway between full speed and the zone's multiplier.
    place->curve = engine::AnimationCurve({engine::Keyframe(-1.0f, 0.5f), engine::Keyframe(1.0f, 0.5f)});
    JumpTo(5.0f);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(Multiplier(), 0.625f);
}

}  // namespace
}  // namespace holms
