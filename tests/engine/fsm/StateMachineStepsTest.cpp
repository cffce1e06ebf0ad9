/*
 * Checks that late and fixed steps take part in a state's life, and that faults in a machine's
 * description are reported. The first test builds its machine in code; the other two write scene
 * files, one of which is checked without being loaded and the other loaded. StepCounter serves all
 * three: it counts its steps, and it is registered by name so that the scenes can use it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmActionRegistry.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/StateMachine.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/engine/fsm/FsmProbe.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace
{
/// Counts its steps of every kind and finishes after a number of late steps.
class StepCounter : public FsmStateAction
{
public:
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override
    {
        // Finishes in the late step and nowhere else, so the state can complete only if late steps
        // are run and count towards FINISHED.
        if (++lates >= finishAfterLates)
            Finish();
    }
    void OnFixedUpdate() override { ++fixeds; }
    // Late and fixed steps have to be asked for; an action opts in by overriding these two.
    bool UsesLateUpdate() const override { return true; }
    bool UsesFixedUpdate() const override { return true; }

    template <class V>
    void Fields(V& v)
    {
        // The name by which content sets the field. finishAfterLates is not listed here, so
        // actions read from a scene keep its default of 2.
        v("onDone", onDone);
    }

    FsmEvent onDone;
    int finishAfterLates = 2;
    int updates = 0;
    int lates = 0;
    int fixeds = 0;
};

class StateMachineStepsTest : public contenttest::ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        fsmtest::RegisterFsmTestTypes();
        FsmActionRegistry::Register<StepCounter>("StepCounter");
    }
};
}  // namespace

TEST_F(StateMachineStepsTest, LateAndFixedStepsRunWhileTheActionIsUnfinishedAndCountTowardsFinished)
{
    auto* object = GameObject::Create("Machine");
    auto* machine = object->AddComponent<StateMachine>();
    machine->AddState("Run");
    machine->AddState("Done");
    machine->startState = "Run";
    machine->AddTransition("Run", StateMachine::kFinishedEvent, "Done");
    StepCounter* counter = machine->AddAction<StepCounter>("Run");

    // Frame 1 makes update 1 and late step 1. Frame 2 makes the second of each, which finishes the
    // action and leads to Done. Two more frames show that the counts no longer grow.
    for (int i = 0; i < 4; ++i)
        FrameDriver::RunFrame();

    EXPECT_EQ(machine->GetActiveStateName(), "Done");
    EXPECT_EQ(counter->lates, 2);
    EXPECT_EQ(counter->updates, 2);
    // Only a lower bound, because the number of fixed steps depends on how much time the frames
    // cover and not on how many there are.
    EXPECT_GE(counter->fixeds, 1);
}

TEST_F(StateMachineStepsTest, ContentCheckNamesUnknownActionTypesStatesAndEvents)
{
    // Holds three faults: a transition to a state that does not exist, an event nobody handles,
    // and an unregistered action type. The event "go" is there as the valid counterpart to
    // "typoEvent".
    Write("scenes/Broken.scene.json", R"({"objects": [
  {"name": "Logic", "components": [{"type": "StateMachine", "fields": {
    "startState": "Begin",
    "states": [
      {"name": "Begin", "transitions": [{"eventName": "go", "toState": "Nowhere"}],
       "actions": [{"type": "StepCounter", "fields": {"onDone": "go"}},
                   {"type": "StepCounter", "fields": {"onDone": "typoEvent"}},
                   {"type": "NotAnAction", "fields": {}}]}
    ]}}]}
]})");
    test::LogCapture log;
    const ContentCheckResult result = CheckContent(folder.Path());
    std::string all;
    for (const ContentProblem& problem : result.problems)
        all += problem.message + "\n";
    EXPECT_NE(all.find("unknown state-machine action type 'NotAnAction'"), std::string::npos) << all;
    EXPECT_NE(all.find("leads to unknown state 'Nowhere'"), std::string::npos) << all;
    EXPECT_NE(all.find("sends event 'typoEvent', which no transition of the machine handles"),
              std::string::npos)
        << all;
    // An event counts as handled when a transition names it, even though this one leads to the
    // unknown state Nowhere.
    EXPECT_EQ(all.find("sends event 'go'"), std::string::npos) << all;
}

TEST_F(StateMachineStepsTest, AMachineReadFromContentReportsItsGraphOnceAndAnEventFieldReadsAsAName)
{
    // Two faults again: the start state is not among the states, and onDone is a number where an
    // event name is expected.
    Write("scenes/Once.scene.json", R"({"objects": [
  {"name": "Logic", "components": [{"type": "StateMachine", "fields": {
    "startState": "Missing",
    "states": [{"name": "A", "actions": [{"type": "StepCounter", "fields": {"onDone": 3}}]}]}}]}
]})");
    test::LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadScene("Once"));
    // Counted one by one, because ContainsPart would also be satisfied if the same fault were
    // reported twice.
    int reports = 0;
    for (const std::string& text : log.Texts(LogLevel::Error))
        reports += text.find("the start state 'Missing' does not exist") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "onDone")) << log.Describe();
}
