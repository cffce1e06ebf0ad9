/*
 * Checks when a sender fires its state-machine event as a cart's position changes relative to a
 * marker zone. The sender tracks whether the cart is before, inside or after the zone; arriving
 * inside sends, and so does passing straight from one side to the other, while leaving does not. A
 * counting action on the target state measures how often the event arrived. A test gate shows
 * whether the cart counts as inside and how often the gate was written to.
 */
#include "stagetime/paths/SendFsmEventOnEnterMarker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmStateAction.h"
#include "foundation/activation/IActivated.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// Does not own the counter, which must outlive its use by the state machine. Re-entering the same
// state counts too: a test reaches 4 without going back to Idle.
class CountEntries : public engine::FsmStateAction
{
public:
    explicit CountEntries(int* count) : count(count) {}
    void OnEnter() override { ++*count; }

    int* count = nullptr;
};

class Gate : public engine::Behaviour, public IActivated
{
public:
    bool isActivated() const override { return on; }
    // Counts a write even when the value is unchanged and raises no event, so redundant writes
    // become visible.
    void SetIsActivated(bool value) override
    {
        on = value;
        ++writes;
    }
    engine::Event<>& GetOnActivated() override { return activated; }
    engine::Event<>& GetOnDeactivated() override { return deactivated; }

    bool on = false;
    int writes = 0;
    engine::Event<> activated;
    engine::Event<> deactivated;
};

// A cart at 2 m/s from `spawn` on a 30 m path; the zone covers 9.3 m to 10.7 m (a marker at 10 m).
class SendFsmEventOnEnterMarkerTest : public test::ControllerTestLevel
{
protected:
    // The spawn offset decides where the cart is first seen, so each test calls this itself with
    // its own value.
    void Build(float spawn)
    {
        engine::Spline* path = MakeLine("Path", 30.0f);
        zone = AddMarker<SplineMarker>("Zone", path, 10.0f);
        cart = AddProp("Cart", path, spawn);
        fsm = engine::GameObject::Create("Logic")->AddComponent<engine::StateMachine>();
        fsm->AddState("Idle");
        fsm->AddState("Entered");
        fsm->AddAction<CountEntries>("Entered", &events);
        fsm->AddGlobalTransition("Enter", "Entered");
        gate = engine::GameObject::Create("Gate")->AddComponent<Gate>();
        sender = engine::GameObject::Create("Sender")->AddComponent<SendFsmEventOnEnterMarker>();
        sender->marker.Reset(zone);
        sender->controller.Reset(cart);
        sender->fsm.Reset(fsm);
        sender->eventString = "Enter";
        sender->toggleWhenPressed.SetTarget(gate);
        Start();
    }

    SplineMarker* zone = nullptr;
    StageTimeObjectController* cart = nullptr;
    engine::StateMachine* fsm = nullptr;
    Gate* gate = nullptr;
    SendFsmEventOnEnterMarker* sender = nullptr;
    int events = 0;
};

TEST_F(SendFsmEventOnEnterMarkerTest, SendsOnComingIntoTheZoneFromEitherSideOrJumpingPastIt)
{
    Build(0.0f);
    using State = SendFsmEventOnEnterMarker::State;
    struct Case
    {
        float time;
        State state;
        int events;
        bool gateOn;
    };
    // Offsets 9, 10, 12, 10, 0, 12, 0: in from before, out past, back in from after, out before, a jump
    // over the whole zone and back over it.
    const Case cases[] = {
        {4.5f, State::Before, 0, false}, {5.0f, State::Inside, 1, true},  {6.0f, State::After, 1, false},
        {5.0f, State::Inside, 2, true},  {0.0f, State::Before, 2, false}, {6.0f, State::After, 3, false},
        {0.0f, State::Before, 4, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        EXPECT_EQ(sender->GetState(), c.state);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(gate->on, c.gateOn);
    }
    // Standing still changes nothing and writes nothing.
    const int writes = gate->writes;
    Step(5, kDt);
    EXPECT_EQ(events, 4);
    EXPECT_EQ(gate->writes, writes);
}

TEST_F(SendFsmEventOnEnterMarkerTest, AnObjectAlreadyPastTheZoneAtTheStartSendsOnce)
{
    // The spawn at 20 m lies beyond the 10.7 m edge, which counts like a jump past the zone; three
    // steps still give one event.
    Build(20.0f);
    Step(3, kDt);
    EXPECT_EQ(sender->GetState(), SendFsmEventOnEnterMarker::State::After);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(gate->on);
}

TEST_F(SendFsmEventOnEnterMarkerTest, AnObjectOnAnotherSplineOrNoControllerLeavesTheStateAlone)
{
    Build(0.0f);
    engine::Spline* other = MakeLine("Other", 30.0f);
    // At 5 s the cart is at 10 m while the zone now sits at 0 m of another spline. Comparing
    // offsets alone would report After and send, so an unchanged Before shows that the spline
    // matters.
    zone->SetSplinePosition(SplinePosition(other, 0.0f));
    JumpTo(5.0f);
    EXPECT_EQ(sender->GetState(), SendFsmEventOnEnterMarker::State::Before);
    sender->controller.Reset(nullptr);
    JumpTo(8.0f);
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace holms
