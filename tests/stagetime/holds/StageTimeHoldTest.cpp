#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "characters/jumper/StageTimeHoldToggle.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/curve/AnimationCurve.h"
#include "stagetime/characters/Character.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplinePathBranch.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// A 30 m path walked at 2 m/s from 0 with a hold at 10 m (approach and leave 0.5 m): the run-up ends at
// 9.5 m at 4.75 s, the approach stops at 10 m at 5.25 s (0.5 m at a mean of 1 m/s), the actions follow,
// and the leaving period gets back to 2 m/s at 10.5 m after another 0.5 s.
class StageTimeHoldTest : public test::ControllerTestLevel
{
protected:
    void Build(std::vector<StageTimeHold::ActionData> actions, float holdOffset = 10.0f,
               float spawnOffset = 0.0f)
    {
        path = MakeLine("Path", 30.0f);
        hold = AddMarker<StageTimeHold>("Hold", path, holdOffset);
        hold->actionData = std::move(actions);
        cart = AddProp("Cart", path, spawnOffset);
    }

    float Offset() const { return cart->splineObject()->splineOffset(); }

    // A toggle between a one-second first action and the infinite idle, normal for now.
    StageTimeHoldToggle* AddToggle() const
    {
        auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<StageTimeHoldToggle>();
        toggle->holdPoint.Reset(hold);
        toggle->whichActionIndex = 0;
        toggle->normalIdleDuration = 1.0f;
        return toggle;
    }

    engine::Spline* path = nullptr;
    StageTimeHold* hold = nullptr;
    StageTimeObjectController* cart = nullptr;
};

TEST_F(StageTimeHoldTest, StopsPlaysItsActionsAndLeavesAtItsFormerSpeedEitherWayOfTime)
{
    Build({StageTimeHold::ActionData(11, 1.0f, RotationData::Type::RelativeToSpline, 0.0f),
           StageTimeHold::ActionData(12, 2.0f, RotationData::Type::Absolute, 90.0f)});
    Start();

    struct Case
    {
        float time;
        float offset;
    };
    // Forwards, then back through the hold, then forwards again: the same moment gives the same place.
    const Case cases[] = {
        {4.75f, 9.5f},   {5.0f, 9.875f}, {5.25f, 10.0f}, {7.0f, 10.0f},   {8.25f, 10.0f},
        {8.5f, 10.125f}, {8.75f, 10.5f}, {9.75f, 12.5f}, {8.5f, 10.125f}, {6.0f, 10.0f},
        {5.0f, 9.875f},  {2.0f, 4.0f},   {8.0f, 10.0f},  {9.75f, 12.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        EXPECT_NEAR(Offset(), c.offset, 1e-3f);
    }

    // The run's end times: run-up, approach, both actions, leaving.
    const float expected[] = {4.75f, 5.25f, 6.25f, 8.25f, 8.75f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(hold->GetLastCalculatedTime(cart, i), expected[i], 1e-4f) << i;
    EXPECT_EQ(hold->GetLastCalculatedTime(cart, 5), -1.0f);

    JumpTo(7.0f);
    const StageTimePeriod action = cart->GetCurrentPeriod();
    EXPECT_EQ(action.direction.Get(), hold);
    EXPECT_EQ(action.initial.animationIdentifier, 11);
    EXPECT_EQ(action.final.animationIdentifier, 12);
    EXPECT_EQ(action.final.rotation.type(), RotationData::Type::Absolute);
    EXPECT_FLOAT_EQ(action.final.rotation.value(), 90.0f);
    EXPECT_EQ(action.initial.speed, 0.0f);
    EXPECT_EQ(action.final.speed, 0.0f);
}

TEST_F(StageTimeHoldTest, WithoutActionsGoesStraightFromApproachToLeaving)
{
    Build({});
    Start();
    JumpTo(5.5f);
    const StageTimePeriod leaving = cart->GetCurrentPeriod();
    EXPECT_FLOAT_EQ(leaving.initial.time, 5.25f);
    EXPECT_FLOAT_EQ(leaving.final.time, 5.75f);
    EXPECT_FLOAT_EQ(leaving.final.offset, 10.5f);
    EXPECT_FLOAT_EQ(leaving.final.speed, 2.0f);
    EXPECT_FALSE(leaving.direction);
}

TEST_F(StageTimeHoldTest, AtTheEndOfTheRoadTheObjectStaysForGood)
{
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)}, 30.0f);
    Start();
    JumpTo(100.0f);
    EXPECT_FLOAT_EQ(Offset(), 30.0f);
    EXPECT_EQ(cart->GetCurrentPeriod().final.time, kMaxFloat);
    // Run-up to 29.5 m at 14.75 s, stop at 15.25 s, then the one action.
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().initial.time, 16.25f);
}

TEST_F(StageTimeHoldTest, ASpawnedControllerStartsInTheFirstActionAndLeavesAtItsStartingSpeed)
{
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f),
           StageTimeHold::ActionData(0, 2.0f, RotationData::Type::RelativeToSpline, 0.0f)},
          10.0f, 10.0f);
    Start();
    EXPECT_EQ(cart->GetHistory()->Get(0).direction.Get(), hold);
    EXPECT_FLOAT_EQ(cart->GetHistory()->Get(0).final.time, 1.0f);
    JumpTo(4.0f);
    // Action 0 to 1 s, action 1 to 3 s, leaving to 3.5 s, then 0.5 s at 2 m/s.
    EXPECT_NEAR(Offset(), 11.5f, 1e-4f);
    const float expected[] = {1.0f, 3.0f, 3.5f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(hold->GetLastCalculatedTime(cart, i), expected[i], 1e-4f) << i;
}

TEST_F(StageTimeHoldTest, AnOverriddenExitSpeedAndAFirstIdlePerCharacterApply)
{
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)});
    hold->overrideExitSpeed = true;
    hold->overrideExitSpeedIndex = 1;
    hold->overrideExitSpeedAdjustment = 0.5f;
    hold->overrideFirstIdle = {{CharacterIdentifier::Odile, 5}, {CharacterIdentifier::Cassor, 7}};
    cart->GetGameObject()->AddComponent<Character>()->identifier = CharacterIdentifier::Cassor;
    Start();
    JumpTo(5.0f);
    EXPECT_EQ(cart->GetCurrentPeriod().final.animationIdentifier, 7);
    JumpTo(6.5f);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.speed, 3.0f);
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.time, 6.25f + 0.5f / 1.5f);
}

TEST_F(StageTimeHoldTest, AnActionWithAMarkerLastsUntilTheMarkersTimeAndNotBackwards)
{
    struct Case
    {
        float markerTime;
        float actionEnd;
    };
    // The action starts at 5.25 s; a marker time before that makes it last no time at all.
    const Case cases[] = {{7.0f, 7.0f}, {2.0f, 5.25f}};
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)});
    auto* marker = AddMarker<StageTimeSyncMarker>("Sync", path, 25.0f);
    hold->actionData[0].syncronizationMarker.Reset(marker);
    Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.markerTime);
        marker->bakedStageTime = c.markerTime;
        marker->staticMarker = true;
        JumpTo(0.0f);
        JumpTo(7.5f);
        EXPECT_FLOAT_EQ(hold->GetLastCalculatedTime(cart, 2), c.actionEnd);
        EXPECT_EQ(hold->actionData[0].actionType(), StageTimeHold::ActionType::WaitForSync);
    }
}

TEST_F(StageTimeHoldTest, AnActionWaitsForAnotherControllerToPassAMarker)
{
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)});
    engine::Spline* other = MakeLine("Other", 30.0f, engine::Vector3(0.0f, 0.0f, 10.0f));
    auto* marker = AddMarker<StageTimeSyncMarker>("Sync", other, 20.0f);
    marker->watchCharacter = CharacterIdentifier::Unknown;
    hold->actionData[0].syncronizationMarker.Reset(marker);
    AddProp("Runner", other, 0.0f);
    Start();
    // The runner passes 20 m at 10 s; the cart leaves the hold then.
    JumpTo(9.0f);
    EXPECT_FLOAT_EQ(Offset(), 10.0f);
    JumpTo(10.5f);
    EXPECT_GT(Offset(), 10.0f);
    EXPECT_NEAR(hold->GetLastCalculatedTime(cart, 2), 10.0f, 1e-4f);
}

TEST_F(StageTimeHoldTest, AHoldWaitingOnAMarkerItsOwnObjectIsToPassDoesNotAskItselfAgain)
{
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)});
    auto* marker = AddMarker<StageTimeSyncMarker>("Sync", path, 20.0f);
    marker->watchCharacter = CharacterIdentifier::Unknown;
    hold->actionData[0].syncronizationMarker.Reset(marker);
    Start();
    // While the marker asks the cart, the hold's own question gets the last answer (none yet), so the
    // wait takes no time in that answer: the cart would pass 20 m at 10.5 s, and waits until then.
    JumpTo(8.0f);
    EXPECT_FLOAT_EQ(Offset(), 10.0f);
    EXPECT_FALSE(StageTimeSyncMarker::isCheckingStageTime);
    EXPECT_NEAR(marker->calculatedStageTime, 10.5f, 1e-4f);
    JumpTo(12.0f);
    EXPECT_GT(Offset(), 10.0f);
}

TEST_F(StageTimeHoldTest, HoldActionsSetLoopTimesAndBlendsByTheirAnimation)
{
    Build({});
    StageTimePeriod previous(0.0f, SplinePosition(path, 10.0f), 0.0f, 0);
    previous.final.animationIdentifier = 4;
    struct Case
    {
        const char* name;
        int32_t animation;
        float endLoop;
        StageTimeHold::BlendCurve curve;
        float expectedLoop;
        int32_t expectedInitialAnimation;
    };
    const Case cases[] = {
        {"same animation", 4, -1.0f, StageTimeHold::BlendCurve::ONE, -1.0f, 4},
        {"new animation", 9, -1.0f, StageTimeHold::BlendCurve::Linear, 1.0f, 4},
        {"set end loop", 9, 0.25f, StageTimeHold::BlendCurve::EaseIn, 0.25f, 4},
        {"forced blend", 9, -1.0f, StageTimeHold::BlendCurve::ForceBlend, 1.0f, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StageTimeHold::ActionData action(c.animation, 2.0f, RotationData::Type::RelativeToSpline, 0.0f);
        action.animEndLoopTime = c.endLoop;
        action.blendingCurve = c.curve;
        const StageTimePeriod period = hold->GenerateHoldAction(previous, cart, action);
        EXPECT_FLOAT_EQ(period.final.animationMovementLoopTime, c.expectedLoop);
        EXPECT_EQ(period.initial.animationIdentifier, c.expectedInitialAnimation);
        EXPECT_EQ(period.final.animationIdentifier, c.animation);
        EXPECT_EQ(period.animationBlendCurve, StageTimeHold::GetBlendCurve(c.curve));
        EXPECT_FLOAT_EQ(period.final.time, 2.0f);
    }
    // The forced blend runs on the quick-in curve: full weight by half time.
    EXPECT_NEAR(StageTimeHold::GetBlendCurve(StageTimeHold::BlendCurve::ForceBlend)->Evaluate(0.5f), 1.0f,
                1e-5f);
    EXPECT_NEAR(StageTimeHold::GetBlendCurve(StageTimeHold::BlendCurve::ZERO)->Evaluate(0.5f), 0.0f, 1e-5f);
}

// An action without an animation of its own plays the animation of its moment's movement speed, as does a
// moment whose identifier is still 0: whether the moment before it has had its animation filled in yet
// (which depends on the frames the clock visited) does not change where the action's loop ends.
TEST_F(StageTimeHoldTest, AnActionsLoopDoesNotDependOnWhetherTheMomentBeforeItWasFilledIn)
{
    auto* data = engine::Resources::CreateInstance<CharacterData>();
    data->heroData.Reset(movement);
    CharacterData::AnimationData idle;
    idle.name = "Idle";
    idle.identifier = 10;
    idle.movementSpeedIndex = 0;
    CharacterData::AnimationData walk = idle;
    walk.name = "Walk";
    walk.identifier = 20;
    walk.movementSpeedIndex = 1;
    data->fullBodyAnimationData = {idle, walk};
    Build({});
    cart->GetGameObject()->AddComponent<Character>()->data.Reset(data);
    struct Case
    {
        const char* name;
        int32_t before;     // the identifier of the standing moment before: 0 while not filled in
        int32_t animation;  // the action's; 0 for none
        float expectedLoop;
    };
    const Case cases[] = {
        {"none after a moment not filled in", 0, 0, -1.0f},
        {"none after a moment filled in", 10, 0, -1.0f},
        {"the idle by name after a moment not filled in", 0, 10, -1.0f},
        {"the idle by name after a moment filled in", 10, 10, -1.0f},
        {"a walk after a moment not filled in", 0, 20, 1.0f},
        {"a walk after a moment filled in", 10, 20, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StageTimePeriod previous(0.0f, SplinePosition(path, 10.0f), 0.0f, 0);
        previous.final.animationIdentifier = c.before;
        const StageTimeHold::ActionData action(c.animation, 1.0f, RotationData::Type::RelativeToSpline, 0.0f);
        EXPECT_FLOAT_EQ(hold->GenerateHoldAction(previous, cart, action).final.animationMovementLoopTime,
                        c.expectedLoop);
    }
}

TEST(StageTimeHoldActionData, AreEquivalentComparesEveryFieldWithinTolerance)
{
    const StageTimeHold::ActionData base(3, 1.0f, RotationData::Type::RelativeToNode, 45.0f);
    struct Case
    {
        const char* name;
        StageTimeHold::ActionData other;
        bool equivalent;
    };
    StageTimeHold::ActionData nearly = base;
    nearly.duration += 5e-6f;
    StageTimeHold::ActionData longer = base;
    longer.duration += 1e-3f;
    StageTimeHold::ActionData turned(3, 1.0f, RotationData::Type::Absolute, 45.0f);
    StageTimeHold::ActionData other(4, 1.0f, RotationData::Type::RelativeToNode, 45.0f);
    StageTimeHold::ActionData blended = base;
    blended.blendingCurve = StageTimeHold::BlendCurve::EaseOut;
    StageTimeHold::ActionData looped = base;
    looped.animEndLoopTime = 0.5f;
    const Case cases[] = {
        {"same", base, true},        {"within 1e-5", nearly, true},
        {"longer", longer, false},   {"rotation type", turned, false},
        {"animation", other, false}, {"curve", blended, false},
        {"end loop", looped, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StageTimeHold::ActionData::AreEquivalent(&base, &c.other), c.equivalent);
    }
    EXPECT_TRUE(StageTimeHold::ActionData::AreEquivalent(nullptr, nullptr));
    EXPECT_FALSE(StageTimeHold::ActionData::AreEquivalent(&base, nullptr));
    EXPECT_EQ(base.ToString(), "[3 1]");
}

TEST_F(StageTimeHoldTest, TheToggleSwitchesAnIdleToInfiniteAndReplansTheWaitingObject)
{
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)});
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<StageTimeHoldToggle>();
    toggle->holdPoint.Reset(hold);
    toggle->whichActionIndex = 0;
    toggle->normalIdleDuration = 1.0f;
    std::vector<std::vector<float>> raised;
    engine::Subscription subscription = toggle->OnModifiedStageTimeHold.Subscribe(
        [&](bool infinite, float now, float old) {
            raised.push_back({infinite ? 1.0f : 0.0f, now, old});
        });
    Start();
    JumpTo(6.0f);

    toggle->infinite = true;
    Step(1, kDt);
    EXPECT_FLOAT_EQ(hold->actionData[0].duration, 360.0f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], (std::vector<float>{1.0f, 360.0f, 1.0f}));
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().final.time, 5.25f + 360.0f);
    JumpTo(100.0f);
    EXPECT_FLOAT_EQ(Offset(), 10.0f);

    Step(1, kDt);
    EXPECT_EQ(raised.size(), 1u);

    toggle->whichActionIndex = 3;
    toggle->infinite = false;
    Step(1, kDt);
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_FLOAT_EQ(hold->actionData[0].duration, 360.0f);
}

// An action given a new duration once the object has got to it, or past it: the object's travelled
// periods are generated afresh from the hold on, so it stands where the new duration puts it at once and
// at every stage time visited after, back or forth.
struct ChangedActionCase
{
    const char* name;
    float spawnOffset;
    float changedAt;
    float newDuration;
    // Where the object is at once after the change, then at each (time, offset) visited.
    float offsetAtOnce;
    std::vector<std::pair<float, float>> visits;
};

class StageTimeHoldChangedActionTest : public StageTimeHoldTest,
                                       public ::testing::WithParamInterface<ChangedActionCase>
{
};

TEST_P(StageTimeHoldChangedActionTest, TheObjectIsReplayedFromTheHoldOnWithTheNewDuration)
{
    const ChangedActionCase& c = GetParam();
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)}, 10.0f,
          c.spawnOffset);
    Start();
    int pathChanges = 0;
    const engine::Subscription subscription =
        cart->OnChangedFuturePath.Subscribe([&pathChanges](StageTimeObjectController*) { ++pathChanges; });
    JumpTo(c.changedAt);
    hold->actionData[0].duration = c.newDuration;
    cart->RegenerateTravelledPeriodsOf(hold);
    EXPECT_NEAR(Offset(), c.offsetAtOnce, 1e-4f);
    EXPECT_EQ(pathChanges, 1);
    EXPECT_TRUE(cart->GetHistory()->Validate());
    for (const auto& [time, offset] : c.visits)
    {
        JumpTo(time);
        EXPECT_NEAR(Offset(), offset, 1e-4f) << "at " << time;
    }
}

// Walked in: the action starts at 5.25 s. Spawned on the hold: the action starts at 0. Either way the
// leaving period takes 0.5 s to 10.5 m, then the object walks on at 2 m/s.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageTimeHoldChangedActionTest,
    ::testing::Values(
        ChangedActionCase{
            "PassedLonger", 0.0f, 12.0f, 3.0f, 17.0f, {{7.0f, 10.0f}, {9.0f, 11.0f}, {12.0f, 17.0f}}},
        ChangedActionCase{
            "PassedShorter", 0.0f, 12.0f, 0.5f, 22.0f, {{5.5f, 10.0f}, {6.0f, 10.125f}, {9.0f, 16.0f}}},
        ChangedActionCase{
            "InTheAction", 0.0f, 5.5f, 3.0f, 10.0f, {{8.0f, 10.0f}, {9.0f, 11.0f}, {4.0f, 8.0f}}},
        ChangedActionCase{"NotThereYet", 0.0f, 2.0f, 3.0f, 4.0f, {{9.0f, 11.0f}, {8.0f, 10.0f}}},
        ChangedActionCase{
            "SpawnedOnIt", 10.0f, 4.0f, 2.0f, 13.5f, {{1.5f, 10.0f}, {2.5f, 10.5f}, {4.0f, 13.5f}}}),
    [](const ::testing::TestParamInfo<ChangedActionCase>& info) { return std::string(info.param.name); });

// The toggle flipped before the object gets to the hold, while it stands in the action, or once it has
// passed it, and perhaps flipped back: every stage time visited after, back and forth, finds the object
// where a run that had the toggle's last setting from the start puts it, whatever the clock went through.
struct ToggledHoldCase
{
    const char* name;
    float spawnOffset;
    // (stage time, infinite) in the order the toggle is set.
    std::vector<std::pair<float, bool>> settings;
};

class StageTimeHoldToggledTest : public StageTimeHoldTest,
                                 public ::testing::WithParamInterface<ToggledHoldCase>
{
protected:
    // Where a straight run whose action starts at `actionStart` and lasts `duration` is at `t`: walked in,
    // the run-up ends at 9.5 m at 4.75 s and the approach stops at 10 m by 5.25 s; the leaving period
    // gets back to 2 m/s at 10.5 m after 0.5 s.
    static float StraightRun(float t, float actionStart, float duration)
    {
        if (t < actionStart)
        {
            if (t <= 4.75f)
                return 2.0f * t;
            const float into = t - 4.75f;
            return 9.5f + 2.0f * into - 2.0f * into * into;
        }
        const float leaving = t - (actionStart + duration);
        if (leaving <= 0.0f)
            return 10.0f;
        if (leaving <= 0.5f)
            return 10.0f + 2.0f * leaving * leaving;
        return 10.5f + 2.0f * (leaving - 0.5f);
    }
};

TEST_P(StageTimeHoldToggledTest, EveryStageTimeLooksAsWithTheLastSettingFromTheStart)
{
    const ToggledHoldCase& c = GetParam();
    Build({StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)}, 10.0f,
          c.spawnOffset);
    StageTimeHoldToggle* toggle = AddToggle();
    Start();
    const float actionStart = c.spawnOffset == 10.0f ? 0.0f : 5.25f;
    for (const auto& [time, infinite] : c.settings)
    {
        JumpTo(time);
        toggle->infinite = infinite;
        Step(1, kDt);
        EXPECT_NEAR(Offset(), StraightRun(time, actionStart, toggle->GetCurrentDuration()), 1e-3f)
            << "set at " << time;
        EXPECT_TRUE(cart->GetHistory()->Validate());
    }
    const float duration = toggle->GetCurrentDuration();
    for (const float time : {13.0f, 6.0f, 9.0f, 3.0f, 5.5f, 12.0f, 7.0f, 0.5f, 13.0f})
    {
        if (c.spawnOffset == 10.0f && duration < 360.0f && time > 10.0f)
            continue;  // past the path's end
        JumpTo(time);
        EXPECT_NEAR(Offset(), StraightRun(time, actionStart, duration), 1e-3f) << "at " << time;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageTimeHoldToggledTest,
    ::testing::Values(ToggledHoldCase{"InfiniteBeforeTheHold", 0.0f, {{2.0f, true}}},
                      ToggledHoldCase{"InfiniteWhileStandingInIt", 0.0f, {{5.75f, true}}},
                      ToggledHoldCase{"InfiniteAfterPassingIt", 0.0f, {{12.0f, true}}},
                      ToggledHoldCase{"NormalAgainWhileHeldForGood", 0.0f, {{5.75f, true}, {12.0f, false}}},
                      ToggledHoldCase{"NormalAgainBeforeTheHold", 0.0f, {{12.0f, true}, {2.0f, false}}},
                      ToggledHoldCase{"SpawnedOnItInfiniteAfterLeaving", 10.0f, {{4.0f, true}}},
                      ToggledHoldCase{
                          "SpawnedOnItNormalAgainOnceItWouldHaveLeft", 10.0f, {{0.5f, true}, {4.0f, false}}}),
    [](const ::testing::TestParamInfo<ToggledHoldCase>& info) { return std::string(info.param.name); });

// Two 10 m paths joined where a branch sends the cart from the first onto the second; a hold at 4 m on
// the first. The cart stands there from 2.25 s, leaves with the normal second at 3.25 s, is back at 2 m/s
// at 4.5 m by 3.75 s and takes the branch at 6.5 s. Flipped once it is on the second path, the toggle
// still holds it at the hold, and flipped back lets it go on from there.
TEST_F(StageTimeHoldTest, TheToggleReachesAnObjectThatHasLeftTheHoldsPath)
{
    engine::SplineNode* junction = MakeNode("Junction", engine::Vector3(10, 0, 0));
    engine::Spline* first =
        MakeSplineThrough("First", {MakeNode("First_0", engine::Vector3(0, 0, 0)), junction});
    engine::Spline* second =
        MakeSplineThrough("Second", {junction, MakeNode("Second_1", engine::Vector3(10, 0, 10))});
    auto* branch = junction->GetGameObject()->AddComponent<SplinePathBranch>();
    branch->splineNode.Reset(junction);
    branch->SetExitSpline(second);
    hold = AddMarker<StageTimeHold>("Hold", first, 4.0f);
    hold->actionData = {StageTimeHold::ActionData(0, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)};
    cart = AddProp("Cart", first, 0.0f);
    StageTimeHoldToggle* toggle = AddToggle();
    Start();
    struct Visit
    {
        float time;
        bool infinite;
        engine::Spline* spline;
        float offset;
    };
    const Visit visits[] = {{8.0f, false, second, 3.0f},
                            {8.0f, true, first, 4.0f},
                            {1.0f, true, first, 2.0f},
                            {9.0f, true, first, 4.0f},
                            {9.0f, false, second, 5.0f}};
    for (const Visit& visit : visits)
    {
        JumpTo(visit.time);
        toggle->infinite = visit.infinite;
        Step(1, kDt);
        EXPECT_EQ(cart->splineObject()->spline(), visit.spline) << "at " << visit.time;
        EXPECT_NEAR(Offset(), visit.offset, 1e-3f) << "at " << visit.time;
    }
}

struct LoopStartCase
{
    const char* name;
    float movementDistance;
    float clipLength;
    bool rootMotion;
    float start;
    float expected;
};

class StageTimeHoldLoopStartTest : public StageTimeHoldTest,
                                   public ::testing::WithParamInterface<LoopStartCase>
{
};

// The cart leaves the hold over 0.5 m and 0.5 s (5.25 s to 5.75 s after a zero-length action).
TEST_P(StageTimeHoldLoopStartTest, TheLeavingWalkStartsItsLoopWhereTheHoldAsks)
{
    const LoopStartCase& c = GetParam();
    auto* data = engine::Resources::CreateInstance<CharacterData>();
    data->heroData.Reset(movement);
    CharacterData::AnimationData walk;
    walk.name = "Walk";
    walk.identifier = 20;
    walk.movementSpeedIndex = 1;
    walk.movementDistance = c.movementDistance;
    walk.clipLength = c.clipLength;
    walk.useRootMotionCurve = c.rootMotion;
    data->fullBodyAnimationData = {walk};
    Build({StageTimeHold::ActionData(0, 0.0f, RotationData::Type::RelativeToSpline, 0.0f)});
    hold->exitSpeedStartAnimLoopOn = c.start;
    cart->GetGameObject()->AddComponent<Character>()->data.Reset(data);
    Start();
    JumpTo(5.5f);
    const StageTimePeriod leaving = cart->GetCurrentPeriod();
    ASSERT_FLOAT_EQ(leaving.final.time, 5.75f);
    EXPECT_NEAR(leaving.final.animationMovementLoopTime, c.expected, 1e-5f);
    // Back before the hold and forwards again: the regenerated period starts its loop the same way.
    JumpTo(2.0f);
    JumpTo(5.5f);
    EXPECT_NEAR(cart->GetCurrentPeriod().final.animationMovementLoopTime, c.expected, 1e-5f);
}

// By distance: 0.5 m of a 1 m cycle; by time: 0.5 s of a 2 s clip (also when root motion drives the
// clip, whatever its distance); a clip of no length covers no loop; starts wrap into 0..1.
INSTANTIATE_TEST_SUITE_P(Cases, StageTimeHoldLoopStartTest,
                         ::testing::Values(LoopStartCase{"distance", 1.0f, 0.5f, false, 0.25f, 0.75f},
                                           LoopStartCase{"distanceWraps", 1.0f, 0.5f, false, 0.75f, 0.25f},
                                           LoopStartCase{"clip", 0.0f, 2.0f, false, 0.5f, 0.75f},
                                           LoopStartCase{"rootMotion", 1.0f, 2.0f, true, 0.0f, 0.25f},
                                           LoopStartCase{"noLength", 0.0f, 0.0f, false, 0.5f, 0.5f},
                                           LoopStartCase{"startAbove1", 1.0f, 0.5f, false, 1.25f, 0.75f}),
                         [](const ::testing::TestParamInfo<LoopStartCase>& info) { return info.param.name; });

TEST_F(StageTimeHoldTest, WithoutACharacterTheLeavingLoopTimeIsLeftAlone)
{
    Build({StageTimeHold::ActionData(0, 0.0f, RotationData::Type::RelativeToSpline, 0.0f)});
    hold->exitSpeedStartAnimLoopOn = 0.5f;
    Start();
    JumpTo(5.5f);
    // The loop time the period carries over from the end of the action.
    EXPECT_EQ(cart->GetCurrentPeriod().final.animationMovementLoopTime, -1.0f);
}

TEST_F(StageTimeHoldTest, AnActionWithARootMotionClipCarriesItsCurveAndNamesItsAnimation)
{
    auto* data = engine::Resources::CreateInstance<CharacterData>();
    CharacterData::AnimationData climb;
    climb.name = "Climb";
    climb.identifier = 30;
    climb.clipLength = 1.0f;
    climb.useRootMotionCurve = true;
    climb.rootMotionCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    CharacterData::AnimationData wave = climb;
    wave.name = "Wave";
    wave.identifier = 31;
    wave.useRootMotionCurve = false;
    data->fullBodyAnimationData = {climb, wave};
    Build({StageTimeHold::ActionData(30, 1.0f, RotationData::Type::RelativeToSpline, 0.0f),
           StageTimeHold::ActionData(31, 1.0f, RotationData::Type::RelativeToSpline, 0.0f)});
    cart->GetGameObject()->AddComponent<Character>()->data.Reset(data);
    Start();
    JumpTo(5.5f);
    ASSERT_TRUE(cart->GetCurrentPeriod().rootMotionOverride());
    EXPECT_FLOAT_EQ(cart->GetCurrentPeriod().rootMotionOverride()->Evaluate(0.5f), 0.5f);
    JumpTo(6.5f);
    EXPECT_FALSE(cart->GetCurrentPeriod().rootMotionOverride());
    EXPECT_EQ(hold->actionData[0].ToString(cart), "[Climb 1]");
    EXPECT_EQ(StageTimeHold::ActionData(99, 2.0f, RotationData::Type::RelativeToSpline, 0.0f).ToString(cart),
              "[99 2]");
}

}  // namespace
}  // namespace holms
