/*
 * Exercises actions that watch or change one particular object, react to the pause menu, or wait
 * for a named sound event. Some report what they find on entering their state and others stay in
 * it until a signal arrives, so the tests step once to enter and then trigger the signal directly.
 * The active state tells which FSM event went out, and listener counts or a component lookup show
 * that leaving the state also ended the listening. Missing targets must be logged without leaving
 * the machine stuck.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/fsm/OnSoundGroupLoaded.h"
#include "audio/fsm/SoundActions.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/fsm/CommandActions.h"
#include "flow/fsm/ObjectListeners.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/activation/ActivatedBehaviour.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace holms;
using engine::StateMachine;
using flowtest::MakeTestMachine;
using flowtest::On;
using flowtest::Var;

namespace
{
// Adds nothing to ActivatedBehaviour; it gives the tests a component type of their own to attach
// and switch.
class TestActivated : public ActivatedBehaviour
{
};

class FsmObjectListenersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
    }
};
}  // namespace

TEST_F(FsmObjectListenersTest, OnActivatedObjectSendsTheCurrentStateThenEachChange)
{
    auto* target = engine::GameObject::Create("Door")->AddComponent<TestActivated>();
    // Set before any machine enters "Run", so the report on entry has a definite state to find.
    target->SetIsActivated(false);
    StateMachine* first = MakeTestMachine("First", false);
    auto* check = first->AddAction<OnActivatedObject>("Run");
    check->targetObject = On(target->GetGameObject());
    check->onDeactivated = engine::FsmEvent("no");
    // This one only handles the activation, so it keeps listening through the deactivated report.
    auto* machine = engine::GameObject::Create("Listening")->AddComponent<StateMachine>();
    // Built by hand with no transition for "no". The deactivated report on entry is sent but moves
    // nothing, which leaves the machine in "Run" for the later activation.
    machine->AddState("Run");
    machine->AddState("Yes");
    machine->startState = "Run";
    machine->AddTransition("Run", "yes", "Yes");
    auto* listener = machine->AddAction<OnActivatedObject>("Run");
    listener->targetObject = On(target->GetGameObject());
    listener->onActivated = engine::FsmEvent("yes");
    listener->onDeactivated = engine::FsmEvent("no");
    Step();
    EXPECT_EQ(first->GetActiveStateName(), "No");
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    target->SetIsActivated(true);
    // No Step() in between: SetIsActivated calls the listener directly, and the transition is
    // complete when it returns.
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
    EXPECT_EQ(target->OnActivated.Count(), 0u);  // the listener left with the state
}

TEST_F(FsmObjectListenersTest, ActivateTargetObjectSetsTheSignalAndWarnsWithoutAnActivationComponent)
{
    auto* target = engine::GameObject::Create("Door")->AddComponent<TestActivated>();
    target->SetIsActivated(false);
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    StateMachine* machine = MakeTestMachine();
    // Both actions share one state. The second has a target without an activation component, and
    // it must still finish, or the machine would never get to "Done".
    machine->AddAction<ActivateTargetObject>("Run")->activated =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(target->GetGameObject()));
    machine->AddAction<ActivateTargetObject>("Run")->activated =
        engine::FsmGameObject(engine::Ref<engine::GameObject>(plain));
    // Created before Step() because the warning is logged while the actions run.
    engine::test::LogCapture log;
    Step();
    EXPECT_TRUE(target->isActivated());
    // Matches only part of the message: the warning has to name the object, and its remaining
    // wording is left open.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "Plain")) << log.Describe();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FsmObjectListenersTest, OnInteractedWithObjectLogsWhatItCouldNotFindAndFinishes)
{
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    StateMachine* machine = MakeTestMachine();
    // An object without the component and no object at all are separate failures with separate
    // messages. Each gets its own machine, so one finishing cannot hide the other being stuck.
    machine->AddAction<OnInteractedWithObject>("Run")->interactable = On(plain);
    StateMachine* nothing = MakeTestMachine("Nothing");
    nothing->AddAction<OnInteractedWithObject>("Run")->interactable = On(nullptr);
    engine::test::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to find InteractiveObject on Plain"))
        << log.Describe();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Failed to find interactable for OnInteractedWithObject"));
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
    EXPECT_EQ(nothing->GetActiveStateName(), "Done");
}

TEST_F(FsmObjectListenersTest, GotoPreviousStateWhenUnpausedReturnsToTheStateBeforeOnUnpause)
{
    StateMachine* machine = MakeTestMachine("Pause", false);
    machine->AddState("Paused");
    machine->AddTransition("Run", "pause", "Paused");
    // Going back comes before the finish, so FINISHED never moves the machine elsewhere.
    machine->AddTransition("Paused", engine::StateMachine::kFinishedEvent, "Done");
    machine->AddAction<GotoPreviousStateWhenUnpaused>("Paused");
    Step();
    machine->SendEvent("pause");
    EXPECT_EQ(machine->GetActiveStateName(), "Paused");
    // The raise returns the machine to "Run" synchronously. The action names no target state; it
    // goes back to the one that was active before "Paused", and its listener is gone afterwards.
    PauseMenu::OnGameUnpaused.Raise();
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    EXPECT_EQ(PauseMenu::OnGameUnpaused.Count(), 0u);
}

TEST_F(FsmObjectListenersTest, OnSoundGroupLoadedHearsItsCustomEventWhileItsStateIsActive)
{
    // The custom event is created before the action starts to listen for it by name.
    engine::SoundBank::CreateCustomEvent("MusicLoaded");
    StateMachine* machine = MakeTestMachine("Music", false);
    machine->AddTransition("Yes", "again", "Run");
    auto* listener = machine->AddAction<OnSoundGroupLoaded>("Run");
    listener->soundGroupLoadedEventName = "MusicLoaded";
    listener->onSoundGroupLoadedEvent = engine::FsmEvent("yes");
    Step();
    // An event of another name comes first, to show that the receiver filters by name and does not
    // react to every firing.
    engine::SoundBank::FireCustomEvent("OtherEvent", nullptr);
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    engine::SoundBank::FireCustomEvent("MusicLoaded", nullptr);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
    // Left: the receiver is gone, so a second firing changes nothing.
    engine::SoundBank::FireCustomEvent("MusicLoaded", nullptr);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
    // A frame passes before the lookup, which leaves room for the component's removal to take
    // effect at the end of a frame.
    Step();
    EXPECT_EQ(machine->GetComponent<FsmCustomEventReceiver>(), nullptr);
}
