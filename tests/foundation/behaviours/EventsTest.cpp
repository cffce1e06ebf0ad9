/*
 * Checks the global event bus, which delivers an event to the handlers registered for its exact
 * type. Member functions of components and free functions are added through Bus(), an event is
 * raised, and the handlers append to a shared log that the assertions compare. The bus identifies
 * a subscription by its handler and not by the event type it was added under, which decides how
 * duplicates and removals behave. Destroyed owners, removal during a raise and a world reset are
 * covered as well.
 */
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/behaviours/Events.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using holms::Events;
using holms::GameEvent;
using Calls = std::vector<std::string>;

namespace
{
// At file scope because the free function and the components write to it without access to the
// fixture. It outlives each test, so SetUp has to clear it.
Calls calls;

struct StatusEvent : GameEvent
{
    explicit StatusEvent(std::string statusText) : text(std::move(statusText)) {}
    std::string text;
};

// Adds nothing to its base, so a raise that reaches nobody can only be due to its type.
struct UrgentStatusEvent : StatusEvent
{
    using StatusEvent::StatusEvent;
};

struct OtherEvent : GameEvent
{
};

class Display : public Behaviour
{
public:
    void OnStatus(const StatusEvent& e) { calls.push_back(GetName() + ":" + e.text); }
    // Taking the base event lets this one method be registered under several event types, which
    // the identity tests below depend on.
    void OnAny(const GameEvent&) { calls.push_back(GetName() + ":any"); }
};

void OnStatusFree(const StatusEvent& e)
{
    calls.push_back("free:" + e.text);
}

class EventsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        calls.clear();
        display = GameObject::Create("display")->AddComponent<Display>();
    }

    static Events& Bus() { return Events::instance(); }

    Display* display = nullptr;
};
}  // namespace

TEST_F(EventsTest, DeliversByExactTypeInSubscriptionOrder)
{
    Display* second = GameObject::Create("second")->AddComponent<Display>();
    Bus().AddListener<StatusEvent>(display, &Display::OnStatus);
    Bus().AddListener<StatusEvent>(&OnStatusFree);
    Bus().AddListener<StatusEvent>(second, &Display::OnStatus);
    Bus().Raise(StatusEvent("saved"));
    EXPECT_EQ(calls, (Calls{"display:saved", "free:saved", "second:saved"}));

    calls.clear();
    // Three handlers for the base type are still subscribed here, yet dispatch does not climb from
    // the raised type to its base.
    Bus().Raise(UrgentStatusEvent("subclass"));
    Bus().Raise(OtherEvent());
    EXPECT_TRUE(calls.empty()) << "a subclass of a subscribed type reaches nobody";
}

TEST_F(EventsTest, AHandlerIsSubscribedOnceAndRemovingItEmptiesTheType)
{
    Bus().AddListener<StatusEvent>(display, &Display::OnStatus);
    // The same object and method are already present, so this add is dropped and the raise below
    // logs one call instead of two.
    Bus().AddListener<StatusEvent>(display, &Display::OnStatus);
    Bus().Raise(StatusEvent("once"));
    EXPECT_EQ(calls, (Calls{"display:once"}));

    Bus().RemoveListener<StatusEvent>(display, &Display::OnStatus);
    // One removal is enough after two adds, because adds are not counted.
    EXPECT_FALSE(Bus().HasListeners(typeid(StatusEvent)));
    Bus().Raise(StatusEvent("gone"));
    EXPECT_EQ(calls.size(), 1u);

    // Removing a handler that has already gone, or was never there, has no effect.
    Bus().RemoveListener<StatusEvent>(display, &Display::OnStatus);
    Bus().RemoveListener<StatusEvent>(&OnStatusFree) /* never added */;
}

TEST_F(EventsTest, TheSameHandlerUnderAnotherTypeIsTheSameSubscription)
{
    Bus().AddListener<StatusEvent>(display, &Display::OnAny);
    // The handler is already known under StatusEvent, so it is not added under OtherEvent too.
    // Raising OtherEvent therefore finds nobody, while StatusEvent still arrives.
    Bus().AddListener<OtherEvent>(display, &Display::OnAny);
    Bus().Raise(OtherEvent());
    EXPECT_TRUE(calls.empty()) << "the second add is ignored";
    Bus().Raise(StatusEvent("x"));
    EXPECT_EQ(calls, (Calls{"display:any"}));
}

// Regression: removing under another type left the handler subscribed under the first.
TEST_F(EventsTest, RemovingUnderAnotherTypeUnsubscribesFromTheTypeItWasAddedUnder)
{
    Bus().AddListener<StatusEvent>(display, &Display::OnAny);
    // The type given here differs from the one used to add. The removal has to find the handler by
    // its identity and take it out of the StatusEvent list.
    Bus().RemoveListener<OtherEvent>(display, &Display::OnAny);
    Bus().Raise(StatusEvent("after"));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Bus().HasListeners(typeid(StatusEvent)));
}

TEST_F(EventsTest, DestroyedListenersAreNeverCalled)
{
    Bus().AddListener<StatusEvent>(display, &Display::OnStatus);
    // Destruction takes effect at the end of the frame, hence the Step before raising. The
    // listener is not removed by hand.
    Object::Destroy(display->GetGameObject());
    Step();
    Bus().Raise(StatusEvent("late"));
    EXPECT_TRUE(calls.empty());

    // A new listener, even one at the same address, subscribes normally.
    Display* next = GameObject::Create("next")->AddComponent<Display>();
    Bus().AddListener<StatusEvent>(next, &Display::OnStatus);
    Bus().Raise(StatusEvent("fresh"));
    EXPECT_EQ(calls, (Calls{"next:fresh"}));
}

TEST_F(EventsTest, HandlersMayLeaveDuringARaise)
{
    struct SelfRemover : Behaviour
    {
        void OnStatus(const StatusEvent& e)
        {
            calls.push_back("remover:" + e.text);
            // Changes the list for this event while the bus is still walking through it, so Raise
            // must cope with a list that shrinks under it.
            Events::instance().RemoveListener<StatusEvent>(this, &SelfRemover::OnStatus);
        }
    };
    auto* remover = GameObject::Create("remover")->AddComponent<SelfRemover>();
    Bus().AddListener<StatusEvent>(remover, &SelfRemover::OnStatus);
    Bus().Raise(StatusEvent("one"));
    Bus().Raise(StatusEvent("two"));
    EXPECT_EQ(calls, (Calls{"remover:one"}));
}

TEST_F(EventsTest, WorldResetEmptiesTheBus)
{
    // A free function has no owner whose destruction could drop it, so an empty log after the
    // reset shows that the bus itself was cleared.
    Bus().AddListener<StatusEvent>(&OnStatusFree);
    ResetWorld();
    Bus().Raise(StatusEvent("after reset"));
    EXPECT_TRUE(calls.empty());
}
