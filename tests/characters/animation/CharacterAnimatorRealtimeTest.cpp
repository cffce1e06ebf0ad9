/*
 * Plays clips on a character's real-time animation layer and checks the layer's weight, the slide
 * of the body to its target, the pause of the path controller and the finished callback. In the
 * usual course the level starts, a Play call begins the action, and frames of a fixed length carry
 * it on until it runs past its clip or is ended by hand. A pausing action holds the controller
 * while it plays; the end releases it to catch up with stage time. The last test drives a separate
 * action object by hand, with its own timer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/animation/CharacterAnimator.h"
#include "characters/animation/CharacterAnimatorRealtimeAction.h"
#include "characters/animation/CharacterAnimatorStageTimeAction.h"
#include "engine/core/GameObject.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "tests/characters/footsteps/CharacterTestRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using AnimType = CharacterAnimatorStageTimeAction::AnimType;
using engine::test::ExpectNear;

// Frames of an exact binary length, so timers add up exactly.
constexpr double kFrame = 0.125;
constexpr int32_t kSit = 300;
constexpr int32_t kSitWithLantern = 400;

// Odile stands 2 m along a path on +X (stage time does not move); a bench stands at (4, 0, 2) facing
// +Z, and sitting on it is a 2 s clip that fades over 0.5 s and places her 1 m in front of it.
class CharacterAnimatorRealtimeTest : public test::CharacterTestRig
{
protected:
    void SetUp() override
    {
        CharacterTestRig::SetUp();
        CharacterData::AnimationData sit;
        sit.name = "Sit";
        sit.identifier = kSit;
        sit.type = CharacterAnimationType::Action;
        sit.clipLength = 2.0f;
        sit.realtimeBlend = 0.5f;
        sit.actionOffset = engine::Vector3(0.0f, 0.0f, -1.0f);
        // A copy under another identifier: the two clips differ in nothing else, so a test tells
        // them apart by identifier alone.
        CharacterData::AnimationData sitWithLantern = sit;
        sitWithLantern.identifier = kSitWithLantern;
        // One test edits this entry as fullBodyAnimationData[2], so its place in the list matters.
        data->fullBodyAnimationData.push_back(sit);
        data->fullBodyAnimationData.push_back(sitWithLantern);
        path = MakeLine("Path", 30.0f);
        odile = AddCharacter("Odile", path, 2.0f);
        bench = engine::GameObject::Create("Bench")->GetTransform();
        bench->SetPosition(engine::Vector3(4.0f, 0.0f, 2.0f));
    }

    // Makes a callback that raises the fixture's finished counter. All callbacks made here share
    // that counter, so a test with two actions gives one of them a counter of its own.
    CharacterAnimator::FinishedCallback Counting()
    {
        return [this] { ++finished; };
    }

    /// The controller's clock was released and catches up over 0.2 s.
    void ExpectCatchingUp()
    {
        EXPECT_EQ(odile.controller->controllerTime.state(), TimeTracker::State::UNPAUSING);
        EXPECT_FLOAT_EQ(odile.controller->controllerTime.catchUpTime(), 0.2f);
        // Two frames make 0.25 s, just past the 0.2 s of catching up.
        Step(2, kFrame);
        EXPECT_FALSE(odile.controller->IsPaused());
    }

    /// The weight last asked of the real-time layer, before the animator clamps it.
    float AskedWeight2() const
    {
        const std::vector<engine::AnimatorRequest>& requests = odile.engineAnimator->GetRequests();
        // Newest request first, so the first match is the latest weight asked for. -1 means that
        // none was asked.
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
        {
            if (request->kind == engine::AnimatorRequest::Kind::SetLayerWeight &&
                request->layer == CharacterAnimator::kRealtimeLayer)
                return request->floatValue;
        }
        return -1.0f;
    }

    engine::Vector3 Position() const { return odile.body->GetTransform()->GetPosition(); }
    float Weight2() const { return odile.engineAnimator->GetLayerWeight(CharacterAnimator::kRealtimeLayer); }

    engine::Spline* path = nullptr;
    Rig odile;
    engine::Transform* bench = nullptr;
    int finished = 0;
};
}  // namespace

TEST_F(CharacterAnimatorRealtimeTest, AClipFadesInAndOutSlidingToItsPlaceAndEndsPastItsLength)
{
    StartLevel();
    EXPECT_FLOAT_EQ(odile.animator->PlayRealtimeAnimation(kSit, bench, Counting()), 2.0f);
    EXPECT_TRUE(odile.controller->IsPaused());
    EXPECT_TRUE(odile.animator->IsInteracting());
    const engine::Vector3 start(2.0f, 0.0f, 0.0f);
    const engine::Vector3 seat(4.0f, 0.0f, 1.0f);
    struct Case
    {
        int frames;
        float weight;
    };
    // Frames counted from the start; 0.125 s each.
    const Case cases[] = {{2, 0.5f}, {4, 1.0f}, {12, 1.0f}, {14, 0.5f}, {16, 0.0f}};
    // The weight is the time from the nearer end of the clip over the 0.5 s fade, at most 1. Two
    // frames are 0.25 s, so 0.5; 14 frames are 1.75 s with 0.25 s left, so 0.5 again.
    int played = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frames);
        // The cases count frames from the start, so only the difference to the previous case is
        // stepped.
        Step(c.frames - played, kFrame);
        played = c.frames;
        EXPECT_TRUE(odile.animator->IsPlayingRealTimeAnimation());
        EXPECT_NEAR(Weight2(), c.weight, 1e-5f);
        // The body follows the same weight as the layer, so the fade-out also carries her back to
        // where she began.
        ExpectNear(Position(), engine::Lerp(start, seat, c.weight));
        const engine::AnimatorStateInfo state = odile.engineAnimator->GetCurrentAnimatorStateInfo(2);
        EXPECT_EQ(state.shortNameHash, kSit);
        EXPECT_NEAR(state.normalizedTime, static_cast<float>(c.frames * kFrame) / 2.0f, 1e-5f);
        EXPECT_EQ(odile.engineAnimator->GetInteger(CharacterAnimator::FullBodyAnimationRealtimeHash()), kSit);
        EXPECT_EQ(finished, 0);
    }
    // 16 frames are exactly 2 s, and the action was still playing then. It ends only once its
    // timer is past the length, which takes this one frame more.
    Step(1, kFrame);
    EXPECT_FALSE(odile.animator->IsPlayingRealTimeAnimation());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Weight2(), 0.0f);
    ExpectCatchingUp();
}

TEST_F(CharacterAnimatorRealtimeTest, WithoutABlendTheLayerIsFullAndTheCharacterSnapsToItsPlace)
{
    StartLevel();
    struct Case
    {
        const char* name;
        float realtimeBlend;
        bool allowBlend;
    };
    const Case cases[] = {{"no blend time", 0.0f, true}, {"blend not allowed", 0.5f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Written to the table before the clip is played, so the new action starts with this
        // case's fade.
        data->fullBodyAnimationData[2].realtimeBlend = c.realtimeBlend;
        odile.animator->PlayRealtimeAnimation(kSit, bench, nullptr, c.allowBlend);
        Step(1, kFrame);
        EXPECT_EQ(Weight2(), 1.0f);
        ExpectNear(Position(), engine::Vector3(4.0f, 0.0f, 1.0f));
        // Turning the forward axis by the body's rotation gives the way she faces; it must match
        // the bench's +Z.
        const engine::Vector3 facing = odile.body->GetTransform()->GetRotation() * engine::Vector3(0, 0, 1);
        ExpectNear(facing, engine::Vector3(0.0f, 0.0f, 1.0f));
        // Ended by hand so that the next case doesn't start on top of a playing action.
        odile.animator->EndRealtimeAnimation();
    }
}

TEST_F(CharacterAnimatorRealtimeTest, ALoopingClipKeepsFadingInUntilItsOwnerEndsIt)
{
    StartLevel();
    odile.animator->PlayRealtimeLoopingAnimation(kSit, bench, Counting());
    Step(40, kFrame);  // 5 s: more than twice the clip
    EXPECT_TRUE(odile.animator->IsPlayingRealTimeAnimation());
    // Elapsed time over fade time, 1 / 0.5 = 2, with no upper limit. A looping clip has no
    // fade-out, so the ratio just keeps growing.
    EXPECT_FLOAT_EQ(odile.animator->stageTimeAnimator.GetLayerBlendRatio(1.0f), 2.0f);
    // The game asks for the unclamped weight; the animator keeps it within 1.
    EXPECT_FLOAT_EQ(AskedWeight2(), 10.0f);
    EXPECT_EQ(Weight2(), 1.0f);
    // The slide is limited as well: a ratio of 10 must not carry her past the seat.
    ExpectNear(Position(), engine::Vector3(4.0f, 0.0f, 1.0f));
    EXPECT_TRUE(odile.controller->IsPaused());

    odile.animator->EndRealtimeAnimation();
    // The callback waits for the owner's call; running past the clip's length more than twice
    // didn't raise it.
    EXPECT_EQ(finished, 1);
    ExpectCatchingUp();
}

TEST_F(CharacterAnimatorRealtimeTest, ALaggingControllerPlaysTheClipFasterButNeverTheJumper)
{
    struct Case
    {
        CharacterIdentifier identifier;
        float stageJump;
        float expectedFactor;
    };
    // The fix curve gives half the lag; a paused controller lags as stage time moves on.
    const Case cases[] = {
        {CharacterIdentifier::Odile, 0.0f, 1.0f},
        {CharacterIdentifier::Odile, 1.0f, 1.5f},
        {CharacterIdentifier::Jumper, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stageJump);
        // Each case needs a new world, because the character's identifier is given when it is
        // added. Only the rig's SetUp is run again and not this fixture's, so there is no new
        // bench, and the clip is played without a target.
        ResetWorld();
        CharacterTestRig::SetUp();
        data->fullBodyAnimationData.push_back(data->fullBodyAnimationData[0]);
        data->fullBodyAnimationData.back().identifier = kSit;
        data->fullBodyAnimationData.back().clipLength = 10.0f;
        path = MakeLine("Path", 30.0f);
        odile = AddCharacter("Walker", path, 2.0f, c.identifier);
        StartLevel();
        // The factor is 1 plus the curve's value at the lag. The line runs from 0 at no lag to 1
        // at 2 s, so a lag of 1 s gives 1.5.
        odile.animator->globalGameSettingsFixCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
        odile.animator->PlayRealtimeLoopingAnimation(kSit, nullptr, nullptr);
        Jump(c.stageJump);
        EXPECT_NEAR(odile.animator->GetRealtimeSpeedFactor(), c.expectedFactor, 1e-4f);
        // One frame of kDt has passed, so the timer shows the factor at work: 1.5 frames' worth
        // for the lagging Odile, one for the Jumper with the same lag.
        EXPECT_NEAR(odile.animator->stageTimeAnimator.timer, c.expectedFactor * static_cast<float>(kDt),
                    1e-5f);
    }
}

TEST_F(CharacterAnimatorRealtimeTest, StartingWhilePlayingFinishesTheOldActionFirst)
{
    StartLevel();
    engine::test::LogCapture log;
    int first = 0;
    // A counter of its own, so that the callback of the replaced action can be told from that of
    // the new one.
    odile.animator->PlayRealtimeAnimation(kSit, bench, [&first] { ++first; });
    Step(2, kFrame);
    odile.animator->PlayRealtimeAnimationNoPause(kSit, Counting());
    // The old action's owner hears of the end at once, within the second Play call and before any
    // frame is stepped.
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Can't double play RealTimeAnimations - quick finishing old anim"));
    // The new action starts from zero and takes over nothing of the 0.25 s already played.
    EXPECT_EQ(odile.animator->stageTimeAnimator.timer, 0.0f);
    // 17 frames are 2.125 s, the first frame past the 2 s clip. The first callback must not come a
    // second time.
    Step(17, kFrame);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(CharacterAnimatorRealtimeTest, EndingWithoutAPausedControllerLeavesItsTimeAlone)
{
    StartLevel();
    odile.animator->PlayRealtimeAnimationNoPause(kSit, Counting());
    EXPECT_FALSE(odile.controller->IsPaused());
    Jump(1.0f);
    // The controller was never paused, so it moves with the stage time jump and no offset builds
    // up.
    EXPECT_NEAR(odile.controller->GetVirtualTimeOffset(), 0.0f, 1e-5f);
    odile.animator->EndRealtimeAnimation();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(odile.controller->IsPaused());
    // Ending must not start a catch-up either, so a second jump is followed just as closely.
    Jump(1.0f);
    EXPECT_NEAR(odile.controller->GetVirtualTimeOffset(), 0.0f, 1e-5f);
}

TEST_F(CharacterAnimatorRealtimeTest, AnUnknownClipEndsOnItsFirstStep)
{
    StartLevel();
    // The length of 0 tells the caller that there is no such clip, but the action has begun all
    // the same: the controller is held until the first step ends it and lets go.
    EXPECT_EQ(odile.animator->PlayRealtimeAnimation(999, bench, Counting()), 0.0f);
    Step(1, kFrame);
    EXPECT_EQ(finished, 1);
    ExpectCatchingUp();
}

TEST_F(CharacterAnimatorRealtimeTest, PausingTheActionFreezesItsTimerAndReportsNoEnd)
{
    StartLevel();
    odile.animator->PlayRealtimeAnimation(kSit, bench, Counting());
    Step(2, kFrame);
    odile.animator->PauseRealtimeAnimation();
    Step(40, kFrame);
    // The two frames before the pause, 0.25 s. An exact comparison works because the frame length
    // has an exact binary form.
    EXPECT_EQ(odile.animator->stageTimeAnimator.timer, 0.25f);
    // A paused action has no foreseeable end, so whoever waits for the remaining time gets
    // infinity and not 1.75 s.
    EXPECT_EQ(odile.animator->stageTimeAnimator.GetRemainingTime(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(finished, 0);
    odile.animator->UnpauseRealtimeAnimation();
    EXPECT_FLOAT_EQ(odile.animator->stageTimeAnimator.GetRemainingTime(), 1.75f);
    // 14 frames would bring the timer to exactly 2 s, where the action still plays; the 15th takes
    // it past the end.
    Step(15, kFrame);
    EXPECT_EQ(finished, 1);
}

TEST_F(CharacterAnimatorRealtimeTest, TheLanternPicksTheClipsLanternVariant)
{
    // The lantern clip comes first in the pair, the plain clip it replaces second.
    data->lanternAltAnims = {{kSitWithLantern, kSit}};
    auto* holder = odile.body->GetGameObject()->AddComponent<test::TestLanternHolder>();
    holder->hasLantern = true;
    odile.character->lanternHolder.Reset(holder);
    StartLevel();
    odile.animator->PlayRealtimeAnimation(kSit, bench, nullptr);
    // The plain clip was asked for; the swap happens inside the Play call, before the first frame.
    EXPECT_EQ(odile.animator->stageTimeAnimator.animationID, kSitWithLantern);
    Step(1, kFrame);
    EXPECT_EQ(odile.engineAnimator->GetCurrentAnimatorStateInfo(2).shortNameHash, kSitWithLantern);
    // Putting the lantern down during the action switches back; the record stays the started clip's.
    holder->hasLantern = false;
    // Setting the field tells nobody, so the event is raised by hand to make the animator look
    // again.
    holder->OnElementalStateChanged.Raise();
    EXPECT_EQ(odile.animator->stageTimeAnimator.animationID, kSit);
    EXPECT_EQ(odile.animator->stageTimeAnimator.animData.identifier, kSitWithLantern);
}

TEST_F(CharacterAnimatorRealtimeTest, TargetPlacesKeepTheSideOrTakeTheObjectsOffsetAndTurn)
{
    StartLevel();
    // The action is set up field by field and no clip is played, so the place and turn rules are
    // tested on their own.
    CharacterAnimatorStageTimeAction& action = odile.animator->stageTimeAnimator;
    bench->SetPosition(engine::Vector3(0.0f));
    odile.body->GetTransform()->SetPosition(engine::Vector3(3.0f, 0.0f, 4.0f));

    // Standing 2 m from the object on the character's own side, facing it.
    action.animData.positionIndependant = true;
    action.animData.actionOffset = engine::Vector3(0.0f, 0.0f, -2.0f);
    // She stands 5 m from the object in direction (0.6, 0, 0.8). Keeping that direction at the
    // offset's 2 m gives (1.2, 0, 1.6), and facing the object is the opposite direction.
    action.targetPosition = action.GetTargetPosition(bench);
    ExpectNear(action.targetPosition, engine::Vector3(1.2f, 0.0f, 1.6f));
    ExpectNear(action.GetTargetRotation(bench) * engine::Vector3(0, 0, 1),
               engine::Vector3(-0.6f, 0.0f, -0.8f));

    // At the object's own point, facing its forward turned by the clip's offset.
    action.animData.positionIndependant = false;
    action.animData.rotationOffset = 90.0f;
    bench->SetRotation(engine::QuaternionAngleAxis(90.0f, engine::Vector3(0, 1, 0)));
    // The quarter turn points the bench's forward along +X, so 2 m behind it is (-2, 0, 0). The
    // clip's 90 degrees come on top, and half a turn in all makes her face -Z.
    ExpectNear(action.GetTargetPosition(bench), engine::Vector3(-2.0f, 0.0f, 0.0f));
    ExpectNear(action.GetTargetRotation(bench) * engine::Vector3(0, 0, 1),
               engine::Vector3(0.0f, 0.0f, -1.0f));

    // No offset: where the action started.
    action.animData.actionOffset = engine::Vector3(0.0f);
    // A point away from both the bench at the origin and her place at (3, 0, 4), so the result can
    // only come from here.
    action.initialPosition = engine::Vector3(7.0f, 0.0f, 0.0f);
    ExpectNear(action.GetTargetPosition(bench), engine::Vector3(7.0f, 0.0f, 0.0f));
}

TEST_F(CharacterAnimatorRealtimeTest, FixingTheBlendPositionStartsTheSlideFromTheSpline)
{
    StartLevel();
    odile.animator->PlayRealtimeAnimation(kSit, bench, nullptr);
    // A wrong start on purpose; the fix must bring back her place 2 m along the path, which lies
    // on +X.
    odile.animator->stageTimeAnimator.initialPosition = engine::Vector3(9.0f);
    odile.animator->FixBlendPosition();
    ExpectNear(odile.animator->stageTimeAnimator.initialPosition, engine::Vector3(2.0f, 0.0f, 0.0f));
}

}  // namespace holms

namespace holms
{
namespace
{
TEST_F(CharacterAnimatorRealtimeTest, TheLegacyActionSlidesToTheTargetsOffsetFadesAndClearsItselfAtTheEnd)
{
    StartLevel();
    CharacterAnimatorRealtimeAction legacy;
    // This object is not the animator's own action, so the level's frames don't move its timer;
    // the UpdateRealtimeAnimation calls below do.
    legacy.Init(odile.animator);
    int called = 0;
    const float length = legacy.PlayRealtimeAnimation(kSit, bench, [&called] { ++called; });
    EXPECT_FLOAT_EQ(length, 2.0f);
    EXPECT_EQ(legacy.targetPosition, engine::Vector3(4.0f, 0.0f, 1.0f));
    struct Case
    {
        float time;
        float weight;
    };
    // The weight here is not limited: at 1 s both ends are 1 s away, so 1 / 0.5 = 2. At 0.25 s and
    // 1.75 s the nearer end is 0.25 s away, which gives 0.5.
    for (const Case& c : {Case{0.25f, 0.5f}, Case{1.0f, 2.0f}, Case{1.75f, 0.5f}})
    {
        SCOPED_TRACE(c.time);
        // The call takes a time step, so the difference to the current timer brings it to the
        // case's time.
        legacy.UpdateRealtimeAnimation(c.time - legacy.timer);
        EXPECT_FLOAT_EQ(legacy.GetLayerWeight(legacy.timer), c.weight);
        EXPECT_FLOAT_EQ(odile.engineAnimator->GetLayerWeight(2),
                        std::min(1.0f, c.weight));  // the layer clamps
    }
    // At full weight (clamped) she stands at the bench's offset.
    legacy.UpdateRealtimeAnimation(-0.75f);
    EXPECT_LT(engine::Distance(odile.body->GetTransform()->GetPosition(), engine::Vector3(4.0f, 0.0f, 1.0f)),
              1e-5f);
    // 1 s + 1.5 s is past the 2 s clip, so this one call ends the action and empties the layer.
    legacy.UpdateRealtimeAnimation(1.5f);
    EXPECT_FALSE(legacy.IsPlaying());
    EXPECT_FLOAT_EQ(odile.engineAnimator->GetLayerWeight(2), 0.0f);
    // The timed entry's callback comes after the clip's length.
    Step(15, kFrame);
    // 15 frames are 1.875 s, short of the clip's 2 s. The updates made by hand have ended the
    // action but don't bring the callback forward; it runs on the level's frames.
    EXPECT_EQ(called, 0);
    // 17 frames in all make 2.125 s, past the clip's length.
    Step(2, kFrame);
    EXPECT_EQ(called, 1);

    // An unknown clip doesn't start at all here, unlike the animator's own action, which begins
    // and ends on its first step.
    legacy.PlayRealtimeAnimation(999, bench);
    EXPECT_FALSE(legacy.IsPlaying());
}

}  // namespace
}  // namespace holms
