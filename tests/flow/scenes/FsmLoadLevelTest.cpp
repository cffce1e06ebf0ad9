/*
 * Runs the two level actions inside small state machines against the loading test world. An action
 * sits in the state "Run", and a machine that reaches "Done" shows that its action has finished.
 * The load tests step one frame to enter the state and raise the request, then let the load run
 * out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/fsm/LevelActions.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/flow/scenes/LoadingTestWorld.h"

using namespace holms;
using engine::StateMachine;

namespace
{
class FsmLoadLevelTest : public LoadingTestWorld
{
};
}  // namespace

TEST_F(FsmLoadLevelTest, ReturningToTheOverworldWinsOverAChosenLevel)
{
    StateMachine* machine = flowtest::MakeTestMachine("Loader");
    auto* load = machine->AddAction<QZLoadLevel>("Run");
    // Both choices are set at once, so the events tell which one won.
    load->specificHolm = catalogue->b;
    load->returnToOverWorld = true;
    Step();
    EXPECT_TRUE(GameLoadingScreen::IsLoading());
    EXPECT_TRUE(GameLoadingScreen::IsLoadingIntoOverworld());
    RunLoad();
    // The last event shows a load that ran to its end, and the search below finds the overworld as
    // the group it loaded.
    EXPECT_EQ(events.back(), "Completely");
    EXPECT_NE(std::find(events.begin(), events.end(), "Finished Overworld"), events.end());
}

TEST_F(FsmLoadLevelTest, AChosenLevelIsLoadedWhenNotReturningToTheOverworld)
{
    StateMachine* machine = flowtest::MakeTestMachine("Loader");
    machine->AddAction<QZLoadLevel>("Run")->specificHolm = catalogue->b;
    Step();
    ASSERT_TRUE(GameLoadingScreen::IsLoading());
    EXPECT_FALSE(GameLoadingScreen::IsLoadingIntoOverworld());
    EXPECT_EQ(GameLoadingScreen::lastHolmRequested(), catalogue->b);
    // The machine stays in "Run" while the load it asked for is under way.
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    RunLoad();
}

TEST_F(FsmLoadLevelTest, CompletedLevelMarksTheOpenLevelFinishedAndFinishes)
{
    StateMachine* early = flowtest::MakeTestMachine("Early");
    early->AddAction<QZCompletedLevel>("Run");
    // With no level open the action still finishes, so a machine using it does not get stuck.
    Step(2);
    EXPECT_EQ(early->GetActiveStateName(), "Done") << "with no level open it marks nothing";
    EXPECT_FALSE(catalogue->b->IsComplete());

    GameLoadingScreen::LoadIntoHolm(catalogue->b);
    RunLoad();
    // Loading a level does not complete it, so the later change can come only from the action.
    EXPECT_FALSE(catalogue->b->IsComplete());
    StateMachine* machine = flowtest::MakeTestMachine("Finisher");
    machine->AddAction<QZCompletedLevel>("Run");
    Step();
    EXPECT_TRUE(catalogue->b->IsComplete());
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "it only marks the level; loading is another action's";
    // The machine moves on in the frame after the action has done its work.
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}
