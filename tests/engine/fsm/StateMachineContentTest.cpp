/*
 * Loads a state machine from a JSON scene and checks that its states, variables, targets and
 * transitions work, that faulty actions are reported without losing the rest, and that an
 * instantiated copy runs apart from its source. A last test covers the registry that turns the
 * type names in such scenes into action objects. Types must be registered before a scene is
 * loaded, and a machine needs one frame to enter its start state before events can move it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmActionRegistry.h"
#include "engine/fsm/StateMachine.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/engine/fsm/FsmProbe.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using fsmtest::FsmProbe;
using fsmtest::TakeCalls;
using Calls = std::vector<std::string>;

namespace
{
// Target refers to id 3, the Key, which is described after the Door, so the reference has to be
// resolved once both objects exist. Closed lists three actions, two of them faulty on purpose: one
// has an unregistered type, the other gives a string where finishOnEnter needs a boolean.
const char* kDoorScene = R"({"objects": [
  {"name": "Door", "components": [{"type": "StateMachine", "fields": {
    "fsmName": "DoorLogic",
    "startState": "Closed",
    "variables": [
      {"name": "Speed", "type": "Float", "floatValue": 2.5},
      {"name": "Target", "type": "GameObject", "gameObjectValue": 3}
    ],
    "globalTransitions": [{"eventName": "State_Menu", "toState": "Closed"}],
    "states": [
      {"name": "Closed",
       "transitions": [{"eventName": "open", "toState": "Open"}],
       "actions": [
         {"type": "FsmProbe", "fields": {"label": "closed", "amount": {"variable": "Speed"},
          "target": {"ownerOption": "SpecifyGameObject", "gameObject": {"variable": "Target"}}}},
         {"type": "NoSuchAction", "fields": {}},
         {"type": "FsmProbe", "fields": {"label": "typo", "finishOnEnter": "yes"}}
       ]},
      {"name": "Open", "actions": [{"type": "FsmProbe", "fields": {"label": "open", "finishOnEnter": true}}]}
    ]}}]},
  {"name": "Key", "id": 3}
]})";

class StateMachineContentTest : public contenttest::ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        fsmtest::RegisterFsmTestTypes();
        // The call log is shared by all probes in the process, so what an earlier test left in it
        // is dropped.
        TakeCalls();
        Write("scenes/Door.scene.json", kDoorScene);
    }
};
}  // namespace

TEST_F(StateMachineContentTest, AMachineDescribedInASceneFileRunsItsStatesAndBindsItsInputs)
{
    test::LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadScene("Door"));
    auto* machine = GameObject::Find("Door")->GetComponent<StateMachine>();
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->GetStates().size(), 2u);

    // The unknown action is left out; the badly typed field keeps the probe's default.
    const auto& closed = machine->GetStates()[0].actions;
    // Asserted because the lines below index both entries. With NoSuchAction dropped, the "typo"
    // probe moves from index 2 to index 1.
    ASSERT_EQ(closed.size(), 2u);
    auto* probe = dynamic_cast<FsmProbe*>(closed[0].get());
    ASSERT_NE(probe, nullptr);
    // Creating the action resets it once, before its fields are read; a later reset would wipe
    // values such as the label.
    EXPECT_EQ(probe->resets, 1);
    EXPECT_FALSE(dynamic_cast<FsmProbe*>(closed[1].get())->finishOnEnter);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "unknown state-machine action type 'NoSuchAction'"))
        << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "finishOnEnter")) << log.Describe();
    // Exactly two errors, one for the unknown type and one for the field, so neither fault sets
    // off further reports.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Describe();

    // The input holds no number of its own: it is bound to the variable Speed and gets 2.5 through
    // the machine.
    EXPECT_FLOAT_EQ(probe->amount.Get(machine), 2.5f);
    EXPECT_EQ(probe->GetOwnerDefaultTarget(probe->target), GameObject::Find("Key"));

    FrameDriver::RunFrame();
    EXPECT_EQ(machine->GetActiveStateName(), "Closed");
    // The event is sent outside the machine's own step, so the transition is complete when
    // SendEvent returns and needs no frame.
    machine->SendEvent("open");
    EXPECT_EQ(machine->GetActiveStateName(), "Open");
    // Open has no transition for this event; the global one applies whatever state is active.
    StateMachine::BroadcastEvent("State_Menu");
    EXPECT_EQ(machine->GetActiveStateName(), "Closed");
}

TEST_F(StateMachineContentTest, ACopiedMachineHasItsOwnActionsBoundToTheCopy)
{
    test::LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadScene("Door"));
    GameObject* original = GameObject::Find("Door");
    // Copied before the first frame, so both machines still have to enter Closed, which the single
    // frame below does for both.
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<StateMachine>();
    auto* source = original->GetComponent<StateMachine>();

    ASSERT_EQ(copied->GetStates().size(), 2u);
    ASSERT_EQ(copied->GetStates()[0].actions.size(), 2u);
    const FsmStateAction* copiedAction = copied->GetStates()[0].actions[0].get();
    EXPECT_NE(copiedAction, source->GetStates()[0].actions[0].get());
    // The action must point to the copied machine. If it still pointed to the source, its events
    // and variable reads would go to the wrong machine.
    EXPECT_EQ(copiedAction->Fsm(), copied);
    EXPECT_EQ(static_cast<const FsmProbe*>(copiedAction)->label, "closed");
    EXPECT_FLOAT_EQ(copied->GetVariable<float>("Speed"), 2.5f);

    FrameDriver::RunFrame();
    copied->SendEvent("open");
    EXPECT_EQ(copied->GetActiveStateName(), "Open");
    // Both machines handle "open" from Closed, so the source staying there shows that the event
    // reached the copy alone.
    EXPECT_EQ(source->GetActiveStateName(), "Closed");
}

TEST(FsmActionRegistry, RefusesANameTakenByAnotherTypeAndKnowsWhatItMade)
{
    fsmtest::RegisterFsmTestTypes();
    struct Other : FsmStateAction
    {
    };
    test::LogCapture log;
    // Registering the same type under the same name again is accepted and logs nothing, which lets
    // each fixture call RegisterFsmTestTypes.
    EXPECT_TRUE(FsmActionRegistry::Register<FsmProbe>("FsmProbe"));
    EXPECT_FALSE(FsmActionRegistry::Register<Other>("FsmProbe"));
    // The rule also holds the other way round: a type that has a name cannot take a second one.
    // Each of the two refusals logs one error.
    EXPECT_FALSE(FsmActionRegistry::Register<FsmProbe>("Probe2"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    std::unique_ptr<FsmStateAction> made = FsmActionRegistry::Create("FsmProbe");
    ASSERT_NE(dynamic_cast<FsmProbe*>(made.get()), nullptr);
    // Create resets the new action itself, so the caller gets it with its defaults set.
    EXPECT_EQ(static_cast<FsmProbe*>(made.get())->resets, 1);
    EXPECT_EQ(FsmActionRegistry::Create("Nothing"), nullptr);
}
