#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/holds/StageTimeHoldSyncronisation.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
struct Arrivals
{
    const char* name;
    // Each hold's approach begins 0.5 m before it and lasts 0.5 s, so a hold at 2t + 0.5 m is reached
    // at t + 0.5 s.
    float holdA;
    float holdB;
    float waitA;
    float waitB;
};

// Two carts on two paths, each stopping at a hold whose first action is the wait and whose second
// lasts a second; the sync points name the arrival (entry 1), whose waiting action is action 0.
class SyncLevel : public test::ControllerTestLevel
{
protected:
    StageTimeHold* AddHold(const std::string& name, engine::Spline* spline, float offset)
    {
        auto* hold = AddMarker<StageTimeHold>(name, spline, offset);
        hold->actionData = {StageTimeHold::ActionData(0, 0.0f, RotationData::Type::RelativeToSpline, 0.0f),
                            StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)};
        return hold;
    }

    static StageTimeHoldSyncronisation* AddSync(StageTimeHold* holdA, StageTimeHold* holdB)
    {
        auto* sync = engine::GameObject::Create("Sync")->AddComponent<StageTimeHoldSyncronisation>();
        sync->waitingAnimationA.hold.Reset(holdA);
        sync->waitingAnimationA.actionIndex = 1;
        sync->waitingAnimationB.hold.Reset(holdB);
        sync->waitingAnimationB.actionIndex = 1;
        return sync;
    }
};

class StageTimeHoldSyncronisationTest : public SyncLevel, public ::testing::WithParamInterface<Arrivals>
{
};

TEST_P(StageTimeHoldSyncronisationTest, TheFirstToArriveWaitsAndBothLeaveTogether)
{
    const Arrivals arrivals = GetParam();
    engine::Spline* pathA = MakeLine("PathA", 40.0f);
    engine::Spline* pathB = MakeLine("PathB", 40.0f, engine::Vector3(0.0f, 0.0f, 10.0f));
    StageTimeHold* holdA = AddHold("HoldA", pathA, arrivals.holdA);
    StageTimeHold* holdB = AddHold("HoldB", pathB, arrivals.holdB);
    StageTimeObjectController* cartA = AddProp("CartA", pathA, 0.0f);
    StageTimeObjectController* cartB = AddProp("CartB", pathB, 0.0f);
    StageTimeHoldSyncronisation* sync = AddSync(holdA, holdB);
    Start();
    Step(2, kDt);

    EXPECT_NEAR(sync->newAWaitDuration, arrivals.waitA, 1e-4f);
    EXPECT_NEAR(sync->newBWaitDuration, arrivals.waitB, 1e-4f);
    EXPECT_NEAR(holdA->actionData[0].duration, arrivals.waitA, 1e-4f);
    EXPECT_NEAR(holdB->actionData[0].duration, arrivals.waitB, 1e-4f);

    // Played through, both end their waits, and so leave after the second action, at the same time.
    JumpTo(30.0f);
    const float leaveA = holdA->GetLastCalculatedTime(cartA, 3);
    const float leaveB = holdB->GetLastCalculatedTime(cartB, 3);
    EXPECT_GT(leaveA, 0.0f);
    EXPECT_NEAR(leaveA, leaveB, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, StageTimeHoldSyncronisationTest,
                         ::testing::Values(Arrivals{"AFirst", 8.5f, 14.5f, 3.0f, 0.0f},
                                           Arrivals{"BFirst", 14.5f, 8.5f, 0.0f, 3.0f},
                                           Arrivals{"Together", 8.5f, 8.5f, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<Arrivals>& info)
                         { return std::string(info.param.name); });

// The same two carts (A arrives at 4.5 s, B at 7.5 s, so A waits 3 s), with the clock moved somewhere
// first in the frame in which the synchronisation works out the waits: every stage time visited after,
// back and forth, finds the carts where a play in which the waits were known from the start puts them.
struct FirstMove
{
    const char* name;
    // Where the clock is moved in that frame; below 0: nowhere.
    float to;
};

class StageTimeHoldSyncronisationLate : public SyncLevel, public ::testing::WithParamInterface<FirstMove>
{
};

TEST_P(StageTimeHoldSyncronisationLate, AWaitWrittenAfterACartHasPassedItsHoldStillHoldsItThere)
{
    struct Visit
    {
        float time;
        float offsetA;
        float offsetB;
    };
    // A stands at 8.5 m from 4.5 s to 8.5 s (its wait, then its second action), reaches speed 0.5 m on,
    // at 9 s, and walks on at 2 m/s; B stands at 14.5 m from 7.5 s to 8.5 s and leaves with it.
    const Visit visits[] = {{14.0f, 19.0f, 25.0f}, {6.0f, 8.5f, 12.0f}, {10.0f, 11.0f, 17.0f},
                            {3.0f, 6.0f, 6.0f},    {8.0f, 8.5f, 14.5f}, {14.0f, 19.0f, 25.0f}};
    engine::Spline* pathA = MakeLine("PathA", 40.0f);
    engine::Spline* pathB = MakeLine("PathB", 40.0f, engine::Vector3(0.0f, 0.0f, 10.0f));
    StageTimeHold* holdA = AddHold("HoldA", pathA, 8.5f);
    StageTimeHold* holdB = AddHold("HoldB", pathB, 14.5f);
    StageTimeObjectController* cartA = AddProp("CartA", pathA, 0.0f);
    StageTimeObjectController* cartB = AddProp("CartB", pathB, 0.0f);
    AddSync(holdA, holdB);
    Start();
    const FirstMove first = GetParam();
    if (first.to >= 0.0f)
        JumpTo(first.to);
    else
        Step(1, kDt);
    ASSERT_NEAR(holdA->actionData[0].duration, 3.0f, 1e-4f);

    for (const Visit& visit : visits)
    {
        JumpTo(visit.time);
        EXPECT_NEAR(cartA->splineObject()->splineOffset(), visit.offsetA, 1e-3f) << "A at " << visit.time;
        EXPECT_NEAR(cartB->splineObject()->splineOffset(), visit.offsetB, 1e-3f) << "B at " << visit.time;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstMoves, StageTimeHoldSyncronisationLate,
                         ::testing::Values(FirstMove{"Nowhere", -1.0f}, FirstMove{"WhileAStands", 5.0f},
                                           FirstMove{"PastBothHolds", 20.0f}),
                         [](const ::testing::TestParamInfo<FirstMove>& info)
                         { return std::string(info.param.name); });

using StageTimeHoldSyncronisationRange = SyncLevel;

TEST_F(StageTimeHoldSyncronisationRange, WithoutAWaitingActionBothDurationsAreZeroAndNoActionChanges)
{
    engine::Spline* pathA = MakeLine("PathA", 40.0f);
    engine::Spline* pathB = MakeLine("PathB", 40.0f, engine::Vector3(0.0f, 0.0f, 10.0f));
    StageTimeHold* holdA = AddHold("HoldA", pathA, 8.5f);
    StageTimeHold* holdB = AddHold("HoldB", pathB, 14.5f);
    holdA->actionData[0].duration = 1.0f;
    AddProp("CartA", pathA, 0.0f);
    AddProp("CartB", pathB, 0.0f);
    auto* sync = engine::GameObject::Create("Sync")->AddComponent<StageTimeHoldSyncronisation>();
    sync->waitingAnimationA.hold.Reset(holdA);
    sync->waitingAnimationA.actionIndex = 1;
    sync->waitingAnimationB.hold.Reset(holdB);
    // Entry 3 is known (the end of action 1), but there is no action 2 to wait in.
    sync->waitingAnimationB.actionIndex = 3;
    sync->newAWaitDuration = 5.0f;
    Start();
    Step(2, kDt);
    EXPECT_EQ(sync->newAWaitDuration, 0.0f);
    EXPECT_EQ(sync->newBWaitDuration, 0.0f);
    EXPECT_EQ(holdA->actionData[0].duration, 1.0f);
    EXPECT_EQ(holdB->actionData[0].duration, 0.0f);
}

}  // namespace
}  // namespace holms
