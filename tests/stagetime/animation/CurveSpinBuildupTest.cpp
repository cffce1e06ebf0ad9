#include "stagetime/animation/CurveSpinBuildup.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/stagetime/RotationTestSupport.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
using test::ExpectTurnedBy;

// A wheel that spins up while a cart stands in the marker at 10 m; the cart stands at 0 m (outside)
// or 10 m (inside).
class CurveSpinBuildupTest : public test::ControllerTestLevel
{
protected:
    void Build(float cartOffset)
    {
        engine::Spline* path = MakeLine("Path", 30.0f);
        zone = AddMarker<SplineMarker>("Zone", path, 10.0f);
        cart = AddProp("Cart", path, cartOffset);
        Start();
        wheel = engine::GameObject::Create("Wheel")->AddComponent<CurveSpinBuildup>();
        wheel->controller.Reset(cart);
        wheel->spinUpWhenInRange.Reset(zone);
        wheel->transformToSpin.Reset(wheel->GetTransform());
    }

    SplineMarker* zone = nullptr;
    StageTimeObjectController* cart = nullptr;
    CurveSpinBuildup* wheel = nullptr;
};

TEST_F(CurveSpinBuildupTest, OutsideTheMarkerItSpinsDownToRest)
{
    Build(0.0f);
    ASSERT_EQ(zone->GetStrengthOfObject(cart->splineObject()), 0.0f);
    wheel->currentSpeed = 3.0f;
    wheel->timeOn = 4.0f;
    const float speeds[] = {2.0f, 1.0f, 0.0f, 0.0f};
    for (const float expected : speeds)
    {
        wheel->Tick(1.0f);
        EXPECT_FLOAT_EQ(wheel->currentSpeed, expected);
    }
    EXPECT_EQ(wheel->timeOn, 0.0f);
    EXPECT_FLOAT_EQ(wheel->resultValue, 3.0f);
    ExpectTurnedBy(wheel->GetTransform()->GetLocalRotation(), 3.0f);
}

TEST_F(CurveSpinBuildupTest, InsideTheMarkerItSpinsUpByTheStrengthWithinItsSpeedRange)
{
    Build(10.0f);
    const float strength = zone->GetStrengthOfObject(cart->splineObject());
    ASSERT_GT(strength, 0.0f);
    wheel->spinUpAcceleration = 4.0f;
    wheel->Tick(0.5f);
    EXPECT_FLOAT_EQ(wheel->timeOn, 0.5f);
    EXPECT_FLOAT_EQ(wheel->currentSpeed, 4.0f * strength * 0.5f);

    // Without the strength scaling, and capped by the speed range.
    wheel->multiplyAccelerationByCurve = false;
    wheel->minMaxSpeed = FloatRange(0.0f, 3.0f);
    wheel->Tick(0.5f);
    EXPECT_FLOAT_EQ(wheel->currentSpeed, 3.0f);

    // The hot area alone: a strength of at most 1 is not above the threshold.
    wheel->onlyInHotArea = true;
    wheel->Tick(1.0f);
    EXPECT_FLOAT_EQ(wheel->currentSpeed, 2.0f);
    EXPECT_EQ(wheel->timeOn, 0.0f);
}

TEST_F(CurveSpinBuildupTest, AddsTheClockAngleAndCanTurnOnlyByTheChange)
{
    Build(0.0f);
    wheel->animateScenetimeRotation = true;
    wheel->duration = 4.0f;
    wheel->startTime = 2.0f;
    JumpTo(3.0f);
    wheel->Tick(0.0f);
    EXPECT_NEAR(wheel->resultValue, 90.0f, 1e-3f);
    ExpectTurnedBy(wheel->GetTransform()->GetLocalRotation(), 90.0f);

    // Additive: the transform keeps its own turn and gains this frame's change only.
    wheel->applyAdditiveOnly = true;
    wheel->GetTransform()->SetLocalRotation(engine::QuaternionAngleAxis(10.0f, wheel->spinAxis));
    JumpTo(4.0f);
    wheel->Tick(0.0f);
    EXPECT_NEAR(wheel->resultValue, 180.0f, 1e-3f);
    ExpectTurnedBy(wheel->GetTransform()->GetLocalRotation(), 100.0f);
}

}  // namespace
}  // namespace holms
