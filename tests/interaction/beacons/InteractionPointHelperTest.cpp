#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/time/StageTimeBlockers.h"
#include "interaction/beacons/BlockingInteractionPointHelper.h"
#include "interaction/beacons/InteractionPointHelper.h"
#include "stagetime/holds/StageTimeHold.h"
#include "tests/interaction/interactives/InteractionTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using test::TestInteractiveObject;

// A hold at 20 m with actions of 1 s and 2 s on the path; a cart from 0 m runs up to it until 9.75 s,
// arrives at 10.25 s and starts its second action at 11.25 s.
class InteractionPointHelperTest : public test::InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        hold = AddHold("Hold", 20.0f);
        cart = AddProp("Cart", path, 0.0f);
    }

    StageTimeHoldSyncPoint Point(int32_t actionIndex) const
    {
        StageTimeHoldSyncPoint point;
        point.controller.Reset(cart);
        point.hold.Reset(hold);
        point.actionIndex = actionIndex;
        return point;
    }

    static const std::vector<std::shared_ptr<ITimeBlock>>& ForwardBlocks()
    {
        return (*StageTimeBlockers::instance())[TimeType::StageTime]->forwardBlocks;
    }

    StageTimeHold* hold = nullptr;
    StageTimeObjectController* cart = nullptr;
};
}  // namespace

TEST_F(InteractionPointHelperTest, AWaitEndsInTheFrameTheControllerPassesThePointUnlessItsOwnerHasGone)
{
    StartLevel();
    InteractionPointHelper helper;
    helper.interactionPoint = Point(1);
    EXPECT_NEAR(helper.GetInteractionTime(), 10.25f, 1e-4f);
    auto* owner = engine::GameObject::Create("Beacon");
    int passed = 0;
    int passedForGone = 0;
    helper.WaitForControllerToPassPoint([&] { ++passed; });
    helper.WaitForControllerToPassPoint([&] { ++passedForGone; }, owner);
    engine::Object::Destroy(owner);
    JumpTo(10.0f);
    EXPECT_FALSE(helper.IsPassedControlPoint());
    EXPECT_EQ(passed, 0);
    JumpTo(10.3f);
    EXPECT_TRUE(helper.IsPassedControlPoint());
    EXPECT_EQ(passed, 1);
    Step(3, kDt);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(passedForGone, 0);

    // A point already passed calls back inside the call.
    helper.WaitForControllerToPassPoint([&] { ++passed; });
    EXPECT_EQ(passed, 2);
}

TEST_F(InteractionPointHelperTest, APointWithoutAControllerIsNeverPassedAndSaysSoOnce)
{
    StartLevel();
    engine::test::LogCapture capture;
    InteractionPointHelper helper;
    int passed = 0;
    helper.WaitForControllerToPassPoint([&] { ++passed; });
    Step(3, kDt);
    EXPECT_FALSE(helper.IsPassedControlPoint());
    EXPECT_FALSE(helper.IsPassedControlPoint());
    EXPECT_EQ(passed, 0);
    // Once for the wait's copy of the point, once for the helper's own.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2) << capture.Describe();
}

TEST_F(InteractionPointHelperTest, TheBlockFollowsWhetherTheTargetIsUsableAndGoesWhenDisabled)
{
    StartLevel();
    TestInteractiveObject* bridge = MakeObject("Bridge");
    BlockingInteractionPointHelper helper;
    helper.interactionPoint = Point(1);
    helper.blockPoint = Point(1);
    helper.blockSquishyness = 0.25f;
    helper.unInteractiveBlockPoint = Point(0);
    // The hold's timeline is filled by the first full look-up; blocks read only what is known.
    helper.blockPoint.CalculateStageTime();
    const size_t others = ForwardBlocks().size();

    struct Case
    {
        const char* name;
        bool usable;
        float hard;
        float soft;
    };
    const Case cases[] = {
        {"usable", true, 10.25f, 10.0f},
        {"not usable", false, 9.75f, 9.25f},
        {"usable again", true, 10.25f, 10.0f},
    };
    const StageTimeBlockers::BlockData* first = nullptr;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        bridge->usable = c.usable;
        helper.UpdateForTarget(bridge);
        ASSERT_TRUE(helper.blocker);
        EXPECT_NEAR(helper.blocker->hardBlockTime, c.hard, 1e-4f);
        EXPECT_NEAR(helper.blocker->softBlockTime, c.soft, 1e-4f);
        EXPECT_EQ(helper.timeType, TimeType::StageTime);
        // One block, moved rather than made anew.
        EXPECT_EQ(ForwardBlocks().size(), others + 1);
        if (!first)
            first = helper.blocker.get();
        EXPECT_EQ(helper.blocker.get(), first);
    }

    helper.Disable();
    EXPECT_FALSE(helper.blocker);
    EXPECT_EQ(ForwardBlocks().size(), others);
    helper.UpdateForTarget(bridge);
    EXPECT_FALSE(helper.blocker);

    helper.Enable();
    helper.UpdateForTarget(bridge);
    ASSERT_TRUE(helper.blocker);
    // A point whose time is not known removes the block.
    helper.blockPoint.actionIndex = 9;
    helper.UpdateForTarget(bridge, true);
    EXPECT_FALSE(helper.blocker);
    EXPECT_EQ(ForwardBlocks().size(), others);
}

}  // namespace holms
