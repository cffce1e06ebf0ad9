// The gated stretch's gym: a walker on a path with a gated stretch (its gate at the start holds the clock
// going forwards, the one at its end going back) and a keeper state machine that switches the stretch
// off after four seconds and on again six seconds later, once the walker is through. Played by the game
// on its shipped script: the stick forward, then back.

#include <gtest/gtest.h>

#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_GatedVolume";

TEST(GymGatedVolume, TheStretchsGatesHoldTheWalkerWhileItIsOnAndBothSwitchWithIt)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run));
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "time block Stretch_Path_blocker_A set"},
        {0, "time block Stretch_Path_blocker_B set"},
        {240, "time block Stretch_Path_blocker_A lifted"},  // the keeper switches the stretch off
        {240, "time block Stretch_Path_blocker_B lifted"},
        {600, "time block Stretch_Path_blocker_A set"},  // and on again behind the walker
        {600, "time block Stretch_Path_blocker_B set"},
    };
    EXPECT_EQ(run.EventsStartingWith({"time block"}), expected);
    // Held short of the stretch's start (offset 9) for as long as it is on.
    for (const int frame : {180, 239})
    {
        EXPECT_LT(run.frames.at(frame).At("Walker").x, 9.0f) << frame;
        EXPECT_GT(run.frames.at(frame).At("Walker").x, 8.5f) << frame;
    }
    EXPECT_GT(run.frames.at(360).At("Walker").x, 12.0f) << "through once it is off";
    // Pulled back after it is on again, the walker stops at the stretch's end (offset 12).
    EXPECT_NEAR(run.frames.back().At("Walker").x, 12.0f, 0.1f);
}

}  // namespace
}  // namespace holms
