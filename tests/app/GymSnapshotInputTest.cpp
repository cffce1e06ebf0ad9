// The snapshot input's gym (`holms run --scene Gym_SnapshotInput`): the snapshot's own input manager
// drives stage time within its range of 0 to 4 s and pulls it back towards the middle, harder the
// further out it is. The shipped script holds the stick forwards for five seconds and lets go for five.

#include <gtest/gtest.h>

#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
TEST(GymSnapshotInput, TheClockKeepsToItsRangeAndIsPulledBackToTheMiddle)
{
    const test::GymRun run = test::PlayGym("Gym_SnapshotInput");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 600u);
    for (const test::TracedFrame& frame : run.frames)
    {
        EXPECT_GE(frame.stageTime, 0.0f);
        EXPECT_LE(frame.stageTime, 4.0f);
        // The memory walks at 2 m/s of the clock.
        EXPECT_NEAR(frame.line["objects"][0]["offset"].get<float>(), 2.0f * frame.stageTime, 1e-3f);
    }
    // Held forwards the clock climbs towards the end of its range, where the pull matches the scrub...
    EXPECT_GT(run.frames[299].stageTime, 3.9f);
    EXPECT_LT(run.frames[299].stageTime, 4.0f);
    // ...and let go it falls back towards the middle, ever more slowly.
    for (size_t i = 301; i < 600; ++i)
        EXPECT_LT(run.frames[i].stageTime, run.frames[i - 1].stageTime) << i;
    EXPECT_GT(run.frames[599].stageTime, 2.0f);
    EXPECT_LT(run.frames[599].stageTime, 2.6f);
    const float firstSecond = run.frames[300].stageTime - run.frames[360].stageTime;
    const float lastSecond = run.frames[539].stageTime - run.frames[599].stageTime;
    EXPECT_GT(firstSecond, 4.0f * lastSecond);
}

}  // namespace
}  // namespace holms
