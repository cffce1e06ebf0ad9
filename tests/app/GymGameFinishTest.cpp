// The game's finish: a gym whose level data is the last level's, with a constellation, an end-of-level
// trigger and the finish-game achievement. Its director asks for the achievement at once (nothing: the
// game is not finished), ends the level a second later (the constellation takes over and the level is
// saved as finished) and asks again half a second after that, when the achievement is reported. Played
// by the game on its shipped script.

#include <gtest/gtest.h>

#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_GameFinish";

TEST(GymGameFinish, TheFinishAchievementIsReportedOnlyAfterTheLastLevelHasEnded)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run));
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "level loaded: Finale (Direct)"},
        {60, "level ended"},
        {60, "act LevelOuttro"},
        {60, "level finished: Finale"},
        {60, "constellation transition from Finale"},
        {90, "achievement unlocked: FinishGame"},  // the second request; the first, at the start, is not
        {119, "save written: highest level completed 9930, last level played 9930"},
    };
    EXPECT_EQ(
        run.EventsStartingWith({"level", "act LevelOuttro", "constellation", "achievement", "save written"}),
        expected);
}

}  // namespace
}  // namespace holms
