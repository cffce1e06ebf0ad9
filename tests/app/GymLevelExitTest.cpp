// A level's end by its state machine: a gym with its own level data and a constellation, whose director
// hands the level to the constellation a second after it starts. Played by the game on its shipped
// script, verbose.

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_LevelExit";

TEST(GymLevelExit, TheTriggerWaitsItsDelayAndHandsTheFinishedLevelToTheConstellation)
{
    const test::GymRun run = test::PlayGym(kGym, {}, app::Verbosity::Verbose);
    ASSERT_TRUE(test::PlayedCleanly(run));
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "level loaded: Exit (Direct)"},
        {61, "level finished: Exit"},  // after the trigger's second, through the task runner
        {61, "constellation transition from Exit"},
        {61, "game state State_Constellation"},
        {119, "save written: highest level completed 2010, last level played 2010"},
    };
    EXPECT_EQ(
        run.EventsStartingWith({"level", "constellation", "game state State_Constellation", "save written"}),
        expected)
        << "the state machine's trigger is not the end-of-level animation: no \"level ended\"";
    EXPECT_EQ(std::count(run.messages.begin(), run.messages.end(), "QZTriggerConstellationCutscene"), 1);
}

}  // namespace
}  // namespace holms
