#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/objects/EmptyStageTimeDirection.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplinePathBranch.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
constexpr float kMaxFloat = std::numeric_limits<float>::max();

class StageTimeObjectControllerBlocks : public test::ControllerTestLevel
{
protected:
    static float MinHardLimit()
    {
        return StageTimeBlockers::instance()->GetMinHardLimit(TimeType::StageTime);
    }
};

// A backward fence at 4 m on a 30 m path walked at 2 m/s, and a direction at 12 m that splits the path
// into a run-up (until 5.75 s), the direction's own period (until 6.25 s) and the rest. The look-back
// reaches three seconds (plus the fence's offset) behind the start of the active period.
TEST_F(StageTimeObjectControllerBlocks, AFencePassedRecentlyBlocksScrubbingBackToIt)
{
    engine::Spline* path = MakeLine("Path", 30.0f);
    auto* fence = AddMarker<StageTimeBlocker>("Fence", path, 4.0f);
    fence->blockDirection = Direction::Backwards;
    AddMarker<EmptyStageTimeDirection>("Post", path, 12.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    Start();

    struct Case
    {
        float time;
        std::optional<float> hard;
    };
    const Case cases[] = {
        {1.0f, std::nullopt},  // not reached yet
        {3.0f, 2.0f},          // passed a second ago
        {5.5f, 2.0f},          // 3.5 s ago, but within the period that passed it
        {6.0f, std::nullopt},  // the active period began 3.75 s after the fence was passed
        {3.0f, 2.0f},          // scrubbed back: the stored past holds it again
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        if (!c.hard)
        {
            EXPECT_EQ(cart->backwardsBlock, nullptr);
            EXPECT_FLOAT_EQ(MinHardLimit(), 0.0f);
            continue;
        }
        ASSERT_NE(cart->backwardsBlock, nullptr);
        EXPECT_FLOAT_EQ(cart->backwardsBlock->hardBlockTime, *c.hard);
        EXPECT_FLOAT_EQ(cart->backwardsBlock->softBlockTime, *c.hard + 0.2f);
        EXPECT_FLOAT_EQ(MinHardLimit(), *c.hard);
        // A backward fence never blocks going forwards.
        EXPECT_EQ(cart->forwardsBlock, nullptr);
    }

    // Its offset moves the block and widens the look-back.
    fence->stageTimeOffset = 0.5f;
    JumpTo(6.0f);
    ASSERT_NE(cart->backwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(cart->backwardsBlock->hardBlockTime, 2.5f);
}

// The gate's offset pushes its block past the moment the cart reaches it: the look-ahead first looks
// back through the periods that began within the offset.
TEST_F(StageTimeObjectControllerBlocks, AGatePassedWithinItsOffsetStillBlocksAhead)
{
    engine::Spline* path = MakeLine("Path", 30.0f);
    auto* gate = AddMarker<StageTimeBlocker>("Gate", path, 11.0f);
    gate->stageTimeOffset = 1.0f;
    AddMarker<EmptyStageTimeDirection>("Post", path, 12.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    Start();
    // Reached at 5.5 s, in the run-up; at 6 s the cart is in the post's period (from 5.75 s).
    JumpTo(6.0f);
    ASSERT_FLOAT_EQ(cart->GetCurrentPeriod().initial.time, 5.75f);
    ASSERT_NE(cart->forwardsBlock, nullptr);
    EXPECT_FLOAT_EQ(cart->forwardsBlock->hardBlockTime, 6.5f);
    JumpTo(6.6f);
    EXPECT_EQ(cart->forwardsBlock, nullptr);
}

TEST_F(StageTimeObjectControllerBlocks, ADestroyedControllerTakesItsBlocksAlong)
{
    engine::Spline* path = MakeLine("Path", 30.0f);
    auto* fence = AddMarker<StageTimeBlocker>("Fence", path, 4.0f);
    fence->blockDirection = Direction::Backwards;
    AddMarker<StageTimeBlocker>("Gate", path, 10.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    Start();
    JumpTo(3.0f);
    ASSERT_FLOAT_EQ(MinHardLimit(), 2.0f);
    ASSERT_FLOAT_EQ(StageTimeBlockers::instance()->GetMaxHardLimit(TimeType::StageTime), 5.0f);
    engine::Object::DestroyImmediate(cart);
    EXPECT_FLOAT_EQ(MinHardLimit(), 0.0f);
    EXPECT_EQ(StageTimeBlockers::instance()->GetMaxHardLimit(TimeType::StageTime), kMaxFloat);
    Step(2, kDt);
}

TEST_F(StageTimeObjectControllerBlocks, TheHardLimitsStopAPlaybackAtTheBlocks)
{
    engine::Spline* path = MakeLine("Path", 30.0f);
    auto* fence = AddMarker<StageTimeBlocker>("Fence", path, 4.0f);
    fence->blockDirection = Direction::Backwards;
    AddMarker<StageTimeBlocker>("Gate", path, 10.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    Start();
    JumpTo(3.0f);
    ASSERT_NE(cart->backwardsBlock, nullptr);
    ASSERT_NE(cart->forwardsBlock, nullptr);

    const struct
    {
        float speed;
        float stopsAt;
    } cases[] = {{-4.0f, 2.0f}, {4.0f, 5.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.speed);
        JumpTo(3.0f);
        StageTimeManager::instance()->BeginAutoPlayback(c.speed);
        Step(90, kDt);
        EXPECT_FLOAT_EQ(Now(), c.stopsAt);
        // The playback ended at the block and the object stands where it reached it.
        EXPECT_NEAR(cart->splineObject()->splineOffset(), 2.0f * c.stopsAt, 1e-3f);
        StageTimeManager::instance()->CancelAutoPlayback();
    }
}

// Two straight 10 m paths joined at a junction where a branch sends everyone from the first onto the
// second; a direction at 6 m and another at the very end of the second. The cart walks at 2 m/s: it
// reaches the junction at 5 s, the run-up to the post (5.5 m) at 7.75 s, leaves the post at 8.25 s.
class StageTimeObjectControllerQueries : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        engine::SplineNode* junction = MakeNode("Junction", engine::Vector3(10, 0, 0));
        first = MakeSplineThrough("First", {MakeNode("First_0", engine::Vector3(0, 0, 0)), junction});
        second = MakeSplineThrough("Second", {junction, MakeNode("Second_1", engine::Vector3(10, 0, 10))});
        branch = junction->GetGameObject()->AddComponent<SplinePathBranch>();
        branch->splineNode.Reset(junction);
        branch->SetExitSpline(second);
        post = AddMarker<EmptyStageTimeDirection>("Post", second, 6.0f);
        end = AddMarker<EmptyStageTimeDirection>("End", second, 10.0f);
        cart = AddProp("Cart", first, 0.0f);
        Start();
    }

    engine::Spline* first = nullptr;
    engine::Spline* second = nullptr;
    SplinePathBranch* branch = nullptr;
    EmptyStageTimeDirection* post = nullptr;
    EmptyStageTimeDirection* end = nullptr;
    StageTimeObjectController* cart = nullptr;
};

TEST_F(StageTimeObjectControllerQueries, TheTimeAtAPositionComesFromThePastTheActivePeriodOrTheFuture)
{
    engine::Spline* elsewhere = MakeLine("Elsewhere", 10.0f);
    struct Case
    {
        const char* name;
        engine::Spline* spline;
        float offset;
        float time;
    };
    const Case ahead[] = {
        {"in the active period", first, 3.0f, 1.5f},
        {"behind in the active period", first, 1.0f, 0.5f},
        {"over the branch", second, 4.0f, 7.0f},
        {"inside the post's period", second, 6.0f, 8.0f},
        {"on a spline it never reaches", elsewhere, 4.0f, -1.0f},
    };
    JumpTo(1.0f);
    for (const Case& c : ahead)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(cart->CalculateStageTimeAtSplinePosition(SplinePosition(c.spline, c.offset)), c.time,
                    1e-4f);
    }
    // Asking about the future moved nothing.
    EXPECT_NEAR(cart->splineObject()->splineOffset(), 2.0f, 1e-4f);
    EXPECT_EQ(cart->splineObject()->spline(), first);

    const Case behind[] = {
        {"on the spline it left", first, 2.0f, 1.0f},
        {"earlier on its spline", second, 4.0f, 7.0f},
        {"ahead on its spline", second, 9.8f, 9.9f},
    };
    JumpTo(9.0f);
    ASSERT_EQ(cart->splineObject()->spline(), second);
    for (const Case& c : behind)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(cart->CalculateStageTimeAtSplinePosition(SplinePosition(c.spline, c.offset)), c.time,
                    1e-4f);
    }

    // A controller that never started has no path.
    StageTimeObjectController* idle = MakeController("Idle", first, 0.0f);
    EXPECT_FLOAT_EQ(idle->CalculateStageTimeAtSplinePosition(SplinePosition(first, 1.0f)), -1.0f);
}

TEST_F(StageTimeObjectControllerQueries, TheNextConnectorAndThePositionAheadFollowTheBranch)
{
    struct ConnectorCase
    {
        engine::Spline* spline;
        float offset;
        bool found;
        float connectorOffset;
    };
    const ConnectorCase connectors[] = {
        {first, 2.0f, true, 10.0f},
        {first, 10.0f, false, kMaxFloat},  // only connectors strictly after the position
        {second, 0.0f, false, kMaxFloat},  // the branch leads onto the second path, not off it
    };
    for (const ConnectorCase& c : connectors)
    {
        SCOPED_TRACE(c.offset);
        float offset = 0.0f;
        SplinePathConnector* found = cart->GetNextConnector(SplinePosition(c.spline, c.offset), offset);
        EXPECT_EQ(found, c.found ? branch : nullptr);
        EXPECT_EQ(offset, c.connectorOffset);
    }

    JumpTo(1.0f);
    struct AheadCase
    {
        float distance;
        engine::Spline* spline;
        float offset;
    };
    const AheadCase aheads[] = {
        {0.0f, first, 2.0f},  {-1.0f, first, 2.0f},  {3.0f, first, 5.0f},
        {8.0f, second, 0.0f}, {12.0f, second, 4.0f},
    };
    for (const AheadCase& c : aheads)
    {
        SCOPED_TRACE(c.distance);
        const SplinePosition at = cart->GetPositionAheadDistance(c.distance);
        EXPECT_EQ(at.spline(), c.spline);
        EXPECT_NEAR(at.offset(), c.offset, 1e-4f);
    }
}

TEST_F(StageTimeObjectControllerQueries, ADirectionsPeriodIsFoundInThePastOrInTheFuture)
{
    JumpTo(1.0f);
    EXPECT_FALSE(cart->FindDirectionInHistroy(post).IsValid());
    const PeriodPointer ahead = cart->FindDirectionInFuture(post);
    ASSERT_TRUE(ahead.IsValid());
    // The run-up that carries the direction.
    EXPECT_EQ(ahead.Current().spline.Get(), second);
    EXPECT_FLOAT_EQ(ahead.Current().final.offset, 5.5f);
    EXPECT_FLOAT_EQ(ahead.Current().final.time, 7.75f);
    EXPECT_EQ(cart->GetPeriodForStageDirection(post).currentIndex, ahead.currentIndex);
    EXPECT_EQ(cart->GetHistory()->activeIndex, 1);

    JumpTo(9.0f);
    const PeriodPointer past = cart->FindDirectionInHistroy(post);
    ASSERT_TRUE(past.IsValid());
    EXPECT_EQ(past.currentIndex, ahead.currentIndex);
    EXPECT_EQ(cart->GetPeriodForStageDirection(post).currentIndex, past.currentIndex);
    // A direction that no period leads to is found nowhere.
    end->SetIsActivated(false);
    Step(1, kDt);
    JumpTo(1.0f);
    EXPECT_FALSE(cart->GetPeriodForStageDirection(end).IsValid());
}

TEST_F(StageTimeObjectControllerQueries, OnlyADirectionAtTheEndOfTheLineIsFinal)
{
    JumpTo(9.0f);
    const StageTimePeriod onSecond = cart->GetCurrentPeriod();
    ASSERT_EQ(onSecond.spline.Get(), second);
    const StageTimePeriod onFirst = cart->GetHistory()->Get(1);
    ASSERT_EQ(onFirst.spline.Get(), first);
    EXPECT_TRUE(cart->IsFinalDirection(onSecond, end));
    EXPECT_FALSE(cart->IsFinalDirection(onSecond, post));
    // The branch still lies ahead of a period on the first path.
    StageTimePeriod shortOfTheBranch = onFirst;
    shortOfTheBranch.final.offset = 5.0f;
    EXPECT_FALSE(cart->IsFinalDirection(shortOfTheBranch, end));
    EXPECT_FALSE(cart->IsFinalDirection(onSecond, nullptr));
}

class StageTimeObjectControllerSpawn : public test::ControllerTestLevel
{
};

// A controller that spawns on a direction has only period 0 carrying it: the past search skips it and
// the future search finds it while it is still the active period.
TEST_F(StageTimeObjectControllerSpawn, ADirectionOnlyInTheFirstPeriodIsFoundByTheFutureSearch)
{
    engine::Spline* path = MakeLine("Path", 30.0f);
    auto* start = AddMarker<EmptyStageTimeDirection>("Start", path, 0.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    Start();
    ASSERT_EQ(cart->GetHistory()->activeIndex, 0);
    ASSERT_EQ(cart->GetCurrentPeriod().direction.Get(), start);
    EXPECT_FALSE(cart->FindDirectionInHistroy(start).IsValid());
    const PeriodPointer found = cart->GetPeriodForStageDirection(start);
    ASSERT_TRUE(found.IsValid());
    EXPECT_EQ(found.currentIndex, 0);
    // Once past it neither search finds it.
    JumpTo(2.0f);
    EXPECT_FALSE(cart->GetPeriodForStageDirection(start).IsValid());
}

TEST(StageTimeObjectController, TheTimeWithinAnAcceleratingPeriodInvertsItsPosition)
{
    StageTimePeriod period;
    period.initial.speed = 1.0f;
    period.final.speed = 3.0f;
    period.initial.time = 2.0f;
    period.final.time = 4.0f;
    period.initial.offset = 1.0f;
    period.final.offset = 5.0f;
    for (const float time : {2.0f, 2.5f, 3.0f, 3.7f, 4.0f})
    {
        SCOPED_TRACE(time);
        // Distance moved after s seconds: s + s² / 2 (acceleration 1 m/s²).
        const float s = time - 2.0f;
        const float offset = 1.0f + s + 0.5f * s * s;
        EXPECT_NEAR(StageTimeObjectController::CalculateStageTimeWithinPeriod(period, offset), time, 1e-4f);
    }
}

}  // namespace
}  // namespace holms
