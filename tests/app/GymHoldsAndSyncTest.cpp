// The holds and sync markers' gym (`holms run --scene Gym_HoldsAndSync`): two carts stop at holds on two
// paths and leave together (the first to arrive waits for the other), a flare's animation starts half a
// second after cart A passes a sync marker, a counter's window opens a quarter second after cart B
// arrives, and a sign turns only for the two seconds after cart A arrives.

#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "splines/SplineObject.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"
#include "stagetime/clock/TimeAccumulator.h"
#include "stagetime/holds/EnableBehaviourBetweenTimes.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/holds/StageTimeHoldSyncronisation.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/holds/StartObjectsFromSyncMarker.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
using engine::Vector3;

template <class T>
T* On(const char* name)
{
    return engine::GameObject::Find(name)->GetComponent<T>();
}

// The first frame from which the cart stands past its hold.
int LeavesAt(const test::GymRun& run, size_t cart, float hold)
{
    for (const test::TracedFrame& frame : run.frames)
    {
        if (frame.line["objects"][cart]["offset"].get<float>() > hold + 0.01f)
            return frame.frame;
    }
    return -1;
}

TEST(GymHoldsAndSync, TheCartsLeaveTheirHoldsTogetherAndTheSignTurnsOnlyInItsWindow)
{
    const test::GymRun run = test::PlayGym("Gym_HoldsAndSync");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    const int leftA = LeavesAt(run, 0, 6.0f);
    const int leftB = LeavesAt(run, 1, 10.0f);
    ASSERT_GT(leftA, 0);
    EXPECT_NEAR(leftA, leftB, 1) << "cart A waited at 6 m for cart B to reach 10 m";
    // Cart A stood at its hold while cart B walked from 6 m to 10 m.
    int waited = 0;
    for (const test::TracedFrame& frame : run.frames)
    {
        const float b = frame.line["objects"][1]["offset"].get<float>();
        if (frame.frame < leftA && b > 6.5f && b < 9.5f)
        {
            EXPECT_NEAR(frame.line["objects"][0]["offset"].get<float>(), 6.0f, 1e-3f);
            ++waited;
        }
    }
    EXPECT_GE(waited, 55);

    // The sign stands, turns for two seconds of stage time from cart A's arrival, and stands again.
    const Vector3 first = run.frames.front().At("SignTip");
    const Vector3 last = run.frames[400].At("SignTip");
    EXPECT_GT(glm::length(last - first), 0.5f);
    int turning = 0;
    for (size_t i = 1; i < 400; ++i)
    {
        const bool moved = glm::length(run.frames[i].At("SignTip") - run.frames[i - 1].At("SignTip")) > 1e-4f;
        turning += moved ? 1 : 0;
        if (run.frames[i].stageTime < 2.9f || run.frames[i].stageTime > 5.3f)
        {
            EXPECT_FALSE(moved) << "stage time " << run.frames[i].stageTime;
        }
    }
    EXPECT_NEAR(turning, 80, 3) << "two stage seconds at a stage second and a half a second";
}

class GymHoldsAndSyncInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_HoldsAndSync");
        Step(3, kDt);
    }
};

// The departures were synchronised by lengthening the first arrival's wait; the starters took their times
// from the sync marker and from cart B's arrival; the sign's window opens at cart A's arrival.
TEST_F(GymHoldsAndSyncInPlay, TheSyncPointsGiveTheirTimesToTheirFollowers)
{
    auto* holdA = On<StageTimeHold>("HoldA");
    auto* holdB = On<StageTimeHold>("HoldB");
    auto* departure = On<StageTimeHoldSyncronisation>("Departure");
    const float arrivalA = departure->waitingAnimationA.CalculateStageTime();
    const float arrivalB = departure->waitingAnimationB.CalculateStageTime();
    ASSERT_GT(arrivalA, 0.0f);
    ASSERT_GT(arrivalB, arrivalA);
    EXPECT_NEAR(holdA->actionData[0].duration, arrivalB - arrivalA, 1e-4f);
    EXPECT_FLOAT_EQ(holdB->actionData[0].duration, 0.0f);

    const float passed = On<StageTimeSyncMarker>("Beacon")->SafeGetStageTimeOfMarker();
    ASSERT_GT(passed, 0.0f);
    EXPECT_FLOAT_EQ(On<SimpleStageTimeAnimator>("Flare")->GetStartTime(), passed + 0.5f);
    auto* counter = On<TimeAccumulator>("Counter");
    EXPECT_FLOAT_EQ(counter->timeRange.from, arrivalB + 0.25f);
    EXPECT_FLOAT_EQ(counter->timeRange.to - counter->timeRange.from, 2.0f);
    EXPECT_FLOAT_EQ(On<EnableBehaviourBetweenTimes>("SignSwitch")->startTime.CalculateStageTime(), arrivalA);
}

}  // namespace
}  // namespace holms
