#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/StateMachine.h"
#include "flow/ActManager.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/support/LogCapture.h"

using holms::Act;

namespace
{
using FsmContentActsTest = FlowContentTest;
}  // namespace

TEST_F(FsmContentActsTest, TheShippedActsMachineDrivesItsLevelFromTheIntroToTheOutro)
{
    engine::ContentFolder::Scope content(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    engine::test::LogCapture log;
    std::vector<Act> acts;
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
    EXPECT_EQ(acts, (std::vector<Act>{Act::LevelIntro, Act::Act1, Act::Act2, Act::LevelOuttro}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << log.Describe();
}

TEST_F(FsmContentActsTest, ContentCheckNamesAnUnknownActionStateAndEventOfAGameMachine)
{
    WriteScene("Broken", R"({"objects": [{"name": "Flow", "components": [{"type": "StateMachine", "fields": {
          "startState": "Intro",
          "states": [{"name": "Intro", "transitions": [{"eventName": "go", "toState": "Act9"}],
                      "actions": [{"type": "SetActt", "fields": {}},
                                  {"type": "TestAct", "fields": {"actEqual": "go", "actDifferent": "nope"}}]}]}}]}]})");
    const engine::ContentCheckResult result = engine::CheckContent(folder);
    std::string all;
    for (const engine::ContentProblem& problem : result.problems)
        all += problem.message + "\n";
    EXPECT_NE(all.find("unknown state-machine action type 'SetActt'"), std::string::npos) << all;
    EXPECT_NE(all.find("leads to unknown state 'Act9'"), std::string::npos) << all;
    EXPECT_NE(all.find("action TestAct sends event 'nope', which no transition of the machine handles"),
              std::string::npos)
        << all;
}
