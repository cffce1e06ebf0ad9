/*
 * Checks the event type: the order in which handlers run, how they are matched for removal, and
 * what ends their life. Handlers arrive through Add, which is undone by Remove with the same
 * target and function, or through Subscribe, whose returned handle unsubscribes when it is
 * destroyed. Raise works on the list as it stood when the raise began, and handlers whose engine
 * target has died are skipped. Most of the evidence is text that the listeners append to one
 * shared log.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/event/Event.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace
{
class EventTest : public EngineTest
{
};

// Shared by every listener below and not reset between tests, so a test that reads it must clear
// it first.
Calls calls;

// Second base of Listener, so a pointer to it can hold a different address from the Listener
// pointer to the same object. Handler matching has to cope with that.
class IListener
{
public:
    virtual ~IListener() = default;
    virtual void Heard(int value) = 0;
};

class Listener : public Behaviour, public IListener
{
public:
    void Heard(int value) override { calls.push_back(GetName() + " " + std::to_string(value)); }
    // Has the same signature as Heard, so that Remove must compare the member as well as the
    // target.
    void Other(int value) { calls.push_back(GetName() + " other " + std::to_string(value)); }
    void Peek(int value) const { calls.push_back(GetName() + " peek " + std::to_string(value)); }
};

// A plain listener that is not an engine object: it lives by its owner's rules.
struct Plain
{
    std::string label;
    void Heard(int value) { calls.push_back(label + " " + std::to_string(value)); }
};

void FreeF(int value)
{
    calls.push_back("f " + std::to_string(value));
}
void FreeG(int value)
{
    calls.push_back("g " + std::to_string(value));
}

// The name given here is what GetName puts in the log. Each listener gets a GameObject of its own,
// so destroying that object ends exactly one listener.
Listener* MakeListener(const char* name)
{
    return GameObject::Create(name)->AddComponent<Listener>();
}
}  // namespace

// Engine members, free functions, plain objects and const members share one list, so the calls
// keep the order of adding across all kinds. The same target may appear more than once with
// different members.
TEST_F(EventTest, HandlersRunInTheOrderTheyWereAdded)
{
    calls.clear();
    Event<int> event;
    event.Raise(1);  // nobody listening: nothing happens
    EXPECT_TRUE(event.IsEmpty());

    Listener* a = MakeListener("a");
    Plain plain{"plain"};
    event.Add(a, &Listener::Heard);
    event.Add(&FreeF);
    event.Add(&plain, &Plain::Heard);
    event.Add(a, &Listener::Peek);
    EXPECT_EQ(event.Count(), 4u);
    event.Raise(7);
    EXPECT_EQ(calls, (Calls{"a 7", "f 7", "plain 7", "a peek 7"}));
}

TEST_F(EventTest, RaiseWalksASnapshotOfTheList)
{
    calls.clear();
    Event<int> event;
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    Subscription adder;
    // The handle has to be kept: dropping it would unsubscribe the lambda before the first raise.
    // The lambda captures adder by reference, so adder is declared first and outlives it.
    Subscription remover = event.Subscribe(
        [&](int value)
        {
            calls.push_back("remover " + std::to_string(value));
            event.Remove(b, &Listener::Heard);
            // Without this check every raise would subscribe a new handler and replace the handle
            // of the previous one.
            if (!adder.IsActive())
                adder = event.Subscribe([](int v) { calls.push_back("added " + std::to_string(v)); });
        });
    event.Add(b, &Listener::Heard);
    event.Add(a, &Listener::Heard);

    event.Raise(1);
    EXPECT_EQ(calls, (Calls{"remover 1", "b 1", "a 1"})) << "removed during the raise: still called in it";
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (Calls{"remover 2", "a 2", "added 2"}))
        << "added during the raise: called from the next one";
}

TEST_F(EventTest, RemoveTakesOutTheLastEqualHandler)
{
    calls.clear();
    Event<int> event;
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    event.Add(a, &Listener::Heard);
    event.Add(b, &Listener::Heard);
    event.Add(a, &Listener::Other);
    event.Add(a, &Listener::Heard);
    event.Add(&FreeF);
    event.Add(&FreeG);
    event.Add(&FreeF);

    // Matching runs from the back. The later a.Heard goes, which leaves a.Heard, b.Heard, a.Other;
    // likewise the FreeF after FreeG goes. Had the first match been removed, "a 3" would come
    // last.
    event.Remove(a, &Listener::Heard);
    event.Remove(&FreeF);
    event.Remove(b, &Listener::Other);  // never added: nothing happens
    event.Remove(&FreeG);
    // The only FreeG is already gone, so this second removal does nothing.
    event.Remove(&FreeG);
    event.Raise(3);
    EXPECT_EQ(calls, (Calls{"a 3", "b 3", "a other 3", "f 3"}));

    // A handler added through an interface or a base class is the same handler.
    calls.clear();
    Event<int> viaInterface;
    // One handler is added through the interface pointer and one through the Listener pointer. The
    // single Remove must match either of them, leaving exactly one call, which still reaches
    // Listener::Heard by virtual dispatch.
    IListener* asInterface = a;
    viaInterface.Add(asInterface, &IListener::Heard);
    viaInterface.Add(a, &IListener::Heard);
    viaInterface.Remove(a, &IListener::Heard);
    viaInterface.Raise(4);
    EXPECT_EQ(calls, (Calls{"a 4"}));
}

TEST_F(EventTest, HandlerOfADestroyedTargetIsNeverCalled)
{
    calls.clear();
    Event<int> event;
    Listener* doomed = MakeListener("doomed");
    Listener* kept = MakeListener("kept");
    event.Add(doomed, &Listener::Heard);
    event.Add(static_cast<IListener*>(doomed), &IListener::Heard);
    // The lambda doesn't use its owner at all; naming doomed as the target is enough to tie its
    // life to that object.
    event.Add(doomed, [](int) { calls.push_back("owned lambda"); });
    event.Add(kept, &Listener::Heard);

    // Destroy only marks the object. It dies when Step flushes, so the raise in between still
    // reaches all of its handlers.
    Object::Destroy(doomed->GetGameObject());
    event.Raise(1);
    EXPECT_EQ(calls, (Calls{"doomed 1", "doomed 1", "owned lambda", "kept 1"})) << "alive until the flush";
    Step();
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (Calls{"kept 2"}));
    EXPECT_EQ(event.Count(), 1u) << "dead handlers are dropped";

    event.Add(kept, [](int) { calls.push_back("owned by kept"); });
    // Removes by target alone, which is how the lambda can be taken out: there is no function to
    // name for it in Remove.
    event.RemoveAll(kept);
    EXPECT_TRUE(event.IsEmpty());
}

// Handlers run in order until one returns true. For {false, true, true} the third is not called,
// so the count is 2; with no handlers the answer is false.
TEST_F(EventTest, CallUntilHandledStopsAtTheFirstThatHandles)
{
    struct Case
    {
        std::vector<bool> results;
        bool expected;
        int expectedCalls;
    };
    const Case cases[] = {
        {{false, true, true}, true, 2},
        {{false, false, false}, false, 3},
        {{true}, true, 1},
        {{}, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.results.size() << " handlers");
        Event<bool(int)> event;
        int called = 0;
        // Keeps the handles alive until after the raise. Without it each handler would be
        // unsubscribed as soon as it was added.
        std::vector<Subscription> subscriptions;
        for (bool result : c.results)
        {
            subscriptions.push_back(event.Subscribe(
                [&called, result](int)
                {
                    ++called;
                    return result;
                }));
        }
        EXPECT_EQ(event.RaiseUntilHandled(5), c.expected);
        EXPECT_EQ(called, c.expectedCalls);
    }

    // A plain raise calls everyone and gives the last result.
    Event<int(int)> doubled;
    // Raising 4 gives 4 from the first handler and 8 from the second, and the last result is
    // returned. With no handlers the result is 0.
    Subscription s1 = doubled.Subscribe([](int v) { return v; });
    Subscription s2 = doubled.Subscribe([](int v) { return v * 2; });
    EXPECT_EQ(doubled.Raise(4), 8);
    EXPECT_EQ(Event<int(int)>().Raise(4), 0);
}

// The second handler sees what the first wrote: 1 + 1 = 2, then 2 * 2 + 1 = 5. In the opposite
// order the result would be 2.
TEST_F(EventTest, ReferenceArgumentsPassThroughEveryHandler)
{
    Event<float, float&> onGlitch;
    Subscription first = onGlitch.Subscribe([](float ended, float& fudge) { fudge = ended + 1.0f; });
    Subscription second = onGlitch.Subscribe([](float ended, float& fudge) { fudge = fudge * 2.0f + ended; });
    float fudge = 0.0f;
    onGlitch.Raise(1.0f, fudge);
    EXPECT_FLOAT_EQ(fudge, 5.0f) << "in subscription order, the last writer wins";
}

// Member handlers are called through a stored pointer rather than a function object; they must see
// arguments exactly as function objects do.
struct Taker
{
    std::vector<std::string> seen;
    // Spoils its own copy after recording it. If the raise handed the same string on, the next
    // handler would record the spoiled text.
    void TakeCopy(std::string text, float& total)
    {
        seen.push_back(text);
        text += " spoiled";
        total += 1.0f;
    }
    void TakeConst(std::string text, float& total) const { total += static_cast<float>(text.size()); }
};

TEST_F(EventTest, MemberHandlersTakeTheirOwnCopiesAndShareReferences)
{
    Event<std::string, float&> onText;
    Taker first;
    Taker second;
    onText.Add(&first, &Taker::TakeCopy);
    onText.Add(&second, &Taker::TakeCopy);
    onText.Add(&second, &Taker::TakeConst);
    // Two TakeCopy calls add 1 each and TakeConst adds the 7 letters of "lantern", making 9. After
    // the removal below, "ash" adds 1 + 3, making 13.
    float total = 0.0f;
    onText.Raise("lantern", total);
    EXPECT_EQ(first.seen, std::vector<std::string>{"lantern"});
    EXPECT_EQ(second.seen, std::vector<std::string>{"lantern"}) << "the first handler's change stays its own";
    EXPECT_FLOAT_EQ(total, 9.0f) << "a reference reaches every handler";

    onText.Remove(&second, &Taker::TakeCopy);
    onText.Raise("ash", total);
    EXPECT_EQ(second.seen.size(), 1u) << "only the handler of that member on that target is removed";
    EXPECT_EQ(first.seen.size(), 2u);
    EXPECT_FLOAT_EQ(total, 13.0f);
}

TEST_F(EventTest, SubscriptionUnsubscribesWhenItGoes)
{
    int heard = 0;
    Event<> event;
    {
        Subscription s = event.Subscribe([&] { ++heard; });
        event.Raise();
        // Moving hands over the duty to unsubscribe. The source becomes inactive, the handler
        // stays subscribed once, and it goes when moved leaves the scope.
        Subscription moved = std::move(s);
        EXPECT_FALSE(s.IsActive());
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(heard, 2);

    Subscription released = event.Subscribe([&] { ++heard; });
    // Release gives up the handle without removing the handler, so overwriting the handle
    // afterwards has no effect on the event. This handler stays to the end and accounts for the
    // counts 3, 4 and 5 below.
    released.Release();
    released = Subscription();
    event.Raise();
    EXPECT_EQ(heard, 3) << "a released handler stays";

    Subscription cancelled = event.Subscribe([&] { heard += 100; });
    cancelled.Cancel();
    event.Raise();
    EXPECT_EQ(heard, 4);

    // A subscription may outlive its event.
    Subscription outliving;
    {
        Event<> shortLived;
        outliving = shortLived.Subscribe([] {});
    }
    // The event is already gone here, so Cancel must find nothing to do instead of reaching into
    // it.
    outliving.Cancel();

    // With an owner, it also dies with the owner.
    Listener* owner = MakeListener("owner");
    Subscription owned = event.Subscribe(owner, [&] { heard += 10; });
    Object::DestroyImmediate(owner->GetGameObject());
    event.Raise();
    EXPECT_EQ(heard, 5);
}

// The exception passes straight out of Raise, so FreeF, added after the thrower, is not reached.
TEST_F(EventTest, AThrowingHandlerEndsTheRaise)
{
    calls.clear();
    Event<int> event;
    Subscription thrower = event.Subscribe([](int) { throw std::runtime_error("handler failed"); });
    event.Add(&FreeF);
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

// A snapshot is a value of its own: it can be copied, raised repeatedly and kept after the event
// is gone. It still checks its targets when raised, so it freezes the list but not the life of the
// listeners.
TEST_F(EventTest, SnapshotRaisesTheHandlersOfItsMomentAndOutlivesTheEvent)
{
    calls.clear();
    Listener* a = MakeListener("a");
    Listener* doomed = MakeListener("doomed");
    Event<int>::HandlerList snapshot;
    EXPECT_TRUE(snapshot.IsEmpty());
    snapshot.Raise(0);  // an empty snapshot raises nothing

    auto event = std::make_unique<Event<int>>();
    event->Add(a, &Listener::Heard);
    event->Add(doomed, &Listener::Heard);
    event->Add(&FreeF);
    snapshot = event->Snapshot();
    const Event<int>::HandlerList copy = snapshot;

    // Later changes to the event do not reach the snapshot, and the snapshot does not change the event.
    event->Remove(&FreeF);
    event->Add(&FreeG);
    snapshot.Raise(1);
    EXPECT_EQ(calls, (Calls{"a 1", "doomed 1", "f 1"}));
    calls.clear();
    event->Raise(2);
    EXPECT_EQ(calls, (Calls{"a 2", "doomed 2", "g 2"}));

    // A handler whose target dies after the snapshot is skipped by it; the event can go first.
    Object::DestroyImmediate(doomed->GetGameObject());
    event.reset();
    calls.clear();
    // Three handlers were captured; the dead target's one is no longer counted. FreeF still is,
    // although the event itself had dropped it.
    EXPECT_EQ(copy.Count(), 2u);
    copy.Raise(3);
    EXPECT_EQ(calls, (Calls{"a 3", "f 3"}));

    Event<int(int)> withResult;
    EXPECT_EQ(withResult.Snapshot().Raise(1), 0) << "nobody called: a value-initialised result";
    // The cast turns the captureless lambda into a plain function pointer, so it is added as a
    // free function and needs no handle to stay subscribed.
    withResult.Add(static_cast<int (*)(int)>([](int v) { return v * 2; }));
    EXPECT_EQ(withResult.Snapshot().Raise(4), 8);
}
