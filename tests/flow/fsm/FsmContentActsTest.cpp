/*
 * Runs game state machines that come from content and checks what they do, what they parse to and
 * what the content checker says about them. One test plays a shipped scene frame by frame while
 * recording act changes. Two write a small scene as JSON into the fixture's folder, then either
 * check that folder for problems or load the scene and read its actions back. The last builds its
 * machines in code. Where a scene is loaded, the log capture starts first, so complaints made
 * during loading count too.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/fsm/SoundActions.h"
#include "engine/content/Blueprint.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/StateMachine.h"
#include "flow/fsm/MapActions.h"
#include "flow/fsm/VisualActions.h"
#include "flow/levels/ActManager.h"
#include "input/CreatePlatformControllerGUI.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/support/LogCapture.h"

using holms::Act;

namespace
{
using FsmContentActsTest = FlowContentTest;
}  // namespace

// The frame counts add up to the level's timetable: one step enters the intro, 30 more at 60 per
// second cover its half second, and 61 cover the one-second act with a frame to spare. Changing a
// duration in the shipped scene means changing these counts.
TEST_F(FsmContentActsTest, TheShippedActsMachineDrivesItsLevelFromTheIntroToTheOutro)
{
    engine::ContentFolder::Scope content(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    engine::test::LogCapture log;
    std::vector<Act> acts;
    // Subscribing before the scene loads lets the list catch the very first act. The callback
    // writes into acts by reference, so acts is declared first and is destroyed after the
    // subscription.
    engine::Subscription listening =
        holms::ActManager::OnActChanged.Subscribe([&](Act act) { acts.push_back(act); });
    ASSERT_TRUE(engine::SceneLoader::LoadScene("ActsByStateMachine"));
    auto* machine = engine::GameObject::Find("LevelFlow")->GetComponent<engine::StateMachine>();
    ASSERT_NE(machine, nullptr);

    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Intro");
    Step(30);  // the half-second intro
    EXPECT_EQ(machine->GetActiveStateName(), "Act1");
    EXPECT_EQ(holms::ActManager::instance()->currentAct(), Act::Act1);
    Step(61);  // a second of the first act
    EXPECT_EQ(machine->GetActiveStateName(), "Outro");
    EXPECT_EQ(holms::ActManager::instance()->currentAct(), Act::LevelOuttro);
    // Act2 shows up here although neither sample above saw it: the machine passes through it
    // between Act1 and the outro, and the recorded list is what proves that it was not skipped.
    EXPECT_EQ(acts, (std::vector<Act>{Act::LevelIntro, Act::Act1, Act::Act2, Act::LevelOuttro}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Describe();
}

TEST_F(FsmContentActsTest, ContentCheckNamesAnUnknownActionStateAndEventOfAGameMachine)
{
    // Three mistakes are planted in one state: a transition to the missing Act9, the misspelt type
    // SetActt, and a TestAct that sends "nope". Its other event, "go", does have a transition, so
    // the two event fields contrast a handled name with an unhandled one.
    WriteScene("Broken", R"({"objects": [{"name": "Flow", "components": [{"type": "StateMachine", "fields": {
          "startState": "Intro",
          "states": [{"name": "Intro", "transitions": [{"eventName": "go", "toState": "Act9"}],
                      "actions": [{"type": "SetActt", "fields": {}},
                                  {"type": "TestAct", "fields": {"actEqual": "go", "actDifferent": "nope"}}]}]}}]}]})");
    const engine::ContentCheckResult result = engine::CheckContent(folder.Path());
    std::string all;
    // Joining the messages keeps the expectations independent of the order and number of problems,
    // and gives each failure the full list to print.
    for (const engine::ContentProblem& problem : result.problems)
        all += problem.message + "\n";
    EXPECT_NE(all.find("unknown state-machine action type 'SetActt'"), std::string::npos) << all;
    EXPECT_NE(all.find("leads to unknown state 'Act9'"), std::string::npos) << all;
    EXPECT_NE(all.find("action TestAct sends event 'nope', which no transition of the machine handles"),
              std::string::npos)
        << all;
}

TEST_F(FsmContentActsTest, TheMapLookAtAudioTutorialAndMaterialActionsReadTheirFieldsFromContent)
{
    // The machine starts in Idle and the test never steps, so the actions in Uses are examined as
    // parsed data. The "done" transition gives the audio action's finishedEvent a handler.
    WriteScene("NewActions", R"({"objects": [{"name": "Logic", "components": [{"type": "StateMachine",
        "fields": {"fsmName": "Logic", "startState": "Idle", "variables": [
            {"name": "Id", "type": "Enum", "enumType": "HolmID"}, {"name": "Number", "type": "Int"}],
        "states": [{"name": "Idle"}, {"name": "Uses", "transitions": [{"eventName": "done", "toState": "Idle"}], "actions": [
            {"type": "MapSelectHolm", "fields": {"holm": "HighestUnlocked", "offset": {"value": 1},
                "duration": 2.5, "discoveredSequenceTriggerDelay": 0.5, "waitForFinish": true}},
            {"type": "MapGetHolmID", "fields": {"holm": "LastPlayed", "assignVariable": {"variable": "Id"}}},
            {"type": "MapGetHolmNumber", "fields": {"holm": "LastDiscovered",
                "assignVariable": {"variable": "Number"}, "everyFrame": true}},
            {"type": "GetMapHolmTime", "fields": {"holm": "Selected", "everyFrame": false}},
            {"type": "ChangeLookAtTarget", "fields": {}},
            {"type": "QZFsmPlayAudioClipAction", "fields": {"volume": {"value": 0.5}, "is2D": {"value": true},
                "finishedEvent": "done"}},
            {"type": "ShowTutorialGUIAnimation", "fields": {"showTutorial": "MoveBoth", "hideOnExit": false}},
            {"type": "QZAction_SetMaterialColor", "fields": {"fadeLerpSpeed": 2, "namedColor": "_Tint",
                "endColor": {"value": [1, 0, 0, 1]}}}]}]}}]}]})");
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("NewActions"));
    // The actions at indexes 1, 3, 4 and 7 are not inspected below; a quiet log and the count of
    // eight are what cover them.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Describe();
    auto* machine = engine::GameObject::Find("Logic")->GetComponent<engine::StateMachine>();
    ASSERT_NE(machine, nullptr);
    const engine::FsmState* uses = machine->FindState("Uses");
    ASSERT_NE(uses, nullptr);
    // The size is asserted before indexing. The indexes below follow the order of the actions
    // array in the JSON, so inserting an action there shifts them.
    ASSERT_EQ(uses->actions.size(), 8u);
    auto* select = dynamic_cast<holms::MapSelectHolm*>(uses->actions[0].get());
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->holm, holms::MapSelectHolm::HolmType::HighestUnlocked);
    EXPECT_EQ(select->offset.value, 1);
    EXPECT_TRUE(select->waitForFinish);
    auto* number = dynamic_cast<holms::MapGetHolmNumber*>(uses->actions[2].get());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->assignVariable.variable, "Number");
    EXPECT_TRUE(number->everyFrame);
    auto* tutorial = dynamic_cast<holms::ShowTutorialGUIAnimation*>(uses->actions[6].get());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->showTutorial, holms::InteractiveTutorialGUI::TutorialToShow::MoveBoth);
    EXPECT_FALSE(tutorial->hideOnExit);
    auto* audio = dynamic_cast<holms::QZFsmPlayAudioClipAction*>(uses->actions[5].get());
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->finishedEvent.name, "done");
}

TEST_F(FsmContentActsTest, GetTutorialGUIAnimatorStoresTheHintTheTaggedCreatorMade)
{
    WriteResource("Hints/Pad.blueprint.json", R"({"root": {"name": "PadHint", "components": []}})");
    engine::GameObject* gui = engine::GameObject::Create("TutorialGUI");
    gui->SetTag("TutorialGUI");
    auto* creator = gui->AddComponent<holms::CreatePlatformControllerGUI>();
    // The first entry is an empty reference, so the hint can come from no blueprint but the second
    // one.
    creator->blueprints = {
        engine::Ref<engine::Blueprint>(),
        engine::Ref<engine::Blueprint>(engine::Resources::Load<engine::Blueprint>("Hints/Pad"))};
    ASSERT_TRUE(creator->blueprints[1]);
    // The hint is made before the machines run, so it already exists when the action looks for it
    // during Step.
    creator->ShowPlatform(holms::ControllerUIType::GamePad);
    ASSERT_NE(creator->GetCreated(), nullptr);

    auto* machine = engine::GameObject::Create("Logic")->AddComponent<engine::StateMachine>();
    machine->AddState("Run");
    machine->AddVariable("Hint", engine::FsmVariableType::GameObject);
    // The binding goes by name, so "Hint" has to match the variable added above; the last
    // expectation reads the result back through that same variable.
    machine->AddAction<holms::GetTutorialGUIAnimator>("Run")->tutorialGUIAnimator =
        engine::FsmGameObject::Bound("Hint");
    auto* unbound = engine::GameObject::Create("Other")->AddComponent<engine::StateMachine>();
    unbound->AddState("Run");
    unbound->AddAction<holms::GetTutorialGUIAnimator>("Run");  // a variable of none: nothing stored
    Step();
    EXPECT_EQ(machine->GetVariable<engine::Ref<engine::GameObject>>("Hint").Get(), creator->GetCreated());
}
