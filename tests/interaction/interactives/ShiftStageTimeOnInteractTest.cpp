#include "interaction/interactives/ShiftStageTimeOnInteract.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// A cart at 2 m/s from 0 on a 40 m path; the zone's marker at 20 m is reached at 10 s.
class ShiftStageTimeOnInteractTest : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        engine::Spline* path = MakeLine("Path", 40.0f);
        marker = AddMarker<SplineMarker>("ZoneMarker", path, 20.0f);
        cart = AddProp("Cart", path, 0.0f);
        target = engine::GameObject::Create("Lever")->AddComponent<SimpleInteractiveObject>();
        zone = engine::GameObject::Create("Zone")->AddComponent<InteractionZone>();
        zone->zone.Reset(marker);
        zone->targetObject.Reset(target);
        shift = engine::GameObject::Create("Shift")->AddComponent<ShiftStageTimeOnInteract>();
        shift->zone.Reset(zone);
        shift->timeOffset = 2.0f;
        Start();
    }

    void Interact(StageTimeObjectController* by) { target->OnInteractedWithObject.Raise(target, by); }

    SplineMarker* marker = nullptr;
    StageTimeObjectController* cart = nullptr;
    SimpleInteractiveObject* target = nullptr;
    InteractionZone* zone = nullptr;
    ShiftStageTimeOnInteract* shift = nullptr;
};

TEST_F(ShiftStageTimeOnInteractTest, EasesStageTimeToTheMarkersMomentPlusTheOffset)
{
    JumpTo(10.0f);
    Interact(cart);
    // The first step runs at once (one frame's time), then one per frame: 0.25 s in is half way.
    Step(14, kDt);
    EXPECT_NEAR(Now(), 11.0f, 1e-4f);
    EXPECT_LT(Now(), 12.0f);
    Step(20, kDt);
    EXPECT_EQ(Now(), 12.0f);
    // Stage time stays where the shift left it, and the cart is where that moment puts it.
    Step(5, kDt);
    EXPECT_EQ(Now(), 12.0f);
    EXPECT_NEAR(cart->splineObject()->splineOffset(), 24.0f, 1e-3f);
}

TEST_F(ShiftStageTimeOnInteractTest, AnInteractionFromOutsideTheMarkersRangeShiftsNothing)
{
    JumpTo(3.0f);
    const float before = Now();
    Interact(cart);
    Interact(nullptr);
    Step(40, kDt);
    EXPECT_EQ(Now(), before);
}

TEST_F(ShiftStageTimeOnInteractTest, AfterItIsDestroyedInteractionsNoLongerReachIt)
{
    JumpTo(10.0f);
    engine::Object::Destroy(shift->GetGameObject());
    Step(1, kDt);
    const float before = Now();
    Interact(cart);
    Step(40, kDt);
    EXPECT_EQ(Now(), before);
}

}  // namespace
}  // namespace holms
