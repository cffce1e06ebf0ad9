/*
 * Puts one walking character on a straight 30 m path and checks which poses, layer weights and
 * events its animator produces at chosen stage times. The usual path is StartLevel, then JumpTo to
 * move stage time, then reading the two layers, the weight of layer 1 and the calls recorded by
 * the footstep player. Recorded calls and animator requests pile up, so tests clear them just
 * before the frame they measure. Where one stage matters by itself, a test skips the clock and
 * calls UpdateAnimationEvents, SendAnimationEvent or SampleAnimationAtTime directly.
 */
#include "characters/animation/CharacterAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/animation/LocomotionTransition.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "stagetime/audio/PlayRandomStageTimeClip.h"

#include "engine/math/QuaternionMath.h"
#include "tests/characters/footsteps/CharacterTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using EventType = CharacterData::AnimationEventType;

class CharacterAnimatorTest : public test::CharacterTestRig
{
protected:
    // The base runs first because MakeLine and AddCharacter build on the rig it prepares. The
    // level is left unstarted, so a test can still add a lantern holder or a marker, or take the
    // character data away, before calling StartLevel.
    void SetUp() override
    {
        CharacterTestRig::SetUp();
        path = MakeLine("Path", 30.0f);
        odile = AddCharacter("Odile", path, 0.0f);
    }

    // Keeps call order and repeats, so comparing the result with an expected list checks sequence
    // and count as well as kind. Deltas are dropped here and have to be checked on the calls
    // themselves.
    std::vector<EventType> HeardTypes() const
    {
        std::vector<EventType> types;
        for (const test::RecordingFootstepPlayer::Call& call : odile.footsteps->calls)
            types.push_back(call.type);
        return types;
    }

    engine::Spline* path = nullptr;
    Rig odile;
};
}  // namespace

// The last case goes back from 7.5 s to 0.1 s, so a pose that built up from frame to frame,
// instead of following from the stage time, would fail.
TEST_F(CharacterAnimatorTest, PosesBothLayersAtTheWalkCyclesPhaseAndBlendsByTheTimeRatio)
{
    StartLevel();
    EXPECT_EQ(odile.engineAnimator->GetSpeed(), 0.0f);
    EXPECT_TRUE(odile.engineAnimator->GetFireEvents());
    struct Case
    {
        float time;
        float phase;
    };
    // 2 m/s over a one-metre cycle: the phase is twice the time, wrapped. The run to the spline's end
    // lasts 15 s, so layer 1's weight is time / 15.
    const Case cases[] = {{0.3f, 0.6f}, {1.2f, 0.4f}, {7.5f, 0.0f}, {0.1f, 0.2f}};
    // At 1.2 s the character has walked 2.4 m: two whole cycles and a phase of 0.4, with layer 1
    // at 1.2 / 15 = 0.08.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        const auto [initialState, initialTime] = Layer(odile, 0);
        const auto [finalState, finalTime] = Layer(odile, 1);
        EXPECT_EQ(initialState, kWalk);
        EXPECT_EQ(finalState, kWalk);
        // The two layers count from opposite ends of the period but meet on the same phase.
        EXPECT_NEAR(std::fmod(initialTime + 1.0f, 1.0f), c.phase, 1e-3f);
        // Adding one before the fmod lifts a phase counted down from the period's end, which can
        // be negative: -0.6 and 0.4 both come out as 0.4.
        EXPECT_NEAR(std::fmod(finalTime + 1.0f, 1.0f), c.phase, 1e-3f);
        EXPECT_NEAR(odile.engineAnimator->GetLayerWeight(1), c.time / 15.0f, 1e-4f);
    }
}

// The order of the cases matters, because every jump starts where the previous one stopped. Going
// from 0.4 s to 0.6 s takes clip time from 0.4 s over the end to 0.1 s. That crosses the right
// foot at 0.45 s before the left at 0.08 s, yet left is expected first because the table lists it
// first.
TEST_F(CharacterAnimatorTest, FootstepsFireWithTheSignedDeltaForwardsBackwardsAndAcrossTheLoopEnd)
{
    StartLevel();
    struct Case
    {
        float to;
        std::vector<EventType> heard;
    };
    // Keys at 0.08 s (left) and 0.45 s (right) of a 0.5 s cycle; clip time is the time wrapped to 0.5 s
    // at this speed. Events crossed in one frame are sent in the table's order.
    const Case cases[] = {
        {0.3f, {EventType::FootstepLeft}},                            // 0 .. 0.3 s
        {0.05f, {EventType::FootstepLeft}},                           // back 0.3 .. 0.05 s
        {0.2f, {EventType::FootstepLeft}},                            // 0.05 .. 0.2 s
        {0.4f, {}},                                                   // 0.2 .. 0.4 s
        {0.6f, {EventType::FootstepLeft, EventType::FootstepRight}},  // over the loop end
        {0.4f, {EventType::FootstepLeft, EventType::FootstepRight}},  // back over it
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.to);
        odile.footsteps->calls.clear();
        // Has to be read before the jump, while Now still gives the previous case's time;
        // afterwards the difference would be zero. Backward cases give a negative delta, which the
        // player must receive with its sign.
        const float delta = c.to - Now();
        JumpTo(c.to);
        EXPECT_EQ(HeardTypes(), c.heard);
        for (const test::RecordingFootstepPlayer::Call& call : odile.footsteps->calls)
            EXPECT_NEAR(call.delta, delta, 1e-4f);
    }
}

// A frame in which stage time stands still must still request its pose, while the event window
// stays shut. Without that rule a paused character would repeat footsteps.
TEST_F(CharacterAnimatorTest, AStillClockPosesButFiresNothing)
{
    StartLevel();
    JumpTo(0.3f);
    odile.footsteps->calls.clear();
    // Drops the requests made by StartLevel and the jump, so the totals below belong to the three
    // still frames: two layers times three frames is six plays.
    odile.engineAnimator->ClearRequests();
    Step(3, kDt);
    EXPECT_TRUE(odile.footsteps->calls.empty());
    // One play per layer, one weight and one zero-length update a frame.
    int plays = 0;
    int updates = 0;
    for (const engine::AnimatorRequest& request : odile.engineAnimator->GetRequests())
    {
        plays += request.kind == engine::AnimatorRequest::Kind::Play ? 1 : 0;
        if (request.kind == engine::AnimatorRequest::Kind::Evaluate)
        {
            ++updates;
            EXPECT_EQ(request.floatValue, 0.0f);
        }
    }
    EXPECT_EQ(plays, 6);
    EXPECT_EQ(updates, 3);
}

// At 2 m/s the 30 m path ends at 15 s, so 14 s is still walking and 20 s is well into the standing
// period.
TEST_F(CharacterAnimatorTest, AtTheSplineEndItStandsOnTheLastPhaseWithoutEvents)
{
    StartLevel();
    JumpTo(14.0f);
    odile.footsteps->calls.clear();
    JumpTo(20.0f);
    const StageTimePeriod standing = odile.controller->GetCurrentPeriod();
    // Stops the test here if the current period is not the open-ended one, since the expectations
    // below would then describe the wrong period.
    ASSERT_GT(standing.final.time, CharacterAnimator::kOpenEndedTime);
    // Across the last second of walking, then standing: the frame that lands in the standing period
    // sends nothing.
    EXPECT_TRUE(odile.footsteps->calls.empty());
    const auto [initialState, initialTime] = Layer(odile, 0);
    const auto [finalState, finalTime] = Layer(odile, 1);
    EXPECT_EQ(initialState, kWalk);
    EXPECT_EQ(finalState, kIdle);
    // Both layers hold the phase on which the walk stopped. Standing starts from that phase
    // instead of jumping to the beginning of a clip.
    EXPECT_FLOAT_EQ(initialTime, standing.initial.animationMovementLoopTime);
    EXPECT_FLOAT_EQ(finalTime, standing.initial.animationMovementLoopTime);
    // An open-ended period has no finite length to take a time ratio of, so the weight stays at
    // exactly zero however long the character stands.
    EXPECT_EQ(odile.engineAnimator->GetLayerWeight(1), 0.0f);
}

// Records poses on the way forward and compares them on the way back, so state that depends on the
// direction of travel shows up as a difference.
TEST_F(CharacterAnimatorTest, ScrubbingBackReproducesTheForwardPoses)
{
    StartLevel();
    struct Pose
    {
        int32_t state0 = 0;
        float time0 = 0.0f;
        float weight = 0.0f;
        engine::Quaternion facing;
    };
    auto pose = [&]
    {
        return Pose{Layer(odile, 0).first, Layer(odile, 0).second, odile.engineAnimator->GetLayerWeight(1),
                    odile.body->GetTransform()->GetRotation()};
    };
    std::vector<Pose> forward;
    // Steps of 1.37 s land on changing walk phases (2.74 m gives 0.74, 5.48 m gives 0.48). The
    // last two, 15.07 s and 16.44 s, lie beyond the spline's end, so standing is covered as well.
    for (int i = 1; i <= 12; ++i)
    {
        JumpTo(1.37f * static_cast<float>(i));
        forward.push_back(pose());
    }
    // Starts at 11 because the forward pass ended on step 12. Step i was stored at index i - 1.
    for (int i = 11; i >= 1; --i)
    {
        SCOPED_TRACE(i);
        JumpTo(1.37f * static_cast<float>(i));
        const Pose back = pose();
        const Pose& then = forward[static_cast<size_t>(i - 1)];
        EXPECT_EQ(back.state0, then.state0);
        EXPECT_NEAR(back.time0, then.time0, 1e-4f);
        EXPECT_NEAR(back.weight, then.weight, 1e-5f);
        EXPECT_NEAR(engine::Angle(back.facing, then.facing), 0.0f, 1e-3f);
    }
}

TEST_F(CharacterAnimatorTest, TurnsTheCharacterToThePeriodsFacingThroughTheRotationMask)
{
    // A path along +X: walking it faces +X, a quarter turn about up from the world's forward.
    odile.body->GetTransform()->SetRotation(engine::QuaternionIdentity());
    StartLevel();
    JumpTo(2.0f);
    // The rotation was reset to identity before the level started, so pointing along +X can't be
    // left over from the rig's setup. With x at 1 and y at 0, a unit vector has nothing left for
    // z.
    const engine::Vector3 forward =
        odile.body->GetTransform()->GetRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

// Changing hasLantern alone has no effect. The animator takes the new value when the holder raises
// its event, and the states follow at the next pose.
TEST_F(CharacterAnimatorTest, FollowsTheLanternHolderIntoTheLanternVariantOfStates)
{
    auto* holder = odile.body->GetGameObject()->AddComponent<test::TestLanternHolder>();
    holder->hasLantern = false;
    StartLevel();
    JumpTo(0.3f);
    EXPECT_EQ(Layer(odile, 0).first, kWalk);
    EXPECT_FALSE(odile.engineAnimator->GetBool(CharacterAnimator::IsCarryingLanternHash()));

    holder->hasLantern = true;
    // Only the holder's event changes what the animator believes.
    JumpTo(0.4f);
    EXPECT_EQ(Layer(odile, 0).first, kWalk);
    // The animator's own flag and the engine parameter change during this call, before another
    // frame runs. The layers are checked after the next jump because they need a new pose.
    holder->OnElementalStateChanged.Raise();
    EXPECT_TRUE(odile.animator->IsCarryingLantern());
    EXPECT_TRUE(odile.engineAnimator->GetBool(CharacterAnimator::IsCarryingLanternHash()));
    JumpTo(0.5f);
    EXPECT_EQ(Layer(odile, 0).first, kWalkWithLantern);
    EXPECT_EQ(Layer(odile, 1).first, kWalkWithLantern);
}

TEST_F(CharacterAnimatorTest, EventWindowsAreClosedAndEqualTimesCountAsAWholeLoop)
{
    CharacterData::AnimationData clip;
    clip.clipLength = 2.0f;
    clip.animationEvents.keys = {0.0f, 0.5f, 1.0f, 2.0f};
    clip.animationEvents.eventType = {EventType::Jump, EventType::Land, EventType::FootstepLeft,
                                      EventType::FootstepRight};
    struct Case
    {
        const char* name;
        float normalised;
        float previous;
        float delta;
        std::vector<EventType> heard;
    };
    const Case cases[] = {
        {"forward, ends inclusive", 0.5f, 0.25f, 0.1f, {EventType::Land, EventType::FootstepLeft}},
        {"forward over the end", 0.1f, 0.9f, 0.1f, {EventType::Jump, EventType::FootstepRight}},
        {"backward", 0.25f, 0.5f, -0.1f, {EventType::Land, EventType::FootstepLeft}},
        {"backward over the start", 0.9f, 0.1f, -0.1f, {EventType::Jump, EventType::FootstepRight}},
        {"standing still moving",
         0.3f,
         0.3f,
         0.1f,
         {EventType::Jump, EventType::Land, EventType::FootstepLeft, EventType::FootstepRight}},
        {"standing still moving back",
         0.3f,
         0.3f,
         -0.1f,
         {EventType::Jump, EventType::Land, EventType::FootstepLeft, EventType::FootstepRight}},
        {"no delta", 0.5f, 0.25f, 0.0f, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        odile.footsteps->calls.clear();
        odile.animator->UpdateAnimationEvents(clip, c.normalised, c.previous, c.delta);
        EXPECT_EQ(HeardTypes(), c.heard);
    }
    odile.footsteps->calls.clear();
    // A default-made clip has no events to send, even though the window wraps and the delta is not
    // zero.
    odile.animator->UpdateAnimationEvents(CharacterData::AnimationData{}, 0.1f, 0.9f, 1.0f);
    EXPECT_TRUE(odile.footsteps->calls.empty());
}

// Eight kinds go to the footstep player with the delta unchanged, and the other three must not
// reach it as steps. Interact logs a message, PlayAudio warns because this rig has no clip player,
// and Unknown is silent, which is why three sends leave two log entries.
TEST_F(CharacterAnimatorTest, DispatchesEachEventKindToItsReceiver)
{
    engine::test::LogCapture log;
    const EventType toPlayer[] = {EventType::FootstepLeft,   EventType::FootstepRight,
                                  EventType::Jump,           EventType::Land,
                                  EventType::LadderFootLeft, EventType::LadderFootRight,
                                  EventType::LadderHandLeft, EventType::LadderHandRight};
    for (EventType type : toPlayer)
        odile.animator->SendAnimationEvent(type, -0.25f);
    ASSERT_EQ(odile.footsteps->calls.size(), std::size(toPlayer));
    for (size_t i = 0; i < std::size(toPlayer); ++i)
    {
        EXPECT_EQ(odile.footsteps->calls[i].type, toPlayer[i]);
        EXPECT_EQ(odile.footsteps->calls[i].delta, -0.25f);
    }
    EXPECT_EQ(log.Count(), 0) << log.Describe();

    odile.animator->SendAnimationEvent(EventType::Interact, 1.0f);
    odile.animator->SendAnimationEvent(EventType::PlayAudio, 1.0f);
    odile.animator->SendAnimationEvent(EventType::Unknown, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Character.Interact()"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Can't run PlayAudio on Odile - Has NO PlayRandomStageTimeClip"))
        << log.Describe();
    EXPECT_EQ(log.Count(), 2);
}

// With a single clip and a single source, the random choice has one possible result and the test
// can name it.
TEST_F(CharacterAnimatorTest, PlayAudioEventsPlayTheRigsCharacterAudioPlayer)
{
    engine::AudioClip clip("hum", 44100);
    auto* audio = odile.animator->GetGameObject()->AddComponent<PlayRandomStageTimeClip>();
    audio->clips.emplace_back(&clip);
    auto* source = engine::GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
    audio->audioSources.emplace_back(source);
    StartLevel();
    engine::test::LogCapture log;
    odile.animator->SendAnimationEvent(EventType::PlayAudio, 1.0f);
    EXPECT_EQ(source->GetPlayCount(), 1);
    EXPECT_EQ(source->GetClip(), &clip);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST_F(CharacterAnimatorTest, WithoutAFootstepPlayerStepsAreDropped)
{
    // HeardTypes reads the player destroyed here, so the log is what this test relies on: a
    // missing player is accepted without a warning.
    engine::Object::DestroyImmediate(odile.footsteps);
    engine::test::LogCapture log;
    odile.animator->SendAnimationEvent(EventType::FootstepLeft, 1.0f);
    EXPECT_EQ(log.Count(), 0);
}

}  // namespace holms

namespace holms
{
// Events come from one clip at a time, chosen by the weight of layer 1. At 0.5 the final clip
// already wins; at 0.49 the initial clip still does.
TEST_F(CharacterAnimatorTest, EventsComeFromTheFinalClipFromHalfWeightOn)
{
    // A step-in clip at 10 m whose blend the test fixes: its landing against the walk's footsteps. Over
    // the frame below the walk's clip time goes from 0.05 s to 0.43 s (its left foot), the step-in's
    // from 0.06 s to 0.52 s (its landing).
    CharacterData::AnimationData stepIn;
    stepIn.identifier = 400;
    stepIn.movementSpeedIndex = 1;
    stepIn.movementDistance = 2.0f;
    stepIn.clipLength = 1.2f;
    stepIn.animationEvents.keys = {0.3f};
    stepIn.animationEvents.eventType = {EventType::Land};
    data->fullBodyAnimationData.push_back(stepIn);
    auto* step = AddMarker<LocomotionTransition>("StepIn", path, 10.0f);
    step->motionAnim = {CharacterIdentifier::Odile, 400};
    step->blendMovementIndex = 1;
    step->overrideAnimationBlend = true;
    StartLevel();
    struct Case
    {
        float weight;
        std::vector<EventType> heard;
    };
    const Case cases[] = {{0.5f, {EventType::Land}}, {0.49f, {EventType::FootstepLeft}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.weight);
        // A constant curve holds the weight through the whole period, so it doesn't depend on
        // where in the blend the measured frame falls.
        step->animBlendCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, c.weight);
        // The periods are written as the character gets there: go back before the step and in again.
        JumpTo(1.0f);
        // At 2 m/s the character is 8.1 m along, just inside the two metres that the step-in
        // covers before its marker at 10 m.
        JumpTo(4.05f);
        ASSERT_EQ(odile.controller->GetCurrentPeriod().final.animationIdentifier, 400);
        odile.footsteps->calls.clear();
        JumpTo(5.1f);
        EXPECT_NEAR(odile.engineAnimator->GetLayerWeight(1), c.weight, 1e-5f);
        EXPECT_EQ(HeardTypes(), c.heard);
    }
}

}  // namespace holms

namespace holms
{
// With equal start and end times the time ratio would divide by zero. The weight therefore comes
// from the blend curve, or is 0 without one, and the layers stay on the loop times stored in the
// period.
TEST_F(CharacterAnimatorTest, APeriodOfNoDurationPosesAtItsStartAndItsStillClipSendsEveryEvent)
{
    StartLevel();
    // A period that begins and ends at 1 s, from the walk into a step-down clip.
    CharacterData::AnimationData stepDown;
    stepDown.identifier = 300;
    stepDown.clipLength = 1.0f;
    stepDown.animationEvents.keys = {0.25f, 0.75f};
    stepDown.animationEvents.eventType = {EventType::Land, EventType::Jump};
    data->fullBodyAnimationData.push_back(stepDown);
    StageTimePeriod instant(1.0f, SplinePosition(path, 2.0f), 2.0f, 1);
    instant.initial.animationIdentifier = kWalk;
    instant.final.animationIdentifier = 300;
    instant.final.animationMovementLoopTime = 0.5f;
    struct Case
    {
        const char* name;
        std::shared_ptr<const engine::AnimationCurve> blend;
        float weight;
        std::vector<EventType> heard;
    };
    const Case cases[] = {
        // Weight 0: the walk's events, at a phase that does not move: all of them.
        {"no curve", nullptr, 0.0f, {EventType::FootstepLeft, EventType::FootstepRight}},
        {"curve at 0",
         std::make_shared<const engine::AnimationCurve>(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.7f)),
         0.7f,
         {EventType::Land, EventType::Jump}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        instant.animationBlendCurve = c.blend;
        // Makes the instant period the one to sample. Calling SampleAnimationAtTime directly means
        // no frame runs in between that could write other periods.
        odile.controller->GetHistory()->Reset(instant);
        odile.footsteps->calls.clear();
        // The delta must not be zero, or no events would be sent. As the phase stands still, its
        // previous and current values are equal, which counts as a whole loop.
        odile.animator->SampleAnimationAtTime(1.5f, 0.25f);
        EXPECT_NEAR(odile.engineAnimator->GetLayerWeight(1), c.weight, 1e-6f);
        EXPECT_FLOAT_EQ(Layer(odile, 0).second, 0.0f);
        EXPECT_FLOAT_EQ(Layer(odile, 1).second, 0.5f);
        EXPECT_EQ(HeardTypes(), c.heard);
    }
}

}  // namespace holms

namespace holms
{
// Missing data is reported once the level starts, so the log capture has to exist before
// StartLevel. After that the animator makes no requests at all.
TEST_F(CharacterAnimatorTest, ARigWithoutCharacterDataIsReportedAndLeftUnposed)
{
    odile.character->data.Reset();
    engine::test::LogCapture log;
    StartLevel();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Odile: the character animator has no character data"))
        << log.Describe();
    odile.engineAnimator->ClearRequests();
    JumpTo(2.0f);
    EXPECT_TRUE(odile.engineAnimator->GetRequests().empty());
    EXPECT_TRUE(odile.footsteps->calls.empty());
}

}  // namespace holms
