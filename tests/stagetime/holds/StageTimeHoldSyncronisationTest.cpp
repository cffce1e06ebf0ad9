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
class StageTimeHoldSyncronisationTest : public test::ControllerTestLevel,
                                        public ::testing::WithParamInterface<Arrivals>
{
protected:
    StageTimeHold* AddHold(const std::string& name, engine::Spline* spline, float offset)
    {
        auto* hold = AddMarker<StageTimeHold>(name, spline, offset);
        hold->actionData = {StageTimeHold::ActionData(0, 0.0f, RotationData::Type::RelativeToSpline, 0.0f),
                            StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)};
        return hold;
    }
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
    auto* sync = engine::GameObject::Create("Sync")->AddComponent<StageTimeHoldSyncronisation>();
    sync->waitingAnimationA.hold.Reset(holdA);
    sync->waitingAnimationA.actionIndex = 1;
    sync->waitingAnimationB.hold.Reset(holdB);
    sync->waitingAnimationB.actionIndex = 1;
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

using StageTimeHoldSyncronisationRange = StageTimeHoldSyncronisationTest;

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
