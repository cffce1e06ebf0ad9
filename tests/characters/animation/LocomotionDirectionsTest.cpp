/*
 * Sends a walking character past a direction marker on a straight path and checks the periods that
 * end up in the controller's history, besides where the body stands. Clips and markers are set up
 * first, then the character is added, StartLevel runs, JumpTo moves stage time past the marker,
 * and Written picks out what followed it. Most expected numbers start from one fact: a marker at
 * 10 m takes over half a metre early, at 9.5 m, which a 2 m/s walk from zero reaches at 4.75 s.
 * Tests that only ask a transition for its offsets skip the start and the jump.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/animation/CustomLocomotionDirection.h"
#include "characters/animation/LocomotionDirection.h"
#include "characters/animation/LocomotionTransition.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "stagetime/objects/StageTimePeriodHistory.h"
#include "tests/characters/footsteps/CharacterTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// Covers float rounding in summed times and offsets. Positions read back from the body are given a
// wider 1e-3.
constexpr float kSlack = 1e-4f;

// A character walking a 30 m path at 2 m/s (speed index 1); index 2 is 4 m/s.
class LocomotionTest : public test::CharacterTestRig
{
protected:
    // Tests with several cases call this again after ResetWorld. That replaces the path and the
    // animation table, so pointers from the previous case are stale and extra clips must be added
    // anew.
    void SetUp() override
    {
        CharacterTestRig::SetUp();
        movement->movementSpeedValues = {0.0f, 2.0f, 4.0f};
        path = MakeLine("Path", 30.0f);
    }

    // Clips are actions unless a test changes the type to Locomotion, which makes them a walk
    // cycle for their speed index. The animator has states for 300, 400 and 500 beside the rig's
    // own three, so a clip that is to be shown needs one of those identifiers.
    static CharacterData::AnimationData Clip(int32_t identifier, int32_t speedIndex, float distance,
                                             float length)
    {
        CharacterData::AnimationData clip;
        clip.name = "Clip" + std::to_string(identifier);
        clip.identifier = identifier;
        clip.type = CharacterAnimationType::Action;
        clip.movementSpeedIndex = speedIndex;
        clip.movementDistance = distance;
        clip.clipLength = length;
        return clip;
    }

    /// The periods the direction wrote after the controller's own period that it marked.
    std::vector<StageTimePeriod> Written(const StageTimeDirection* direction) const
    {
        // Holds copies, so the result stays usable after a later JumpTo changes the history. The
        // walker must have been assigned before this is called.
        std::vector<StageTimePeriod> periods;
        const StageTimePeriodHistory* history = walker.controller->GetHistory();
        bool marked = false;
        for (int32_t i = 0; i < history->Count(); ++i)
        {
            const StageTimePeriod& period = history->Get(i);
            // The first period that names the direction only raises the flag and is left out;
            // everything after it is kept, including what the controller wrote later on. Hence
            // callers check for a minimum size. The result is empty if the direction was never
            // reached.
            if (marked)
                periods.push_back(period);
            else
                marked = period.direction == direction;
        }
        return periods;
    }

    engine::Spline* path = nullptr;
    Rig walker;
};

void ExpectSpan(const StageTimePeriod& period, float fromTime, float toTime, float fromOffset, float toOffset)
{
    // None of these checks stops the test, so one wrong period reports all of its wrong ends
    // together.
    EXPECT_NEAR(period.initial.time, fromTime, kSlack);
    EXPECT_NEAR(period.final.time, toTime, kSlack);
    EXPECT_NEAR(period.initial.offset, fromOffset, kSlack);
    EXPECT_NEAR(period.final.offset, toOffset, kSlack);
}
}  // namespace

TEST_F(LocomotionTest, ADirectionChangesTheSpeedLinearlyUpToItsLeaveOffset)
{
    struct Case
    {
        float adjustment;
        float newSpeed;
    };
    // The new speed is the index 2 speed times one plus the adjustment: 4 x 1.5 = 6 and 4 x 0.5 =
    // 2. The last case equals the walking speed, so there the change is no change at all.
    const Case cases[] = {{0.0f, 4.0f}, {0.5f, 6.0f}, {-0.5f, 2.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.adjustment);
        // Each case needs its own level, since a history and a marker left from the case before
        // would mix into the periods being read.
        ResetWorld();
        SetUp();
        auto* direction = AddMarker<LocomotionDirection>("Faster", path, 10.0f);
        direction->movementSpeedIndex = 2;
        direction->speedAdjustment = c.adjustment;
        walker = AddCharacter("Odile", path, 0.0f);
        StartLevel();
        JumpTo(6.0f);

        const std::vector<StageTimePeriod> written = Written(direction);
        ASSERT_GE(written.size(), 2u);
        // 9.5 m reached at 4.75 s; one metre at the mean of the two speeds; then the controller runs on.
        const float change = 1.0f / ((2.0f + c.newSpeed) * 0.5f);
        // For a new speed of 4 the mean is 3 m/s, so the metre takes 1/3 s and ends at about 5.083
        // s; for 6 it takes 0.25 s, and for 2 it takes 0.5 s.
        ExpectSpan(written[0], 4.75f, 4.75f + change, 9.5f, 10.5f);
        EXPECT_FLOAT_EQ(written[0].final.speed, c.newSpeed);
        EXPECT_EQ(written[0].final.movementSpeedIndex, 2);
        // No direction on the period means that the marker has already let go: it shapes this one
        // metre and claims nothing after it.
        EXPECT_EQ(written[0].direction, nullptr);
        EXPECT_NEAR(written[1].initial.speed, c.newSpeed, kSlack);
        // Worked for a new speed of 6: the metre ends at 5 s, leaving one second at 6 m/s, so the
        // body stands at 16.5 m.
        EXPECT_NEAR(walker.body->splineOffset(), 10.5f + (6.0f - 4.75f - change) * c.newSpeed, 1e-3f);
    }
}

TEST_F(LocomotionTest, ARootMotionWalkCycleWritesExactlyOneCycleEachTimeItIsPassed)
{
    CharacterData::AnimationData stride = Clip(300, 2, 1.5f, 1.0f);
    stride.type = CharacterAnimationType::Locomotion;
    stride.useRootMotionCurve = true;
    // The curve maps the share of the cycle's time to the share of its distance, both from 0 to 1;
    // length and metres come from the clip.
    stride.rootMotionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    data->fullBodyAnimationData.push_back(stride);
    auto* direction = AddMarker<LocomotionDirection>("Stride", path, 10.0f);
    direction->movementSpeedIndex = 2;
    walker = AddCharacter("Odile", path, 0.0f);
    StartLevel();
    EXPECT_TRUE(direction->AnimationUsesRootMotion(walker.controller));

    JumpTo(7.0f);
    const std::vector<StageTimePeriod> first = Written(direction);
    ASSERT_GE(first.size(), 1u);
    const StageTimePeriod& cycle = first[0];
    // The cycle is one second and 1.5 m long, so it ends at 5.75 s and 11 m, beyond the 10.5 m
    // where a plain speed change would have ended.
    ExpectSpan(cycle, 4.75f, 5.75f, 9.5f, 11.0f);
    EXPECT_EQ(cycle.initial.animationIdentifier, 300);
    EXPECT_EQ(cycle.final.animationIdentifier, 300);
    EXPECT_EQ(cycle.initial.animationMovementLoopTime, 0.0f);
    EXPECT_EQ(cycle.final.animationMovementLoopTime, 1.0f);
    // The clip's own pace, 1.5 m in 1 s, wins over the 4 m/s listed for index 2.
    EXPECT_FLOAT_EQ(cycle.final.speed, 1.5f);
    ASSERT_NE(cycle.rootMotionOverride(), nullptr);
    // Half-way through the cycle the curve, not the speeds, says where the character is.
    JumpTo(5.25f);
    // An ease in and out is symmetric, so half the time gives half the distance: 9.5 + 0.75 =
    // 10.25 m.
    EXPECT_NEAR(walker.body->splineOffset(), 9.5f + 1.5f * 0.5f, 1e-3f);

    // Back before the direction and past it again: the same cycle.
    JumpTo(2.0f);
    JumpTo(7.0f);
    const std::vector<StageTimePeriod> again = Written(direction);
    ASSERT_GE(again.size(), 1u);
    // The earlier pass must leave no trace: the cycle is neither shifted nor run twice.
    ExpectSpan(again[0], 4.75f, 5.75f, 9.5f, 11.0f);
}

TEST_F(LocomotionTest, ATransitionPlaysItsClipBetweenEntryAndExitBlendedWithTheWalk)
{
    // A 1.2 s clip covering 2 m; blending with the 2 m/s walk; leaving at 4 m/s.
    data->fullBodyAnimationData.push_back(Clip(400, 3, 2.0f, 1.2f));
    struct Case
    {
        LocomotionTransition::TransitionPlacement placement;
        float entry;
        float exit;
        int32_t firstClip;
        int32_t secondClip;
        float firstSpeed;
        float secondSpeed;
        float easeAtHalf;
    };
    // Twice the clip's average pace of 2 m in 1.2 s, about 3.33 m/s.
    const float clipSpeed = 2.0f * 2.0f / 1.2f;
    // Going in, the clip ends at the marker and covers 8 to 10 m, from walk to clip. Going out, it
    // starts there and covers 10 to 12 m, from clip to walk, so the clips, the speeds and the ease
    // all swap ends.
    const Case cases[] = {
        {LocomotionTransition::TransitionPlacement::TransitionIn, 8.0f, 10.0f, kWalk, 400, 2.0f, clipSpeed,
         AnimationCurveUtils::EaseOut().Evaluate(0.5f)},
        {LocomotionTransition::TransitionPlacement::TransitionOut, 10.0f, 12.0f, 400, kWalk, clipSpeed, 2.0f,
         AnimationCurveUtils::EaseIn().Evaluate(0.5f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.placement));
        ResetWorld();
        SetUp();
        data->fullBodyAnimationData.push_back(Clip(400, 3, 2.0f, 1.2f));
        auto* step = AddMarker<LocomotionTransition>("Step", path, 10.0f);
        step->transition = c.placement;
        step->approachMovement = 1;
        // Index 1 has both a 2 m/s speed and the walk cycle, so the blend's walking end can show a
        // real clip.
        step->blendMovementIndex = 1;
        step->exitMovement = 2;
        step->motionAnim = {CharacterIdentifier::Odile, 400};
        step->rotationData = RotationData(RotationData::Type::Absolute, 90.0f);
        walker = AddCharacter("Odile", path, 0.0f);
        StartLevel();
        EXPECT_NEAR(step->entryPosition().offset(), c.entry, kSlack);
        EXPECT_NEAR(step->exitPosition().offset(), c.exit, kSlack);
        EXPECT_NEAR(step->approachOffset(), c.entry - 0.5f, kSlack);
        EXPECT_NEAR(step->leaveOffset(), c.exit + 0.5f, kSlack);

        JumpTo(12.0f);
        const std::vector<StageTimePeriod> written = Written(step);
        ASSERT_GE(written.size(), 3u);
        // Going in, this is 7.5 m at 2 m/s, or 3.75 s, and the clip runs from 4 to 5.2 s. Going
        // out, it is 4.75 s and the clip runs from 5 to 6.2 s. The jump to 12 s lies well past
        // both.
        const float arrive = (c.entry - 0.5f) / 2.0f;
        // Approach: the last half metre at the approach speed, facing as the transition asks.
        ExpectSpan(written[0], arrive, arrive + 0.25f, c.entry - 0.5f, c.entry);
        EXPECT_EQ(written[0].direction, step);
        EXPECT_EQ(written[0].final.rotation.type(), RotationData::Type::Absolute);
        // The clip.
        const StageTimePeriod& clip = written[1];
        // The time span is the clip's full 1.2 s, and the loop time runs from 0 to 1 over it, so
        // the clip is played once and not cut.
        ExpectSpan(clip, arrive + 0.25f, arrive + 1.45f, c.entry, c.exit);
        EXPECT_EQ(clip.initial.animationIdentifier, c.firstClip);
        EXPECT_EQ(clip.final.animationIdentifier, c.secondClip);
        EXPECT_NEAR(clip.initial.speed, c.firstSpeed, kSlack);
        EXPECT_NEAR(clip.final.speed, c.secondSpeed, kSlack);
        EXPECT_EQ(clip.initial.animationMovementLoopTime, 0.0f);
        EXPECT_EQ(clip.final.animationMovementLoopTime, 1.0f);
        ASSERT_NE(clip.animationBlendCurve, nullptr);
        EXPECT_EQ(clip.direction, step);
        // Leaving at the exit speed; control goes back to the controller.
        const StageTimePeriod& leaving = written[2];
        EXPECT_NEAR(leaving.initial.offset, c.exit, kSlack);
        EXPECT_NEAR(leaving.final.offset, c.exit + 0.5f, kSlack);
        EXPECT_FLOAT_EQ(leaving.final.speed, 4.0f);
        EXPECT_EQ(leaving.direction, nullptr);
        // Going in, the character keeps the requested facing as it leaves; going out, it turns
        // back to following the spline.
        EXPECT_EQ(leaving.final.rotation.type(),
                  c.placement == LocomotionTransition::TransitionPlacement::TransitionIn
                      ? RotationData::Type::Absolute
                      : RotationData::Type::RelativeToSpline);

        // Half-way through the clip the animator shows both clips, weighted by the ease.
        JumpTo(arrive + 0.25f + 0.6f);
        // Layer 0 shows the clip being left and layer 1 the one being entered. Only the weight of
        // layer 1 follows the ease; 0.6 s is half of the 1.2 s clip.
        EXPECT_EQ(Layer(walker, 0).first, c.firstClip);
        EXPECT_EQ(Layer(walker, 1).first, c.secondClip);
        EXPECT_NEAR(walker.engineAnimator->GetLayerWeight(1), c.easeAtHalf, 1e-4f);
    }
}

TEST_F(LocomotionTest, ATransitionsWalkingEndFallsBackToItsIndexSpeed)
{
    data->fullBodyAnimationData.push_back(Clip(400, 3, 2.0f, 1.2f));
    struct Case
    {
        float blendFromSpeed;
        float walkSpeed;
    };
    // Only a positive speed replaces the one from the index. Zero counts as unset just as -1 does,
    // so both give the 4 m/s of index 2.
    const Case cases[] = {{-1.0f, 4.0f}, {0.0f, 4.0f}, {3.0f, 3.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.blendFromSpeed);
        ResetWorld();
        SetUp();
        data->fullBodyAnimationData.push_back(Clip(400, 3, 2.0f, 1.2f));
        auto* step = AddMarker<LocomotionTransition>("Step", path, 10.0f);
        step->blendMovementIndex = 2;
        step->blendFromSpeed = c.blendFromSpeed;
        step->motionAnim = {CharacterIdentifier::Odile, 400};
        walker = AddCharacter("Odile", path, 0.0f);
        StartLevel();
        JumpTo(8.0f);
        const std::vector<StageTimePeriod> written = Written(step);
        ASSERT_GE(written.size(), 2u);
        // The placement is left at its default, where walking is the start of the clip. The
        // walking speed is therefore on the initial side of the second period, after the approach.
        EXPECT_FLOAT_EQ(written[1].initial.speed, c.walkSpeed);
        // The table has no walk cycle at index 2: its default clip.
        EXPECT_EQ(written[1].initial.animationIdentifier, kIdle);
    }
}

TEST_F(LocomotionTest, ATransitionsEntryAndExitStayOnTheSpline)
{
    data->fullBodyAnimationData.push_back(Clip(400, 3, 2.0f, 1.2f));
    walker = AddCharacter("Odile", path, 0.0f);
    auto* early = MakeOnSpline<LocomotionTransition>("Early", path, 1.0f);
    early->motionAnim = {CharacterIdentifier::Odile, 400};
    // The entry itself may lie before the path's start, 1 - 2 = -1 m. What is held to the path is
    // the offset where the transition takes over: 0 instead of -1.5.
    EXPECT_NEAR(early->entryPosition().offset(), -1.0f, kSlack);
    EXPECT_EQ(early->approachOffset(), 0.0f);

    auto* late = MakeOnSpline<LocomotionTransition>("Late", path, 29.0f);
    late->motionAnim = {CharacterIdentifier::Odile, 400};
    late->transition = LocomotionTransition::TransitionPlacement::TransitionOut;
    EXPECT_NEAR(late->exitPosition().offset(), 31.0f, kSlack);
    // The same at the far end: the exit lies at 31 m, but control is given back at the path's 30 m
    // instead of 31.5.
    EXPECT_EQ(late->leaveOffset(), 30.0f);

    // An action offset, when there is one, is the distance the clip covers.
    data->fullBodyAnimationData.back().actionOffset = engine::Vector3(0.0f, 3.0f, 4.0f);
    // The length of (0, 3, 4) is 5, which replaces the clip's movement distance of 2.
    EXPECT_FLOAT_EQ(late->animationDistance(), 5.0f);
}

TEST_F(LocomotionTest, ATransitionRelativeToANodeEntersOrLeavesAtTheControlNode)
{
    engine::Spline* steps = MakeSpline("Steps", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}, {16, 0, 0}});
    auto* transition = MakeOnSpline<LocomotionTransition>("Door", steps, 8.0f);
    // Without a node to relate to there is no control node.
    EXPECT_EQ(transition->controlNode(), nullptr);
    transition->relativeToNode.Reset(steps->GetNode(2));
    struct Case
    {
        LocomotionTransition::TransitionPlacement placement;
        int32_t count;
        int expectedNode;
        float entry;
        float exit;
    };
    // Nodes stand 4 m apart and node 2 is the reference. Going in counts back from it, so two
    // nodes give node 0 and an entry at 0 m; going out counts forward, so two give node 4 and an
    // exit at 16 m. The reference stays the other end, at 8 m. No clip is named, so the distance
    // comes from the nodes alone.
    const Case cases[] = {
        {LocomotionTransition::TransitionPlacement::TransitionIn, 1, 1, 4.0f, 8.0f},
        {LocomotionTransition::TransitionPlacement::TransitionIn, 2, 0, 0.0f, 8.0f},
        {LocomotionTransition::TransitionPlacement::TransitionOut, 1, 3, 8.0f, 12.0f},
        {LocomotionTransition::TransitionPlacement::TransitionOut, 2, 4, 8.0f, 16.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        // One transition serves all cases, so its control node must follow these fields each time
        // and not be remembered from the first answer.
        transition->transition = c.placement;
        transition->nodeCountToInclude = c.count;
        EXPECT_EQ(transition->controlNode(), steps->GetNode(c.expectedNode));
        EXPECT_NEAR(transition->entryPosition().offset(), c.entry, kSlack);
        EXPECT_NEAR(transition->exitPosition().offset(), c.exit, kSlack);
    }
}

TEST_F(LocomotionTest, ACustomDirectionSlowsIntoItsActionAndOutAgain)
{
    // The action is the walk cycle of index 2: 2 s covering 3 m.
    CharacterData::AnimationData action = Clip(500, 2, 3.0f, 2.0f);
    action.type = CharacterAnimationType::Locomotion;
    data->fullBodyAnimationData.push_back(action);
    // One expected period. A negative loop time means that this end is not compared, and
    // keepsControl tells whether the period still names the marker as its direction.
    struct Expected
    {
        float duration;
        float fromLoop;
        float toLoop;
        float distance;
        float fromSpeed;
        float toSpeed;
        bool keepsControl;
    };
    struct Case
    {
        int32_t exitIndex;
        std::vector<Expected> periods;
    };
    // The blend in takes 0.08 s of the 2 s clip, so it ends at loop time 0.04 and covers 0.04 x 3
    // = 0.12 m, which is also 0.08 s at the mean of 2 and 1 m/s. The blend out covers its last
    // tenth, 0.3 m in 0.2 s, a mean of 1.5 m/s: reaching 2 at the end it must start at 1, and
    // stopping at 0 it must start at 3.
    const Case cases[] = {
        {1,
         {{0.25f, -1.0f, -1.0f, 0.5f, 2.0f, 2.0f, true},
          {0.08f, -1.0f, 0.04f, 0.12f, 2.0f, 1.0f, true},
          {1.72f, 0.04f, 0.9f, 3.0f, 4.0f, 4.0f, true},
          {0.2f, 0.9f, -1.0f, 0.3f, 1.0f, 2.0f, false}}},
        // Standing at the exit: a leaving period back up to the arrival speed follows.
        {0,
         {{0.25f, -1.0f, -1.0f, 0.5f, 2.0f, 2.0f, true},
          {0.08f, -1.0f, 0.04f, 0.12f, 2.0f, 1.0f, true},
          {1.72f, 0.04f, 0.9f, 3.0f, 4.0f, 4.0f, true},
          {0.2f, 0.9f, -1.0f, 0.3f, 3.0f, 0.0f, true},
          {0.2f, -1.0f, -1.0f, 0.2f, 0.0f, 2.0f, false}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.exitIndex);
        ResetWorld();
        SetUp();
        data->fullBodyAnimationData.push_back(action);
        auto* custom = AddMarker<CustomLocomotionDirection>("Sit", path, 10.0f);
        custom->actionMovementIndex = 2;
        custom->blendInTime = 0.08f;
        custom->blendOutTime = 0.2f;
        custom->exitMovementIndex = c.exitIndex;
        walker = AddCharacter("Odile", path, 0.0f);
        StartLevel();
        JumpTo(12.0f);
        const std::vector<StageTimePeriod> written = Written(custom);
        // Strictly more than the listed periods, because the last check of the case reads the one
        // that follows them.
        ASSERT_GT(written.size(), c.periods.size());
        for (size_t i = 0; i < c.periods.size(); ++i)
        {
            SCOPED_TRACE(i);
            const StageTimePeriod& period = written[i];
            const Expected& e = c.periods[i];
            EXPECT_NEAR(period.duration(), e.duration, kSlack);
            EXPECT_NEAR(period.distance(), e.distance, kSlack);
            EXPECT_NEAR(period.initial.speed, e.fromSpeed, kSlack);
            EXPECT_NEAR(period.final.speed, e.toSpeed, kSlack);
            // Only the last listed period gives control back; were an earlier one to do so, the
            // controller would take over in the middle of the action.
            EXPECT_EQ(period.direction == custom, e.keepsControl);
            // Loop times the clip's periods set or carry on (-1 here: inherited from the walk or
            // filled in by the animator).
            if (e.fromLoop >= 0.0f)
            {
                EXPECT_NEAR(period.initial.animationMovementLoopTime, e.fromLoop, kSlack);
            }
            if (e.toLoop >= 0.0f)
            {
                EXPECT_NEAR(period.final.animationMovementLoopTime, e.toLoop, kSlack);
                // The action clip is only required where a period ends inside it; an end without a
                // loop time of its own may show another clip.
                EXPECT_EQ(period.final.animationIdentifier, 500);
            }
        }
        EXPECT_EQ(written[c.periods.size()].direction, nullptr);
    }
}

TEST_F(LocomotionTest, ACustomDirectionWithARootMotionCurveMovesByTheCutCurve)
{
    CharacterData::AnimationData action = Clip(500, 2, 3.0f, 2.0f);
    action.useRootMotionCurve = true;
    action.rootMotionCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    data->fullBodyAnimationData.push_back(action);
    auto* custom = AddMarker<CustomLocomotionDirection>("Sit", path, 10.0f);
    custom->actionMovementIndex = 2;
    // Half a second is a quarter of the 2 s clip, at both ends, which leaves the middle half for
    // the period between them.
    custom->blendInTime = 0.5f;
    custom->blendOutTime = 0.5f;
    walker = AddCharacter("Odile", path, 0.0f);
    StartLevel();
    JumpTo(12.0f);
    const std::vector<StageTimePeriod> written = Written(custom);
    ASSERT_GE(written.size(), 4u);
    // A straight curve: a quarter of the distance in, half in the middle, a quarter out.
    EXPECT_NEAR(written[1].distance(), 0.75f, kSlack);
    EXPECT_NEAR(written[2].distance(), 1.5f, kSlack);
    // A straight curve keeps one pace throughout, 3 m in 2 s, whatever the speed table says for
    // index 2.
    EXPECT_NEAR(written[2].final.speed, 1.5f, kSlack);
    EXPECT_NEAR(written[3].distance(), 0.75f, kSlack);
    // Starts at 1 because period 0 is the approach, which is walked and follows no part of the
    // curve.
    for (size_t i = 1; i <= 3; ++i)
        EXPECT_NE(written[i].rootMotionOverride(), nullptr) << i;
    // One cached curve for each of the three cut pieces: in, middle and out.
    EXPECT_EQ(data->GetCachedCurveCount(), 3u);
}

TEST_F(LocomotionTest, ALeavingPeriodThatWouldGoBackwardsIsReported)
{
    data->fullBodyAnimationData.push_back(Clip(500, 2, 3.0f, 2.0f));
    auto* custom = AddMarker<CustomLocomotionDirection>("Sit", path, 10.0f);
    custom->actionMovementIndex = 2;
    custom->blendOutTime = 0.2f;
    // Standing at the exit is what calls for a separate leaving period. It would begin 0.3 m on
    // and end at 0.1 m, which is 0.2 m backwards.
    custom->exitMovementIndex = 0;
    // The out period covers 0.3 m; leaving only 0.1 m on from its start goes back.
    custom->leaveDistance = 0.1f;
    walker = AddCharacter("Odile", path, 0.0f);
    StartLevel();
    // Created after StartLevel, so only messages from the jump are searched.
    engine::test::LogCapture log;
    JumpTo(12.0f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Stagetime period goes backwards!:Period fromT:"))
        << log.Describe();
}

TEST_F(LocomotionTest, AnActionClipOfNoLengthIsReportedInsteadOfDividingByZero)
{
    auto* custom = AddMarker<CustomLocomotionDirection>("Sit", path, 10.0f);
    custom->actionMovementIndex = 7;  // no clip there: the table's default, which has no length
    // Neither clip in the table has this identifier, so the fallback finds nothing. With the usual
    // default it would be Idle, whose 2 s length would leave nothing to report.
    data->defaultAnimationId = 999;
    walker = AddCharacter("Odile", path, 0.0f);
    StartLevel();
    engine::test::LogCapture log;
    JumpTo(12.0f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Sit: the action clip [Anim:|0] has no length"))
        << log.Describe();
    // A division of zero by zero would give NaN, and each later period built on it would carry it
    // on, so every period after the marker is checked and not just the action's own.
    for (const StageTimePeriod& period : Written(custom))
    {
        EXPECT_FALSE(std::isnan(period.final.offset));
        EXPECT_FALSE(std::isnan(period.final.speed));
        EXPECT_FALSE(std::isnan(period.final.animationMovementLoopTime));
    }
}

}  // namespace holms
