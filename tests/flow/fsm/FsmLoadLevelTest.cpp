/*
 * Checks which destination QZLoadLevel requests when its state is entered, and that the request
 * runs through GameLoadingScreen, whose load the fixture then plays out with RunLoad().
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "flow/GameLoadingScreen.h"
#include "flow/fsm/LevelActions.h"
#include "tests/flow/LoadingTestWorld.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"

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
    load->specificHolm = catalogue->b;
    // Both destinations are set on purpose, so the result shows which one takes precedence.
    load->returnToOverWorld = true;
    Step();
    EXPECT_TRUE(GameLoadingScreen::IsLoading());
    EXPECT_TRUE(GameLoadingScreen::IsLoadingIntoOverworld());
    RunLoad();
    EXPECT_EQ(events.back(), "Completely");
    // Searched for in the whole list because the overworld's own event is not the last:
    // "Completely" follows it.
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
    // The action has not finished while the load is under way, so the machine stays in its state.
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    RunLoad();
}
