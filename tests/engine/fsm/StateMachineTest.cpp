/*
 * Pins down the order in which a state machine enters, steps and leaves the actions of its states,
 * and how events, broadcasts, destruction and bad set-up affect it. The fixture builds a machine
 * with three bare states, hangs labelled probe actions on them and advances the engine with Step.
 * Probes add lines such as "a1 enter" to one shared record; TakeCalls hands that record over and
 * empties it, so a comparison covers just what happened since the previous call. A machine starts
 * in the first Step after it is built, so tests that need an active state step once before they
 * send events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineGUI.h"
#include "engine/input/Cursor.h"
#include "tests/engine/fsm/FsmProbe.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using fsmtest::FsmProbe;
using fsmtest::TakeCalls;
using Calls = std::vector<std::string>;

namespace
{
class StateMachineTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The record outlives a test, so calls that an earlier test left untaken, as the
        // self-destruct test does, would otherwise turn up in the first comparison of the next
        // one.
        TakeCalls();
    }

    /// A machine with states A, B and C (start A), each without actions.
    static StateMachine* MakeMachine(Scene scene = Scene())
    {
        // A scene that is not valid selects the overload without one; the broadcast test passes
        // real scenes to spread its machines over them.
        GameObject* object =
            scene.IsValid() ? GameObject::Create("Machine", scene) : GameObject::Create("Machine");
        auto* machine = object->AddComponent<StateMachine>();
        machine->startState = "A";
        // States keep this order, so a test may rely on GetStates()[0] being A.
        for (const char* name : {"A", "B", "C"})
            machine->AddState(name);
        return machine;
    }

    static FsmProbe* AddProbe(StateMachine* machine, std::string_view state, std::string label)
    {
        // The machine owns the action. The pointer is returned so a test can configure the probe
        // in the same statement, and it must not be used once the machine is destroyed.
        FsmProbe* probe = machine->AddAction<FsmProbe>(state);
        probe->label = std::move(label);
        return probe;
    }
};
}  // namespace

// The two probes finish at different moments: a1 during its entry, a2 at its second step. The
// first Step already contains one of a2's two steps, which leaves exactly one for the frames that
// follow.
TEST_F(StateMachineTest, EntersItsStartStateWhenItStartsAndStepsUnfinishedActionsEachFrame)
{
    StateMachine* machine = MakeMachine();
    AddProbe(machine, "A", "a1")->finishOnEnter = true;
    AddProbe(machine, "A", "a2")->finishAfterUpdates = 2;
    EXPECT_EQ(machine->GetActiveState(), nullptr);

    Step();  // start, then the first frame's step
    EXPECT_EQ(machine->GetActiveStateName(), "A");
    EXPECT_EQ(TakeCalls(), (Calls{"a1 enter", "a2 enter", "a2 update"}));

    Step(3);
    // a1 finished on entry and is never stepped; a2 finished after its second step.
    EXPECT_EQ(TakeCalls(), (Calls{"a2 update"}));
}

// The event does not cut into a1's OnEnter: the transition waits until that call returns, then a1
// is left and B is entered. All this happens while the machine starts, before the frame's step, so
// b1 is also stepped in the same frame.
TEST_F(StateMachineTest, AnEventSentDuringEntryTransitionsWhenTheSenderReturnsAndSkipsTheRestOfTheOldState)
{
    StateMachine* machine = MakeMachine();
    machine->AddTransition("A", "go", "B");
    AddProbe(machine, "A", "a1")->sendOnEnter = "go";
    AddProbe(machine, "A", "a2");
    AddProbe(machine, "B", "b1");

    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "B");
    ASSERT_NE(machine->GetPreviousActiveState(), nullptr);
    EXPECT_EQ(machine->GetPreviousActiveState()->name, "A");
    // a2 was never entered, so it is owed no exit either.
    EXPECT_EQ(TakeCalls(), (Calls{"a1 enter", "a1 exit", "b1 enter", "b1 update"}));
}

// Unlike an event sent on entry, this one arrives when both actions of A have been entered, so a2
// is owed an exit although its step is skipped. B is entered too late for this frame's step, and
// b1 gets its first update in the next one.
TEST_F(StateMachineTest, AnEventSentDuringTheFrameStepTransitionsBeforeLaterActionsAreStepped)
{
    StateMachine* machine = MakeMachine();
    machine->AddTransition("A", "go", "B");
    AddProbe(machine, "A", "a1");
    AddProbe(machine, "A", "a2");
    AddProbe(machine, "B", "b1");
    Step();
    TakeCalls();

    machine->GetStates()[0].actions[0]->Fsm();  // bound to its machine
    // Set after the first frame, so that a1's first update sends nothing. The machine stores its
    // actions by base type, hence the cast back to the probe.
    static_cast<FsmProbe*>(machine->GetStates()[0].actions[0].get())->sendOnUpdate = "go";
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"a1 update", "a1 exit", "a2 exit", "b1 enter"}));
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"b1 update"}));
}

// The finished event waits for the slowest action: a1 is done on entry, but A is left only after
// a2's first update. Actions that have finished still get their exit when the state is left.
TEST_F(StateMachineTest, SendsFinishedOnceWhenEveryActionOfTheStateHasFinished)
{
    StateMachine* machine = MakeMachine();
    machine->AddTransition("A", StateMachine::kFinishedEvent, "B");
    AddProbe(machine, "A", "a1")->finishOnEnter = true;
    AddProbe(machine, "A", "a2")->finishAfterUpdates = 1;
    // B has no actions: it is finished on entry and moves on to C at once.
    machine->AddTransition("B", StateMachine::kFinishedEvent, "C");

    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "C");
    EXPECT_EQ(TakeCalls(), (Calls{"a1 enter", "a2 enter", "a2 update", "a1 exit", "a2 exit"}));
}

// Traces one machine through A, B, C and back to A. The same event "toB" leads to B from A and to
// C from B, because a state's own transition is looked at before the global ones.
TEST_F(StateMachineTest, IgnoresUnhandledAndEmptyEventsAndFallsBackOnGlobalTransitions)
{
    StateMachine* machine = MakeMachine();
    machine->AddTransition("A", "toB", "B");
    machine->AddGlobalTransition("reset", "A");
    machine->AddGlobalTransition("toB", "C");  // the state's own transition wins
    Step();

    machine->SendEvent("nobody listens");
    machine->SendEvent("");
    EXPECT_EQ(machine->GetActiveStateName(), "A");
    machine->SendEvent("toB");
    EXPECT_EQ(machine->GetActiveStateName(), "B");
    machine->SendEvent("toB");  // B has no such transition: the global one applies
    EXPECT_EQ(machine->GetActiveStateName(), "C");
    machine->SendEvent("reset");
    EXPECT_EQ(machine->GetActiveStateName(), "A");
}

// Events that reach a disabled machine are dropped, not kept for later: after it is enabled again,
// a1 is simply stepped on, without an exit and without a second entry.
TEST_F(StateMachineTest, ADisabledMachineIsNotSteppedAndIgnoresEventsThenCarriesOn)
{
    StateMachine* machine = MakeMachine();
    machine->AddTransition("A", "go", "B");
    AddProbe(machine, "A", "a1");
    Step();
    TakeCalls();

    machine->SetEnabled(false);
    Step();
    machine->SendEvent("go");
    StateMachine::BroadcastEvent("go");
    EXPECT_EQ(machine->GetActiveStateName(), "A");
    EXPECT_TRUE(TakeCalls().empty());

    machine->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"a1 update"}));
}

// Before the start, events are queued instead of dropped. Both are worked off during the start, A
// to B to C, so C is active by the time of the frame's step and a1 is never updated.
TEST_F(StateMachineTest, EventsBeforeTheStartAreHandledInOrderRightAfterTheStartStateIsEntered)
{
    StateMachine* machine = MakeMachine();
    machine->AddTransition("A", "first", "B");
    machine->AddTransition("B", "second", "C");
    AddProbe(machine, "A", "a1");
    machine->SendEvent("first");
    machine->SendEvent("second");
    EXPECT_FALSE(machine->HasStarted());

    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "C");
    EXPECT_EQ(TakeCalls(), (Calls{"a1 enter", "a1 exit"}));
}

// A and B would send each other "go" without end, so the machine gives up after
// kMaxTransitionDepth entries. With N for that limit, the calls add up to 1 entry, 2 * (N - 1) for
// the further transitions and 1 update, which is 2 * N.
TEST_F(StateMachineTest, ALoopOfStatesSendingEventsOnEntryStopsWithAnError)
{
    StateMachine* machine = MakeMachine();
    machine->AddTransition("A", "go", "B");
    machine->AddTransition("B", "go", "A");
    AddProbe(machine, "A", "a")->sendOnEnter = "go";
    AddProbe(machine, "B", "b")->sendOnEnter = "go";

    // Has to exist before the step, since the error is logged while the machine starts.
    test::LogCapture log;
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "transitions in a row")) << log.Describe();
    // The first entry, then an exit and an entry for each further transition, then the frame's step.
    EXPECT_EQ(TakeCalls().size(), static_cast<size_t>(2 * StateMachine::kMaxTransitionDepth));

    // Next frame it is still usable.
    machine->AddTransition(machine->GetActiveStateName(), "out", "C");
    // The cut-off leaves the machine in whichever state it had reached, so the way out was added
    // to the active state by name and the test does not depend on the limit being odd or even.
    machine->SendEvent("out");
    EXPECT_EQ(machine->GetActiveStateName(), "C");
}

TEST_F(StateMachineTest, GoesBackToThePreviousState)
{
    StateMachine* machine = MakeMachine();
    machine->AddTransition("A", "go", "C");
    AddProbe(machine, "A", "a1");
    Step();
    // The start state has no predecessor, so there is nothing to go back to and the machine stays
    // where it is.
    EXPECT_FALSE(machine->GotoPreviousState());

    machine->SendEvent("go");
    TakeCalls();
    // Going back is a transition like any other: A becomes active, C becomes the previous state,
    // and a second call would lead to C again. C has no actions, so a1's entry is the only call
    // recorded.
    EXPECT_TRUE(machine->GotoPreviousState());
    EXPECT_EQ(machine->GetActiveStateName(), "A");
    EXPECT_EQ(machine->GetPreviousActiveState()->name, "C");
    EXPECT_EQ(TakeCalls(), (Calls{"a1 enter"}));
}

TEST_F(StateMachineTest, ABroadcastReachesTheActiveMachinesOfEveryLoadedScene)
{
    const Scene level = SceneManager::CreateScene("Level");
    const Scene map = SceneManager::CreateScene("Map");
    StateMachine* first = MakeMachine(level);
    StateMachine* second = MakeMachine(map);
    StateMachine* switchedOff = MakeMachine(map);
    for (StateMachine* machine : {first, second, switchedOff})
        machine->AddTransition("A", "State_Holm", "B");
    // All three machines must have entered A before one is switched off; a machine that never
    // started would have no active state to compare at the end.
    Step();
    switchedOff->GetGameObject()->SetActive(false);

    StateMachine::BroadcastEvent("State_Holm");
    EXPECT_EQ(first->GetActiveStateName(), "B");
    EXPECT_EQ(second->GetActiveStateName(), "B");
    EXPECT_EQ(switchedOff->GetActiveStateName(), "A");
}

// The broadcast changes the set of machines while it is still being delivered. Only the first
// machine is checked afterwards, because the second one's pointer is dangling by then.
TEST_F(StateMachineTest, ABroadcastSurvivesAMachineDestroyingAnotherOnTheWay)
{
    StateMachine* first = MakeMachine();
    StateMachine* second = MakeMachine();
    first->AddTransition("A", "go", "B");
    second->AddTransition("A", "go", "B");

    // An action that takes the second machine's object away as the first machine enters B.
    class Destroyer : public FsmStateAction
    {
    public:
        void OnEnter() override { Object::DestroyImmediate(victim.Get()); }
        // A Ref reads as none once its object is destroyed, so the action keeps no dangling
        // pointer to its victim.
        Ref<GameObject> victim;
    };
    first->AddAction<Destroyer>("B")->victim = second->GetGameObject();
    Step();

    StateMachine::BroadcastEvent("go");
    EXPECT_EQ(first->GetActiveStateName(), "B");
}

// The machine is deleted while one of its own calls is still running, so nothing of it may be
// touched when OnEnter returns. The two rounds cover the two ways into a state: the start, and an
// event.
TEST_F(StateMachineTest, AnActionMayDestroyItsMachineAtOnce)
{
    class SelfDestruct : public FsmStateAction
    {
    public:
        void OnEnter() override { Object::DestroyImmediate(Owner()); }
    };
    for (const char* when : {"entering its start state", "entering a state on an event"})
    {
        SCOPED_TRACE(when);
        StateMachine* machine = MakeMachine();
        machine->AddTransition("A", "go", "B");
        AddProbe(machine, "A", "a1");
        machine->AddAction<SelfDestruct>(std::string(when) == "entering its start state" ? "A" : "B");
        // Comes after the self-destruct action in the first round, so there is still an action
        // waiting to be entered when the machine disappears.
        AddProbe(machine, "A", "a2");
        const Ref<StateMachine> handle = machine;
        Step();
        // In the first round the machine is gone after one step and the raw pointer must not be
        // used; in the second it is alive and needs the event to reach B.
        if (handle)
            machine->SendEvent("go");
        Step();
        EXPECT_FALSE(handle);
        ResetWorld();
    }
}

TEST_F(StateMachineTest, DestroyingTheMachineExitsTheActiveState)
{
    StateMachine* machine = MakeMachine();
    AddProbe(machine, "A", "a1");
    Step();
    TakeCalls();

    // Destroy takes effect later than DestroyImmediate: the object still gets this frame's update,
    // and the exit follows when it is removed.
    Object::Destroy(machine->GetGameObject());
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"a1 update", "a1 exit"}));
}

TEST_F(StateMachineTest, ActionsKnowTheirMachineAndOwnerAndResolveOwnerOrObjectInputs)
{
    StateMachine* machine = MakeMachine();
    FsmProbe* probe = AddProbe(machine, "A", "a1");
    GameObject* other = GameObject::Create("Other");
    machine->AddVariable("chosen", FsmVariableType::GameObject).gameObjectValue = other;

    // AddAction resets a new action once and binds it to its machine, so both hold before the
    // machine has started.
    EXPECT_EQ(probe->resets, 1);
    EXPECT_EQ(probe->Fsm(), machine);
    EXPECT_EQ(probe->Owner(), machine->GetGameObject());
    EXPECT_EQ(probe->GetOwnerDefaultTarget(probe->target), machine->GetGameObject());

    // With this option the owner is no longer a fallback: an empty input gives null until it is
    // bound to a variable that holds an object.
    probe->target.ownerOption = OwnerDefaultOption::SpecifyGameObject;
    EXPECT_EQ(probe->GetOwnerDefaultTarget(probe->target), nullptr);
    probe->target.gameObject = FsmGameObject::Bound("chosen");
    EXPECT_EQ(probe->GetOwnerDefaultTarget(probe->target), other);
}

TEST_F(StateMachineTest, VariablesAreReadAndWrittenByNameAndKind)
{
    StateMachine* machine = MakeMachine();
    machine->AddVariable("SpeedMultiplier", FsmVariableType::Float).floatValue = 2.5f;
    // Enum variables keep their value as an integer, which is why the test fills intValue and
    // later reads the variable as an enum type.
    machine->AddVariable("Mode", FsmVariableType::Enum).intValue = 3;
    FsmProbe* probe = AddProbe(machine, "A", "a1");

    EXPECT_FLOAT_EQ(machine->GetVariable<float>("SpeedMultiplier"), 2.5f);
    EXPECT_TRUE(machine->SetVariable("Mode", OwnerDefaultOption::SpecifyGameObject));
    EXPECT_EQ(machine->GetVariable<OwnerDefaultOption>("Mode"), OwnerDefaultOption::SpecifyGameObject);

    // A literal input, and one bound to a variable: writes go to the variable.
    EXPECT_FLOAT_EQ(probe->amount.Get(machine), 1.0f);
    probe->amount = FsmFloat::Bound("SpeedMultiplier");
    EXPECT_FLOAT_EQ(probe->amount.Get(machine), 2.5f);
    probe->amount.Set(machine, 4.0f);
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("SpeedMultiplier"), 4.0f);

    test::LogCapture log;
    // A write of the wrong kind is refused and leaves 4.0 in place, as the check further down
    // confirms.
    EXPECT_FALSE(machine->SetVariable("SpeedMultiplier", std::string("fast")));
    EXPECT_EQ(machine->GetVariable<int32_t>("Missing"), 0);
    // An input bound to a variable that does not exist falls back on its literal value, here 7. It
    // is read twice on purpose: the expected list holds its warning once.
    probe->amount = FsmFloat::Bound("Missing");
    probe->amount.value = 7.0f;
    EXPECT_FLOAT_EQ(probe->amount.Get(machine), 7.0f);
    EXPECT_FLOAT_EQ(probe->amount.Get(machine), 7.0f);
    EXPECT_FLOAT_EQ(machine->GetVariable<float>("SpeedMultiplier"), 4.0f);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (Calls{"State-machine variable 'SpeedMultiplier' holds Float, not String",
                     "State machine 'FSM' has no variable 'Missing'",
                     "State-machine variable 'Missing' does not exist"}));
}

TEST_F(StateMachineTest, ReportsSetUpProblemsWhenItWakes)
{
    test::LogCapture log;
    GameObject* object = GameObject::Create("Broken");
    // Keeps the machine asleep while it is set up, so that the checks run on the complete set-up
    // when the object is switched on.
    object->SetActive(false);
    auto* machine = object->AddComponent<StateMachine>();
    machine->fsmName = "Door";
    machine->startState = "Closed";
    machine->AddState("Open");
    machine->AddTransition("Open", "shut", "Shut");
    AddProbe(machine, "Open", "p")->problem = "needs a door";

    object->SetActive(true);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (Calls{"State machine 'Door': the start state 'Closed' does not exist",
                     "State machine 'Door': state 'Open': event 'shut' leads to unknown state 'Shut'",
                     "State machine 'Door': state 'Open': needs a door"}));
    // A machine whose start state is unknown enters nothing, and stepping it does no harm.
    Step();
    EXPECT_EQ(machine->GetActiveState(), nullptr);
}

// Each round first puts the cursor in the state opposite to the one the component should produce.
// In the last round the hide flag is still set, yet the cursor stays visible because the component
// no longer controls it.
TEST(StateMachineGUI, ControlsTheCursorOnlyWhileItsSwitchIsSet)
{
    Engine::Reset();
    auto* gui = GameObject::Create("GUI")->AddComponent<StateMachineGUI>();
    Cursor::SetVisible(false);
    FrameDriver::RunFrame();
    EXPECT_TRUE(Cursor::IsVisible());

    StateMachineGUI::SetHideCursor(true);
    FrameDriver::RunFrame();
    EXPECT_FALSE(Cursor::IsVisible());

    gui->controlMouseCursor = false;
    Cursor::SetVisible(true);
    FrameDriver::RunFrame();
    EXPECT_TRUE(Cursor::IsVisible());

    // The hide flag is static, so it would carry over into later tests if a reset did not clear
    // it.
    Engine::Reset();
    EXPECT_FALSE(StateMachineGUI::GetHideCursor());
}
