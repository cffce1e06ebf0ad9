/*
 * Exercises the free-standing helpers that raise events: a plain call tolerating empty lists, a
 * call that stops once a handler reports success, and a raise after a delay. Handlers write to the
 * fixture's log or to a local vector, and the assertions compare that record with the expected
 * order. The delayed cases advance time with Step and depend on three things: which handlers were
 * listening at the call, whether the host component in the first argument is still active, and
 * whether each handler's owner is still alive. Subscription handles stay in locals because
 * releasing one ends its subscription.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/event/Event.h"
#include "foundation/behaviours/EventExtensions.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using holms::EventExtensions;
using Calls = std::vector<std::string>;

namespace
{
// Its event carries the announcer itself as first argument, which CallDelayed needs as the
// component that hosts the waiting routine. The last test also uses one merely as the owner of a
// handler.
class Announcer : public Behaviour
{
public:
    Event<Announcer*, float> onAnnounced;
};

class EventExtensionsTest : public EngineTest
{
protected:
    Calls calls;
};
}  // namespace

TEST_F(EventExtensionsTest, CallSafePassesArgumentsInOrderAndIgnoresEmptyLists)
{
    // Neither target has anything to call. Invoking an empty std::function directly would throw
    // std::bad_function_call, so the helper has to test for it first.
    Event<> none;
    EventExtensions::CallSafe(none);
    std::function<void(int)> unset;
    EventExtensions::CallSafe(unset, 3);

    Event<int, float, std::string, bool> four;
    Subscription a =
        four.Subscribe([&](int i, float f, std::string s, bool b)
                       { calls.push_back(std::to_string(i) + std::to_string(f) + s + (b ? "T" : "F")); });
    EventExtensions::CallSafe(four, 1, 0.5f, std::string("x"), true);
    // std::to_string prints a float with six decimals, so 1, 0.5f, "x" and true join up as "1" +
    // "0.500000" + "x" + "T".
    EXPECT_EQ(calls, (Calls{"10.500000xT"}));

    Event<float&> byReference;
    Subscription b = byReference.Subscribe([](float& value) { value = 7.0f; });
    // The handler writes 7 through its parameter. If the helper copied its arguments on the way,
    // this variable would stay at 0.
    float value = 0.0f;
    EventExtensions::CallSafe(byReference, value);
    EXPECT_EQ(value, 7.0f) << "reference arguments reach the handler unchanged";

    std::function<void(int)> single = [&](int i) { calls.push_back("single " + std::to_string(i)); };
    EventExtensions::CallSafe(single, 2);
    EXPECT_EQ(calls.back(), "single 2");
}

TEST_F(EventExtensionsTest, SafeCallAllUntilHandledStopsAtTheFirstHandler)
{
    Event<bool()> list;
    // With no handler there is nobody to report success, so the result is false.
    EXPECT_FALSE(EventExtensions::SafeCallAllUntilHandled(list));

    Subscription a = list.Subscribe(
        [&]
        {
            calls.push_back("A");
            return false;
        });
    Subscription b = list.Subscribe(
        [&]
        {
            calls.push_back("B");
            return true;
        });
    Subscription c = list.Subscribe(
        [&]
        {
            calls.push_back("C");
            return true;
        });
    // A returns false and the walk goes on, B returns true and ends it. C would also return true,
    // but its absence from the log shows it was not reached.
    EXPECT_TRUE(EventExtensions::SafeCallAllUntilHandled(list));
    EXPECT_EQ(calls, (Calls{"A", "B"}));

    Event<bool(int)> withArgument;
    EXPECT_FALSE(EventExtensions::SafeCallAllUntilHandled(withArgument, 1));
    std::vector<int> seen;
    Subscription d = withArgument.Subscribe(
        [&](int i)
        {
            seen.push_back(i);
            return false;
        });
    Subscription e = withArgument.Subscribe(
        [&](int i)
        {
            seen.push_back(i * 10);
            return false;
        });
    // Both handlers decline, so the whole list is walked and the result is false. The argument 2
    // is recorded as 2 by the first handler and as 20 by the second.
    EXPECT_FALSE(EventExtensions::SafeCallAllUntilHandled(withArgument, 2));
    EXPECT_EQ(seen, (std::vector<int>{2, 20})) << "each handler called once";
}

TEST_F(EventExtensionsTest, CallDelayedRaisesLaterOnTheFirstArgumentsRoutine)
{
    Announcer* announcer = GameObject::Create("Announcer")->AddComponent<Announcer>();
    Step();
    std::vector<float> heard;
    Subscription s = announcer->onAnnounced.Subscribe(
        [&](Announcer* from, float value)
        {
            EXPECT_EQ(from, announcer);
            heard.push_back(value);
        });

    // No Step follows before the check, so a zero delay has to raise inside the call itself and
    // not on the next frame.
    EventExtensions::CallDelayed(announcer->onAnnounced, 0.0f, announcer, 1.0f);
    EXPECT_EQ(heard, std::vector<float>{1.0f}) << "no delay raises at once";

    // The 0.05 second delay must still be running after two frames and be over by the fourth.
    EventExtensions::CallDelayed(announcer->onAnnounced, 0.05f, announcer, 2.0f);
    Step(2);
    EXPECT_EQ(heard.size(), 1u);
    Step(2);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 2.0f}));

    EventExtensions::CallDelayed(announcer->onAnnounced, 0.05f, announcer, 3.0f);
    // Deactivating the host ends its waiting routine, and activating it again does not bring the
    // routine back. Five frames are more than the four that sufficed above, so a surviving raise
    // would show up.
    announcer->GetGameObject()->SetActive(false);
    announcer->GetGameObject()->SetActive(true);
    Step(5);
    EXPECT_EQ(heard.size(), 2u) << "lost when the host's object is deactivated";
}

TEST_F(EventExtensionsTest, CallDelayedWithNobodyListeningSchedulesNothing)
{
    Announcer* announcer = GameObject::Create("Announcer")->AddComponent<Announcer>();
    Step();
    // The event has no handlers at this moment, so there is nothing to capture. The handler added
    // below joins too late, even though it is present for the whole delay.
    EventExtensions::CallDelayed(announcer->onAnnounced, 1.0f, announcer, 1.0f);
    std::vector<float> heard;
    Subscription s =
        announcer->onAnnounced.Subscribe([&](Announcer*, float value) { heard.push_back(value); });
    Step(90);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventExtensionsTest, CallDelayedRaisesTheHandlersOfTheCallEvenOnceTheEventIsGone)
{
    Announcer* announcer = GameObject::Create("Announcer")->AddComponent<Announcer>();
    Step();
    // Held by pointer so that the event can be destroyed while a raise is still pending.
    auto list = std::make_unique<Event<Announcer*, float>>();
    // Optional, so the subscription can be ended in the middle of the test rather than at the end
    // of the scope.
    std::optional<Subscription> early =
        list->Subscribe([&](Announcer*, float value) { calls.push_back("early " + std::to_string(value)); });
    EventExtensions::CallDelayed(*list, 0.05f, announcer, 1.0f);
    // Joined after the call: not raised. Left after the call: still raised, as captured.
    Subscription late =
        list->Subscribe([&](Announcer*, float value) { calls.push_back("late " + std::to_string(value)); });
    early.reset();
    Step(2);
    EXPECT_TRUE(calls.empty());
    Step(2);
    EXPECT_EQ(calls, (Calls{"early 1.000000"}));

    calls.clear();
    Subscription again =
        list->Subscribe([&](Announcer*, float value) { calls.push_back("again " + std::to_string(value)); });
    // Captures late and again, since early has left by now. The event is destroyed on the next
    // line, so the pending raise can rely only on the captured handlers and on the announcer,
    // which stays alive as host.
    EventExtensions::CallDelayed(*list, 0.05f, announcer, 2.0f);
    list.reset();
    Step(4);
    EXPECT_EQ(calls, (Calls{"late 2.000000", "again 2.000000"})) << "the event died before the raise";
}

TEST_F(EventExtensionsTest, CallDelayedSkipsACapturedHandlerWhoseOwnerDiedMeanwhile)
{
    Announcer* announcer = GameObject::Create("Announcer")->AddComponent<Announcer>();
    Announcer* listener = GameObject::Create("Listener")->AddComponent<Announcer>();
    Step();
    // Add ties the handler to the listener's lifetime, with no Subscription handle to keep.
    announcer->onAnnounced.Add(listener, [&](Announcer*, float) { calls.push_back("owned"); });
    Subscription kept = announcer->onAnnounced.Subscribe([&](Announcer*, float) { calls.push_back("kept"); });
    EventExtensions::CallDelayed(announcer->onAnnounced, 0.05f, announcer, 1.0f);
    // The listener dies after its handler was captured but before the delay ends. The raise must
    // check the owner again at that point, skip "owned" and still go on to "kept".
    Object::DestroyImmediate(listener->GetGameObject());
    Step(4);
    EXPECT_EQ(calls, (Calls{"kept"}));
}
