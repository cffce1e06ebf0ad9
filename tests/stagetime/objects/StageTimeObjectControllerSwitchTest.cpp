#include <gtest/gtest.h>

#include <limits>

#include "engine/event/Event.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/objects/EmptyStageTimeDirection.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeDirection.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// Holds the object at its approach offset for a second (a period it keeps control of), then hands
// control back at unchanged speed, so that whether the direction shaped the path shows in where the
// object is.
class PauseDirection : public StageTimeDirection
{
public:
    StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller) override
    {
        return StandingPeriodHere(controller);
    }
    StageTimePeriod InternalGenerateNextPeriod(const PeriodPointer& previous,
                                               StageTimeObjectController* /*controller*/) override
    {
        StageTimePeriod next = previous.InitNextPeriod();
        if (GetPeriodIndex(previous) == 0)
        {
            next.final.time = next.initial.time + 1.0f;
            next.direction.Reset(this);
        }
        return next;
    }
};

// A 30 m path walked at 2 m/s from 0, with a pause direction at 10 m (approach 9.5 m) and a forward
// gate at 12 m; each starts as the test asks.
class StageTimeObjectControllerSwitch : public test::ControllerTestLevel
{
protected:
    void Build(bool pauseOn, bool gateOn)
    {
        path = MakeLine("Path", 30.0f);
        pause = AddMarker<PauseDirection>("Pause", path, 10.0f);
        gate = AddMarker<StageTimeBlocker>("Gate", path, 12.0f);
        pause->SetIsActivated(pauseOn);
        gate->SetIsActivated(gateOn);
        cart = AddProp("Cart", path, 0.0f);
        Start();
        subscription =
            cart->OnChangedFuturePath.Subscribe([this](StageTimeObjectController*) { ++pathChanges; });
    }

    float Offset() const { return cart->splineObject()->splineOffset(); }
    static float MaxHardLimit()
    {
        return StageTimeBlockers::instance()->GetMaxHardLimit(TimeType::StageTime);
    }

    engine::Spline* path = nullptr;
    PauseDirection* pause = nullptr;
    StageTimeBlocker* gate = nullptr;
    StageTimeObjectController* cart = nullptr;
    engine::Subscription subscription;
    int pathChanges = 0;
};

TEST_F(StageTimeObjectControllerSwitch, ADirectionSwitchedOnAheadReshapesTheFutureAtOnce)
{
    Build(false, false);
    JumpTo(1.0f);
    ASSERT_FLOAT_EQ(Offset(), 2.0f);
    const StageTimePeriod first = cart->GetHistory()->Get(0);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.offset, 30.0f);

    pause->SetIsActivated(true);
    // The run-up now ends at the approach offset and carries the direction; the past is untouched.
    EXPECT_EQ(pathChanges, 1);
    EXPECT_EQ(cart->GetCurrentPeriod().direction.Get(), pause);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.offset, 9.5f);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.time, 4.75f);
    EXPECT_EQ(cart->GetHistory()->Get(0).final.time, first.final.time);
    Step(1, kDt);
    EXPECT_FLOAT_EQ(Offset(), 2.0f);

    // At the approach offset at 4.75 s, held there for a second, then on at 2 m/s.
    const struct
    {
        float time;
        float offset;
    } cases[] = {{4.0f, 8.0f}, {5.5f, 9.5f}, {7.0f, 12.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        EXPECT_NEAR(Offset(), c.offset, 1e-3f);
    }
    EXPECT_TRUE(cart->FindDirectionInHistroy(pause).IsValid());
    EXPECT_TRUE(cart->GetHistory()->Validate());
}

TEST_F(StageTimeObjectControllerSwitch, ADirectionSwitchedOffDuringItsRunUpLetsTheObjectRunOn)
{
    Build(true, false);
    // Past the pause and scrubbed back into the run-up: the periods there are replayed, not rebuilt.
    JumpTo(7.0f);
    ASSERT_NEAR(Offset(), 12.0f, 1e-3f);
    JumpTo(2.0f);
    ASSERT_EQ(cart->GetCurrentPeriod().direction.Get(), pause);

    pause->SetIsActivated(false);
    // The period before the run-up has no direction: the run-up is generated afresh, without it.
    EXPECT_EQ(pathChanges, 1);
    EXPECT_EQ(cart->GetCurrentPeriod().direction.Get(), nullptr);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.offset, 30.0f);
    // The stored future through the pause is overwritten when the object moves on.
    JumpTo(7.0f);
    EXPECT_NEAR(Offset(), 14.0f, 1e-3f);
    EXPECT_FALSE(cart->FindDirectionInHistroy(pause).IsValid());
    EXPECT_FALSE(cart->FindDirectionInFuture(pause).IsValid());

    // Switched on again while the object is past it: the regenerated period runs up to it once more,
    // the forward walk crosses it in the next frame and the object stands where the pause puts it.
    pause->SetIsActivated(true);
    EXPECT_EQ(pathChanges, 2);
    Step(1, kDt);
    EXPECT_NEAR(Offset(), 12.0f, 1e-3f);
}

// The active period runs to the path's end, where the direction stands: it does not contain the
// direction's place, but it reaches its approach, so it is regenerated.
TEST_F(StageTimeObjectControllerSwitch, ADirectionSwitchedOnWhereTheActivePeriodEndsIsReached)
{
    path = MakeLine("Path", 30.0f);
    pause = AddMarker<PauseDirection>("End", path, 30.0f);
    pause->SetIsActivated(false);
    cart = AddProp("Cart", path, 0.0f);
    Start();
    JumpTo(1.0f);
    ASSERT_FLOAT_EQ(cart->GetCurrentPeriod().final.offset, 30.0f);

    pause->SetIsActivated(true);
    EXPECT_EQ(cart->GetCurrentPeriod().direction.Get(), pause);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.offset, 29.5f);
    // Held half a metre short of the end from 14.75 s to 15.75 s.
    JumpTo(15.5f);
    EXPECT_NEAR(Offset(), 29.5f, 1e-3f);
}

// Switched off while it holds the object, after a run-up it also owns, the direction's period is cut
// at the current time: the next step asks for the continuation from there.
TEST_F(StageTimeObjectControllerSwitch, ADirectionSwitchedOffWhileItHoldsTheObjectCutsItsPeriodNow)
{
    Build(true, false);
    JumpTo(5.0f);
    ASSERT_EQ(cart->GetCurrentPeriod().direction.Get(), pause);
    ASSERT_FLOAT_EQ(cart->GetCurrentPeriod().final.time, 5.75f);
    const int32_t index = cart->GetHistory()->activeIndex;

    pause->SetIsActivated(false);
    EXPECT_EQ(pathChanges, 0);
    EXPECT_EQ(cart->GetHistory()->activeIndex, index);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.time, 5.0f);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.offset, 9.5f);
    JumpTo(6.0f);
    EXPECT_NEAR(Offset(), 11.5f, 1e-3f);
    EXPECT_TRUE(cart->GetHistory()->Validate());
}

TEST_F(StageTimeObjectControllerSwitch, ADirectionThatDoesNotOwnTheActivePeriodIsSwitchedOffQuietly)
{
    Build(true, false);
    JumpTo(7.0f);
    const StageTimePeriod active = cart->GetCurrentPeriod();
    pause->SetIsActivated(false);
    EXPECT_EQ(pathChanges, 0);
    EXPECT_EQ(cart->GetCurrentPeriod().final.time, active.final.time);
    EXPECT_EQ(cart->GetCurrentPeriod().final.offset, active.final.offset);
}

TEST_F(StageTimeObjectControllerSwitch, AGateSwitchedOnOrOffChangesTheBlockInTheSameFrame)
{
    Build(false, false);
    // The cart reaches the gate (12 m) at 6 s.
    JumpTo(4.0f);
    EXPECT_EQ(cart->forwardsBlock, nullptr);

    gate->SetIsActivated(true);
    ASSERT_NE(cart->forwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->hardBlockTime, 6.0f);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->softBlockTime, 5.8f);
    EXPECT_FLOAT_EQ(MaxHardLimit(), 6.0f);
    Step(5, kDt);
    ASSERT_NE(cart->forwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->hardBlockTime, 6.0f);

    gate->SetIsActivated(false);
    EXPECT_EQ(cart->forwardsBlock, nullptr);
    EXPECT_EQ(MaxHardLimit(), kMaxFloat);
    Step(5, kDt);
    EXPECT_EQ(cart->forwardsBlock, nullptr);

    // On again while the gate is more than three seconds ahead: nothing until the cart comes near.
    gate->SetIsActivated(true);
    JumpTo(2.0f);
    EXPECT_EQ(cart->forwardsBlock, nullptr);
    JumpTo(3.5f);
    ASSERT_NE(cart->forwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->hardBlockTime, 6.0f);
}

TEST_F(StageTimeObjectControllerSwitch, ASwitchTellsEveryControllerOnItsSplineAndNoOther)
{
    path = MakeLine("Path", 30.0f);
    pause = AddMarker<PauseDirection>("Pause", path, 10.0f);
    gate = AddMarker<StageTimeBlocker>("Gate", path, 12.0f);
    engine::Spline* pond = MakeLine("Pond", 30.0f, engine::Vector3(0, 0, 5));
    AddMarker<StageTimeBlocker>("PondGate", pond, 13.0f);
    gate->SetIsActivated(false);
    cart = AddProp("Cart", path, 0.0f);
    StageTimeObjectController* goose = AddProp("Goose", path, 2.0f);
    StageTimeObjectController* heron = AddProp("Heron", pond, 0.0f);
    Start();
    int heronChanges = 0;
    engine::Subscription heard =
        heron->OnChangedFuturePath.Subscribe([&](StageTimeObjectController*) { ++heronChanges; });
    JumpTo(4.5f);
    ASSERT_NE(heron->forwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(heron->forwardsBlock->hardBlockTime, 6.5f);

    gate->SetIsActivated(true);
    ASSERT_NE(cart->forwardsBlock, nullptr);
    ASSERT_NE(goose->forwardsBlock, nullptr);
    // Both are held at the pause for a second: the goose (2 m ahead) reaches the gate at 6 s, the cart
    // at 7 s.
    EXPECT_FLOAT_EQ(goose->forwardsBlock->hardBlockTime, 6.0f);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->hardBlockTime, 7.0f);
    EXPECT_FLOAT_EQ(MaxHardLimit(), 6.0f);

    // Switches on the path leave the heron on the pond alone: its own gate is the only block left.
    pause->SetIsActivated(false);
    gate->SetIsActivated(false);
    EXPECT_EQ(cart->forwardsBlock, nullptr);
    EXPECT_EQ(goose->forwardsBlock, nullptr);
    ASSERT_NE(heron->forwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(MaxHardLimit(), 6.5f);
    EXPECT_EQ(heronChanges, 0);
}

TEST_F(StageTimeObjectControllerSwitch, TheGateMovesItsBlockByItsOffsetAndSpan)
{
    path = MakeLine("Path", 30.0f);
    gate = AddMarker<StageTimeBlocker>("Gate", path, 12.0f);
    gate->stageTimeOffset = 0.5f;
    gate->blockTime = 0.3f;
    auto* early = AddMarker<StageTimeBlocker>("Early", path, 11.0f);
    early->SetIsActivated(false);
    cart = AddProp("Cart", path, 0.0f);
    Start();
    JumpTo(4.0f);
    ASSERT_NE(cart->forwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->hardBlockTime, 6.5f);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->softBlockTime, 6.2f);
    // Of two gates ahead the earlier is the block.
    early->SetIsActivated(true);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->hardBlockTime, 5.5f);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->softBlockTime, 5.3f);
    // A gate already passed is no block ahead: once past the early one the other is the block again.
    JumpTo(5.6f);
    ASSERT_NE(cart->forwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->hardBlockTime, 6.5f);
}

TEST_F(StageTimeObjectControllerSwitch, AGateOnlyBlocksTheControllersItIsActiveFor)
{
    path = MakeLine("Path", 30.0f);
    gate = AddMarker<StageTimeBlocker>("Gate", path, 12.0f);
    gate->whiteList = {CharacterIdentifier::Odile};
    cart = AddProp("Cart", path, 0.0f);
    Start();
    JumpTo(4.0f);
    EXPECT_EQ(cart->forwardsBlock, nullptr);
    gate->whiteList.clear();
    gate->SetIsActivated(false);
    gate->SetIsActivated(true);
    EXPECT_NE(cart->forwardsBlock, nullptr);
}

}  // namespace
}  // namespace holms
