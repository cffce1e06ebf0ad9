// The order in which a state machine makes transitions, sends FINISHED and runs its actions' steps
// when events come from its own actions, from other machines, from broadcasts and from game events
// heard during its own step. Each case is a small graph and the log of every step and call.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/StateMachine.h"
#include "tests/engine/fsm/FsmProbe.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using fsmtest::TakeCalls;
using Calls = std::vector<std::string>;

namespace
{
/// Stands for a game system's event that a listener action hears while another action runs.
Event<>& GameSignal()
{
    // One signal serves every case in the process, so a listener that stayed subscribed after its
    // case would add calls to the logs of later ones.
    static Event<> signal;
    return signal;
}

// One operation of a script. The name is an event for the sending kinds and a state for GotoState;
// the other kinds ignore it.
struct Op
{
    enum Kind
    {
        Send,
        Finish,
        SendToOther,
        Broadcast,
        RaiseSignal,
        GotoState,
        DestroyOwner
    };
    Kind kind;
    std::string name;
    /// 0: on every call of the step; n: only on the action's n-th call of it.
    int onlyCall = 0;
};

/// An action that logs its steps and runs a script of operations in them.
class Scripted : public FsmStateAction
{
public:
    void OnEnter() override
    {
        Log("enter");
        // Subscribes before the entry script runs, so the listener would also hear a signal raised
        // by its own script. The lambda holds this, so the subscription must not outlive the
        // action.
        if (!sendOnSignal.empty())
        {
            listening = GameSignal().Subscribe(
                [this]
                {
                    Log("hears");
                    SendEvent(sendOnSignal);
                });
        }
        // The counter is raised before the call, so the first entry is call 1, matching onlyCall.
        Run(onEnter, ++enters);
    }
    void OnUpdate() override
    {
        Log("update");
        Run(onUpdate, ++updates);
    }
    void OnExit() override
    {
        Log("exit");
        // Cancelled before the exit script runs, so a signal raised from that script no longer
        // reaches this action.
        listening.Cancel();
        Run(onExit, ++exits);
    }

    std::string label;
    std::vector<Op> onEnter;
    std::vector<Op> onUpdate;
    std::vector<Op> onExit;
    /// A listener: from entry to exit it sends this event whenever the game signal is raised.
    std::string sendOnSignal;
    // Set by World::Add to the machine this action does not belong to; SendToOther needs it.
    Ref<StateMachine> other;

private:
    void Log(const std::string& what) const { fsmtest::Calls().push_back(label + " " + what); }

    // Runs the operations that apply to this call, in order. Each is logged before it is carried
    // out, so whatever it sets off in other actions or machines appears after it in the log. The
    // loop does not stop after a Send or Finish, which is how the cases show that a step runs to
    // its end before its state is left.
    void Run(const std::vector<Op>& ops, int call)
    {
        for (const Op& op : ops)
        {
            if (op.onlyCall != 0 && op.onlyCall != call)
                continue;
            switch (op.kind)
            {
                case Op::Send:
                    Log("send " + op.name);
                    SendEvent(op.name);
                    break;
                case Op::Finish:
                    Log("finish");
                    Finish();
                    break;
                case Op::SendToOther:
                    Log("sends " + op.name + " to the other");
                    // If the other machine is not in a step of its own, its whole transition runs
                    // inside this call.
                    other->SendEvent(op.name);
                    break;
                case Op::Broadcast:
                    Log("broadcast " + op.name);
                    StateMachine::BroadcastEvent(op.name);
                    break;
                case Op::RaiseSignal:
                    Log("raise");
                    GameSignal().Raise();
                    break;
                case Op::GotoState:
                    Log("goto " + op.name);
                    Fsm()->SetState(op.name);
                    break;
                case Op::DestroyOwner:
                    Log("destroys its machine");
                    Object::Destroy(Owner());
                    break;
            }
        }
    }

    // These count over the action's whole life and are not cleared on re-entry. The case in which
    // A re-enters itself depends on it: its script is limited to call 1, and a count that started
    // again would send "again" without end.
    int enters = 0;
    int updates = 0;
    int exits = 0;
    Subscription listening;
};

/// Two machines, "M" and "N" (made in that order), each with states A, B and C, starting in A.
struct World
{
    World()
    {
        // M is made before N, and the expected logs rely on M being stepped first in each frame.
        for (StateMachine** machine : {&m, &n})
        {
            *machine = GameObject::Create(machine == &m ? "M" : "N")->AddComponent<StateMachine>();
            (*machine)->startState = "A";
            for (const char* name : {"A", "B", "C"})
                (*machine)->AddState(name);
        }
        mRef = m;
    }

    // The machine owns the new action. The reference is for filling in its scripts and is valid
    // only as long as the machine lives.
    Scripted& Add(StateMachine* machine, const char* state, const char* label)
    {
        Scripted* action = machine->AddAction<Scripted>(state);
        action->label = label;
        action->other = machine == m ? n : m;
        return *action;
    }

    StateMachine* m = nullptr;
    StateMachine* n = nullptr;
    // Taken when `m` is made: a case may destroy the machine, and a handle made afterwards from the
    // raw pointer would read freed memory.
    Ref<StateMachine> mRef;
};

// One row of the table: how to build the graphs, how many frames to run, and the exact log and
// final states expected. An empty mEnds means that M no longer exists. nEnds defaults to A because
// N has no transitions in most cases.
struct Case
{
    const char* name;
    std::function<void(World&)> build;
    int frames;
    Calls calls;
    const char* mEnds;
    const char* nEnds = "A";
};

class StateMachineOrderTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TakeCalls();
    }
};
}  // namespace

// Each case builds a new World, runs its frames and compares the whole log, so an extra, absent or
// misplaced step fails it. What the cases share is that an event sent within a machine's own step
// only selects a transition, which is made when the running action returns.
TEST_F(StateMachineOrderTest, TransitionsAreMadeWhenTheMachinesOwnStepReturns)
{
    // The builders capture this by reference and run later, in the loop below, so it must live as
    // long as the table.
    const Op finish{Op::Finish, ""};
    const std::vector<Case> cases = {
        {"an action that sends and then finishes on entry finishes before its state is left",
         [&](World& w)
         {
             w.m->AddTransition("A", "go", "B");
             // Once "go" has chosen a transition, the remaining entries are skipped: a2 is never
             // entered and so has no exit either. The new state is still updated in the same
             // frame.
             w.Add(w.m, "A", "a1").onEnter = {{Op::Send, "go"}, finish};
             w.Add(w.m, "A", "a2");
             w.Add(w.m, "B", "b1");
         },
         1,
         {"a1 enter", "a1 send go", "a1 finish", "a1 exit", "b1 enter", "b1 update"},
         "B"},
        {"an action that finishes and then sends: its event wins over FINISHED",
         [&](World& w)
         {
             w.m->AddTransition("A", "go", "B");
             w.m->AddTransition("A", StateMachine::kFinishedEvent, "C");
             // a1 is the only action, so finishing it completes the state. FINISHED would be sent
             // only after the step returns, and by then "go" has already chosen B over C.
             w.Add(w.m, "A", "a1").onEnter = {finish, {Op::Send, "go"}};
             w.Add(w.m, "B", "b1");
         },
         1,
         {"a1 enter", "a1 finish", "a1 send go", "a1 exit", "b1 enter", "b1 update"},
         "B"},
        {"an event sent in the frame step leaves the later actions unstepped",
         [&](World& w)
         {
             w.m->AddTransition("A", "go", "B");
             // a2 gets its exit but no update. B is entered from an update here, not from an
             // entry, so b1 is first updated in the second frame.
             w.Add(w.m, "A", "a1").onUpdate = {{Op::Send, "go"}, {Op::Finish, "", 1}};
             w.Add(w.m, "A", "a2");
             w.Add(w.m, "B", "b1");
         },
         2,
         {"a1 enter", "a2 enter", "a1 update", "a1 send go", "a1 finish", "a1 exit", "a2 exit", "b1 enter",
          "b1 update"},
         "B"},
        {"the first event that selects a transition wins; later ones in that step are dropped",
         [&](World& w)
         {
             w.m->AddTransition("A", "go", "B");
             w.m->AddTransition("A", "other", "C");
             w.m->AddTransition("B", "other", "C");
             // "unhandled" matches no transition and so does not use up the choice. "other" would
             // lead to C from A and from B alike, so ending in B shows that it was neither
             // preferred nor kept for later.
             w.Add(w.m, "A", "a1").onEnter = {{Op::Send, "unhandled"}, {Op::Send, "go"}, {Op::Send, "other"}};
             w.Add(w.m, "B", "b1");
         },
         1,
         {"a1 enter", "a1 send unhandled", "a1 send go", "a1 send other", "a1 exit", "b1 enter", "b1 update"},
         "B"},
        {"FINISHED is sent once, after the step in which the last action finished",
         [&](World& w)
         {
             w.m->AddTransition("A", StateMachine::kFinishedEvent, "B");
             w.Add(w.m, "A", "a1").onEnter = {finish};
             // a1 finished on entry and is not updated again. a2 finishes in its second update, in
             // frame 2, where B is entered; the third frame gives b1 its update.
             w.Add(w.m, "A", "a2").onUpdate = {{Op::Finish, "", 2}};
             w.Add(w.m, "B", "b1");
         },
         3,
         {"a1 enter", "a1 finish", "a2 enter", "a2 update", "a2 update", "a2 finish", "a1 exit", "a2 exit",
          "b1 enter", "b1 update"},
         "B"},
        {"states whose entries finish every action move on FINISHED without a frame between",
         [&](World& w)
         {
             w.m->AddTransition("A", StateMachine::kFinishedEvent, "B");
             w.m->AddTransition("B", StateMachine::kFinishedEvent, "C");
             w.Add(w.m, "A", "a1").onEnter = {finish};
             w.Add(w.m, "A", "a2").onEnter = {finish};
             // b1's finish completes B during its entry, so A, B and C are all entered in one
             // frame, and only c1 is left to update.
             w.Add(w.m, "B", "b1").onEnter = {finish};
             w.Add(w.m, "C", "c1");
         },
         1,
         {"a1 enter", "a1 finish", "a2 enter", "a2 finish", "a1 exit", "a2 exit", "b1 enter", "b1 finish",
          "b1 exit", "c1 enter", "c1 update"},
         "C"},
        {"events sent while entering the next state chain on",
         [&](World& w)
         {
             w.m->AddTransition("A", "go", "B");
             w.m->AddTransition("B", "go", "C");
             w.Add(w.m, "A", "a1").onEnter = {{Op::Send, "go"}};
             // The "go" that led here has been used up, so this one is a new event and is looked
             // up in B's transitions.
             w.Add(w.m, "B", "b1").onEnter = {{Op::Send, "go"}};
             w.Add(w.m, "C", "c1");
         },
         1,
         {"a1 enter", "a1 send go", "a1 exit", "b1 enter", "b1 send go", "b1 exit", "c1 enter", "c1 update"},
         "C"},
        {"a state that re-enters itself from an entry starts its actions afresh",
         [&](World& w)
         {
             w.m->AddTransition("A", "again", "A");
             // The first entry sends "again", so a2 is not reached. On the second entry a1's
             // script is skipped, as that is call 2, and both actions are entered and updated.
             w.Add(w.m, "A", "a1").onEnter = {{Op::Send, "again", 1}, {Op::Finish, "", 1}};
             w.Add(w.m, "A", "a2");
         },
         1,
         {"a1 enter", "a1 send again", "a1 finish", "a1 exit", "a1 enter", "a2 enter", "a1 update",
          "a2 update"},
         "A"},
        {"SetState from an action waits for the action to return",
         [&](World& w)
         {
             // No transition is declared: SetState names its target directly, yet it is held back
             // like an event until a1 has logged its finish.
             w.Add(w.m, "A", "a1").onEnter = {{Op::GotoState, "C"}, finish};
             w.Add(w.m, "A", "a2");
             w.Add(w.m, "C", "c1");
         },
         1,
         {"a1 enter", "a1 goto C", "a1 finish", "a1 exit", "c1 enter", "c1 update"},
         "C"},
        {"a machine whose object an action destroys still makes its transition; it goes at the frame's end",
         [&](World& w)
         {
             w.m->AddTransition("A", "go", "B");
             // Destroy only marks the object, so the machine enters B and updates b1 in this
             // frame. The last logged call, the exit of b1, comes from the removal at the frame's
             // end.
             w.Add(w.m, "A", "a1").onEnter = {{Op::Send, "go"}, {Op::DestroyOwner, ""}};
             w.Add(w.m, "B", "b1");
         },
         1,
         {"a1 enter", "a1 send go", "a1 destroys its machine", "a1 exit", "b1 enter", "b1 update", "b1 exit"},
         ""},
        {"an event sent while the state is being left is ignored",
         [&](World& w)
         {
             w.m->AddTransition("A", "go", "B");
             w.m->AddTransition("B", "other", "C");
             Scripted& a1 = w.Add(w.m, "A", "a1");
             a1.onEnter = {{Op::Send, "go"}};
             // B has a transition for "other", so the machine would end in C if the event were
             // kept until B is active.
             a1.onExit = {{Op::Send, "other"}};
             w.Add(w.m, "B", "b1");
         },
         1,
         {"a1 enter", "a1 send go", "a1 exit", "a1 send other", "b1 enter", "b1 update"},
         "B"},
        {"a game event heard mid-step by a listener of the same state moves it when the step returns",
         [&](World& w)
         {
             w.m->AddTransition("A", "heard", "B");
             // The signal is raised inside a1's update, so a2 hears it and sends "heard" before a1
             // goes on to finish. Only after that does the machine leave A, and a2 gets no update.
             w.Add(w.m, "A", "a1").onUpdate = {{Op::RaiseSignal, "", 1}, {Op::Finish, "", 1}};
             w.Add(w.m, "A", "a2").sendOnSignal = "heard";
             w.Add(w.m, "B", "b1");
         },
         1,
         {"a1 enter", "a2 enter", "a1 update", "a1 raise", "a2 hears", "a1 finish", "a1 exit", "a2 exit",
          "b1 enter"},
         "B"},
        {"another machine that is not busy handles an event at once",
         [&](World& w)
         {
             w.n->AddTransition("A", "go", "B");
             // N moves from A to B before a1 logs its finish. N's own step comes later in the same
             // frame, so nb is updated there. M has no transition for FINISHED and stays in A.
             w.Add(w.m, "A", "a1").onUpdate = {{Op::SendToOther, "go", 1}, {Op::Finish, "", 1}};
             w.Add(w.n, "A", "na");
             w.Add(w.n, "B", "nb");
         },
         1,
         {"a1 enter", "na enter", "a1 update", "a1 sends go to the other", "na exit", "nb enter", "a1 finish",
          "nb update"},
         "A",
         "B"},
        {"a machine answering the sender from its entry moves the sender when the sender's step returns",
         [&](World& w)
         {
             w.m->AddTransition("A", "back", "B");
             w.n->AddTransition("A", "go", "B");
             w.Add(w.m, "A", "a1").onUpdate = {{Op::SendToOther, "go", 1}, {Op::Finish, "", 1}};
             w.Add(w.m, "A", "a2");
             w.Add(w.m, "B", "b1");
             w.Add(w.n, "A", "na");
             // This runs inside a1's update, two calls deep. M is still in its step, so "back"
             // only selects B there, and a1 finishes first.
             w.Add(w.n, "B", "nb").onEnter = {{Op::SendToOther, "back"}};
         },
         1,
         {"a1 enter", "a2 enter", "na enter", "a1 update", "a1 sends go to the other", "na exit", "nb enter",
          "nb sends back to the other", "a1 finish", "a1 exit", "a2 exit", "b1 enter", "nb update"},
         "B",
         "B"},
        {"a broadcast reaches the other machines first; the sender moves when its step returns",
         [&](World& w)
         {
             w.m->AddTransition("A", "go", "B");
             w.n->AddTransition("A", "go", "B");
             // N is idle and changes state within the broadcast. M comes first in creation order
             // but is busy, so its move waits until a1 returns.
             w.Add(w.m, "A", "a1").onUpdate = {{Op::Broadcast, "go", 1}, {Op::Finish, "", 1}};
             w.Add(w.m, "B", "b1");
             w.Add(w.n, "A", "na");
             w.Add(w.n, "B", "nb");
         },
         1,
         {"a1 enter", "na enter", "a1 update", "a1 broadcast go", "na exit", "nb enter", "a1 finish",
          "a1 exit", "b1 enter", "nb update"},
         "B",
         "B"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes the previous case's machines, which would otherwise be stepped along with the
        // new ones. The log is emptied after this, so that calls made during the removal are not
        // counted for the next case.
        ResetWorld();
        TakeCalls();
        World world;
        c.build(world);
        Step(c.frames);
        EXPECT_EQ(TakeCalls(), c.calls);
        const Ref<StateMachine>& m = world.mRef;
        // Goes through the handle because M may have been destroyed during the frames, which
        // leaves world.m dangling. No case destroys N.
        EXPECT_EQ(m ? m->GetActiveStateName() : std::string(), c.mEnds);
        EXPECT_EQ(world.n->GetActiveStateName(), c.nEnds);
    }
}

TEST_F(StateMachineOrderTest, AnActionFinishedOutsideTheMachinesStepFinishesItsStateAtOnce)
{
    World world;
    world.m->AddTransition("A", StateMachine::kFinishedEvent, "B");
    world.m->AddTransition("B", "back", "A");
    Scripted& a1 = world.Add(world.m, "A", "a1");
    // With a2 finished on entry, a1 is the only action that keeps the state from being complete.
    world.Add(world.m, "A", "a2").onEnter = {{Op::Finish, ""}};
    world.Add(world.m, "B", "b1");
    // Enters A and runs its first updates. Those calls are dropped so that the next check sees
    // only what Finish causes.
    Step();
    TakeCalls();

    a1.Finish();  // as a callback of a game system would, between the machine's frames
    EXPECT_EQ(world.m->GetActiveStateName(), "B");
    // There is no update of b1 here, because entering B took place inside Finish and no frame has
    // run since.
    EXPECT_EQ(TakeCalls(), (Calls{"a1 exit", "a2 exit", "b1 enter"}));

    // Finishing an action of a state already left changes nothing, and FINISHED went once.
    a1.Finish();
    Step();
    EXPECT_EQ(world.m->GetActiveStateName(), "B");
    EXPECT_EQ(TakeCalls(), (Calls{"b1 update"}));
}

TEST_F(StateMachineOrderTest, ASenderSeesItselfStillEnteredUntilItsEventChoseATransition)
{
    World world;
    world.m->AddTransition("A", "go", "B");
    Scripted& a1 = world.Add(world.m, "A", "a1");
    Step();

    // Each flag starts at the opposite of its expected value, so the test fails if the listener
    // below is not called.
    bool enteredBefore = false;
    bool enteredAfter = true;
    bool pendingAfter = false;
    // The listener refers to the locals above. Being declared after them, the subscription is
    // destroyed first.
    Subscription probe = GameSignal().Subscribe(
        [&]
        {
            enteredBefore = a1.IsEntered();
            // This runs inside a1's update, so the machine is busy: the call selects B but does
            // not yet leave A. From then on a1 reports that it is not entered, although its OnExit
            // has still to run.
            world.m->SendEvent("go");
            enteredAfter = a1.IsEntered();
            pendingAfter = world.m->HasPendingTransition();
        });
    // The first Step already made update call 1, so the raise is set for call 2, which the next
    // Step makes.
    a1.onUpdate = {{Op::RaiseSignal, "", 2}};
    Step();
    EXPECT_TRUE(enteredBefore);
    EXPECT_FALSE(enteredAfter);
    EXPECT_TRUE(pendingAfter);
    EXPECT_EQ(world.m->GetActiveStateName(), "B");
    EXPECT_FALSE(world.m->HasPendingTransition());
}
