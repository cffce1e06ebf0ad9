/*
 * Tests what reacts to glitch time along a path of length 30: zones that move the end time out of
 * a stretch, a layer toggle, and blockers switched by a crossing. EndTarget raises the leaving
 * event directly and returns what the listeners made of the target. The tests place carts and
 * markers first, then call Start, and JumpTo puts a cart where it is at a given time.
 */
#include "stagetime/clock/GlitchTimeZones.h"

#include <gtest/gtest.h>

#include "stagetime/clock/AltTimeManager.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
class GlitchTimeZonesTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        path = MakeLine("Path", 30.0f);
    }

    /// The end target the zones leave after glitch time ended at `endedAt`.
    static float EndTarget(float endedAt)
    {
        // The target starts out as the end time, so getting that same value back means that no
        // listener moved it.
        float target = endedAt;
        AltTimeManager::OnDisabledGlitchTime.Raise(endedAt, target);
        return target;
    }

    engine::Spline* path = nullptr;
};

TEST_F(GlitchTimeZonesTest, InvalidZonesPushTheEndTargetToTheNearerEnd)
{
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    SplineObject* centre = AddMarker<SplineMarker>("Centre", path, 10.0f);
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<InvalidGlitchTimeZone>();
    zone->position = centre;
    zone->controller = cart;
    // Distances are relative to the centre at 10, so the zone runs from 8 to 13.
    zone->inDistance = -2.0f;
    zone->outDistance = 3.0f;
    Start();
    JumpTo(4.5f);  // the cart moves at 2 m/s: offset 9, inside the zone before the centre
    ASSERT_NEAR(cart->splineObject()->splineOffset(), 9.0f, 1e-3f);
    float pushed = 0.0f;
    // Offset 9 lies before the centre, so it is pushed back to 8. The event needs a time, not an
    // offset, and at 2 m/s the cart is at 8 after 4 s.
    ASSERT_TRUE(zone->CheckFudgePosition(pushed));
    EXPECT_FLOAT_EQ(pushed, 8.0f);
    EXPECT_NEAR(EndTarget(4.5f), 4.0f, 1e-3f) << "the cart's time at the zone's start";

    JumpTo(5.0f);  // exactly at the centre: pushed to the far end
    ASSERT_TRUE(zone->CheckFudgePosition(pushed));
    EXPECT_FLOAT_EQ(pushed, 13.0f);
    // At 8 s the offset is 16, beyond the zone's end at 13.
    JumpTo(8.0f);  // past the zone
    EXPECT_FALSE(zone->CheckFudgePosition(pushed));
    EXPECT_FLOAT_EQ(EndTarget(8.0f), 8.0f);

    centre->SetSplinePosition(SplinePosition(path, 29.0f));
    // 29 + 3 would be 32.
    EXPECT_FLOAT_EQ(zone->GetRange().to, 30.0f) << "clipped to the spline's length";
    zone->SetEnabled(false);  // a disabled zone does not listen
    // At 14.5 s the offset is 29, right at the moved centre. An enabled zone would push it, so the
    // unchanged target comes from disabling.
    JumpTo(14.5f);
    EXPECT_FLOAT_EQ(EndTarget(14.5f), 14.5f);
}

TEST_F(GlitchTimeZonesTest, ATimeNotFoundLeavesTheTarget)
{
    StageTimeObjectController* cart = AddProp("Cart", path, 10.0f);
    SplineObject* centre = AddMarker<SplineMarker>("Centre", path, 10.5f);
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<InvalidGlitchTimeZone>();
    zone->position = centre;
    zone->controller = cart;
    // The cart stands at 10, before the centre at 10.5, so the zone's start is the nearer end to
    // push to.
    zone->inDistance = -20.0f;
    Start();
    // The zone's start is clipped to 0, where the cart has never been: no time is found.
    EXPECT_FLOAT_EQ(EndTarget(3.0f), 3.0f);
}

TEST_F(GlitchTimeZonesTest, LayerToggleAndCrossingBlockers)
{
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    auto* crossing = AddMarker<SplineMarker>("Crossing", path, 6.0f);
    auto* before = AddMarker<StageTimeBlocker>("Before", path, 20.0f);
    auto* after = AddMarker<StageTimeBlocker>("After", path, 25.0f);
    auto* tweak = engine::GameObject::Create("Tweak")->AddComponent<TweakToValidGlitchTime>();
    tweak->me = crossing;
    tweak->controllerToTest = cart;
    tweak->blockBefore.emplace_back(before);
    tweak->blockAfter.emplace_back(after);
    engine::GameObject* lit = engine::GameObject::Create("Lit");
    engine::GameObject* child = engine::GameObject::Create("Child", lit->GetTransform());
    auto* toggle = lit->AddComponent<GlitchTimeLayerToggle>();
    toggle->normalLayer = 2;
    toggle->glitchTimeLayer = 9;
    toggle->doAllChildren = true;
    Start();
    // The cart is at 0 and the crossing at 6, so the blocker for the near side is active.
    EXPECT_TRUE(before->isActivated());
    EXPECT_FALSE(after->isActivated());
    // The layer is set on the toggle's own object, and doAllChildren carries it to the child.
    EXPECT_EQ(child->GetLayer(), 2);

    AltTimeManager::OnEnabledGlitchTime.Raise();
    EXPECT_EQ(lit->GetLayer(), 9);
    EXPECT_EQ(child->GetLayer(), 9);
    EXPECT_FLOAT_EQ(EndTarget(1.0f), 1.0f) << "the toggle leaves the end target alone";
    // EndTarget raised the leaving event, which put the normal layer back.
    EXPECT_EQ(child->GetLayer(), 2);

    JumpTo(4.0f);  // offset 8: past the crossing, with no allowed values for that side
    // The frame lets the component notice that the cart has crossed and swap the two blockers.
    Step(1, kDt);
    EXPECT_FALSE(before->isActivated());
    EXPECT_TRUE(after->isActivated());
    EXPECT_FALSE(tweak->activeRoutine.IsRunning());
}

}  // namespace
}  // namespace holms
