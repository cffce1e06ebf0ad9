/*
 * Checks that physics recorded from live rigid bodies can be replayed as a pure function of the
 * stage clock. The fixture adds a `StageTimeManager` to the fresh world and owns the recording;
 * `Sim` builds a simulation that writes to and reads from that recording, and `StepAt` moves the
 * clock and then runs one frame so that playback shows the new time. Without a custom curve,
 * physics time is (clock - startTime) * speed, and times outside the recording hold its first or
 * last pose. The later tests cover what happens around playback: start-up, enabling, an empty
 * recording, and events that tie sound, particles and an animator to a physics time.
 */
#include "stagetime/physics/StageTimePhysics.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/particles/StageTimeParticles.h"
#include "stagetime/physics/StageTimePhysicsEvent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Quaternion;
using engine::Vector3;
using engine::test::ExpectSameRotation;

QuantTx Pose(float x, float y, float z)
{
    return QuantTx(Vector3(x, y, z), engine::QuaternionIdentity());
}

class StageTimePhysicsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // Must come first: the base class resets the world, which would take a manager created
        // earlier with it.
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        recording = std::make_unique<MultiRecordedStageTimePhysicsData>();
    }

    engine::Rigidbody* Crate(const char* name, const Vector3& position)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>();
        return object->AddComponent<engine::Rigidbody>();
    }

    // The recording stays owned by the fixture. `TearDown` resets the world before the fixture's
    // members are destroyed, so the simulation is gone before the data it points to.
    StageTimePhysics* Sim(std::vector<engine::Rigidbody*> bodies)
    {
        auto* sim = engine::GameObject::Create("Sim")->AddComponent<StageTimePhysics>();
        for (engine::Rigidbody* body : bodies)
            sim->bodiesToRecord.emplace_back(body);
        sim->physicsRecordingData = recording.get();
        // With this on, enabling in playback overwrites `startTime` with the clock's time; off,
        // the start a test sets by hand stands.
        sim->setStartTimeOnEnable = false;
        return sim;
    }

    static void StepAt(float stageTime)
    {
        // Set before the frame runs, so that the playback in this very frame samples the new time
        // and the pose can be checked straight after.
        StageTimeManager::SetTime(TimeType::StageTime, stageTime);
        Step();
    }

    // Positions must match exactly, since playback should copy what the recording computes.
    // Rotations get a small tolerance and are compared as rotations, so a quaternion and its
    // negation count as equal.
    static void ExpectPose(const engine::Rigidbody* body, const QuantTx& pose)
    {
        EXPECT_EQ(body->GetTransform()->GetPosition(), pose.pos);
        const Quaternion r = body->GetTransform()->GetRotation();
        ExpectSameRotation(r, pose.rot, 1e-6f);
    }

    std::unique_ptr<MultiRecordedStageTimePhysicsData> recording;
};

TEST_F(StageTimePhysicsTest, ARecordedFallPlaysBackTheSameWhicheverWayTheClockIsScrubbed)
{
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
    ground->size = {20.0f, 1.0f, 20.0f};
    // Half of the 1 m thickness below zero puts the top face at y = 0, so a body's resting height
    // can be read directly as its distance from the ground.
    ground->GetTransform()->SetPosition({0.0f, -0.5f, 0.0f});
    engine::Rigidbody* crate = Crate("Crate", {0.0f, 4.0f, 0.0f});
    // Tilted, so that the recording holds real rotations and `ExpectPose` compares more than
    // identities.
    crate->GetTransform()->SetEulerAngles({30.0f, 10.0f, 20.0f});
    // A box as well, despite its name: `Crate` gives each body a `BoxCollider`.
    engine::Rigidbody* ball = Crate("Ball", {3.0f, 2.0f, 0.0f});
    StageTimePhysics* sim = Sim({crate, ball});
    sim->StopRecordingAfterTime = 2.0f;
    Step();  // started: the bodies no longer collide...
    EXPECT_FALSE(crate->detectCollisions);

    // ...until a recording is armed, which lets them simulate for real.
    engine::test::LogCapture log;
    sim->StartRecording(0.1f);
    EXPECT_TRUE(crate->detectCollisions);
    std::vector<std::pair<float, Vector3>> live;
    // Live times are counted from the moment of arming, because that is time 0 of the recording.
    const double armed = engine::Time::GetFixedTimeAsDouble();
    // The cap is 300 frames of 1/60 s, or 5 s, well past the 2 s limit set above. A recording that
    // never stops then fails the assertion below instead of hanging the test.
    for (int frame = 0; frame < 300 && sim->IsRecording(); ++frame)
    {
        Step();
        live.emplace_back(float(engine::Time::GetFixedTimeAsDouble() - armed),
                          crate->GetTransform()->GetPosition());
    }
    ASSERT_FALSE(sim->IsRecording());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Saving Sim")) << log.Describe();
    // One history for each listed body, in list order: 0 is the crate, 1 the ball. Fatal on
    // failure, because the lines below index into it.
    ASSERT_EQ(recording->transformHistories.size(), 2u);
    // Two seconds sampled every 0.1 s give about 20 poses; the bound leaves room for one fewer at
    // the end.
    EXPECT_GE(recording->transformHistories[0].Length(), 19);
    // The duration counts one whole step for each sample, so it lies one step past the last pose:
    // 20 samples give 2.0 s, while the last of them belongs to 1.9 s.
    EXPECT_FLOAT_EQ(recording->duration, float(recording->transformHistories[0].Length()) * 0.1f);
    // The first sample is the pose the recording was armed in; the crate landed on the ground.
    EXPECT_EQ(recording->transformHistories[0].transforms[0].pos, Vector3(0.0f, 4.0f, 0.0f));
    // A crate lying flat on the ground has its centre half its height above y = 0.
    EXPECT_NEAR(recording->transformHistories[0].transforms.back().pos.y, 0.5f, 0.1f);
    // The recording follows the live fall within its sampling: each sampled pose is one the crate had
    // within a step of that time.
    for (const auto& [time, position] : live)
    {
        const Vector3 sampled = recording->CalculateAtTime(0, time).pos;
        float nearest = 1e9f;
        for (const auto& [otherTime, other] : live)
        {
            // The window spans one 0.1 s sampling step plus one 1/60 s frame, about 0.117 s.
            if (std::abs(otherTime - time) <= 0.12f)
                nearest = std::min(nearest, glm::length(sampled - other));
        }
        EXPECT_LT(nearest, 0.3f) << time;
    }

    // Played back from clock time 1: forwards, back and a jump all show the recorded pose for the time.
    sim->state = StageTimePhysics::State::Playback;
    // Clock time t now shows recorded time t - 1, so clock times below 1 ask for negative recorded
    // times.
    sim->startTime = 1.0f;
    // The times 1.0, 2.0 and 2.6 each come up twice, reached once going forwards and once going
    // backwards, so a pose that depended on the previous frame would show. 0.0 and 0.5 lie before
    // the start, 3.5 and 9.0 past the end, and 0.5 to 2.95 is a jump.
    const float times[] = {0.0f, 1.0f, 1.25f, 1.5f, 2.0f,  2.6f, 3.5f, 2.6f,
                           2.0f, 1.3f, 1.0f,  0.5f, 2.95f, 1.1f, 9.0f};
    for (float t : times)
    {
        SCOPED_TRACE(t);
        StepAt(t);
        QuantTx expected = recording->CalculateAtTime(0, t - 1.0f);
        ExpectPose(crate, expected);
        ExpectPose(ball, recording->CalculateAtTime(1, t - 1.0f));
    }
    // Outside the recording the ends hold.
    StepAt(-5.0f);
    ExpectPose(crate, recording->transformHistories[0].transforms.front());
    StepAt(50.0f);
    ExpectPose(crate, recording->transformHistories[0].transforms.back());
}

TEST_F(StageTimePhysicsTest, PlaybackSamplesSpeedTimesTheElapsedClockAndAddsTheOffset)
{
    // Sample i belongs to time i * step, so with a step of 1 the height in each pose equals its
    // time in seconds.
    recording->step = 1.0f;
    recording->transformHistories = {MultiRecordedStageTimePhysicsData::QuantTxList(
        {Pose(0, 0, 0), Pose(0, 1, 0), Pose(0, 2, 0), Pose(0, 3, 0)})};
    engine::Rigidbody* body = Crate("Body", {9.0f, 9.0f, 9.0f});
    body->useGravity = false;
    // The list has two entries but the recording only one history; playback has to get past the
    // null body without looking for a second history.
    StageTimePhysics* sim = Sim({body, nullptr});
    sim->speed = 2.0f;
    sim->startTime = 5.0f;
    sim->physicsOffset = {10.0f, 0.0f, 0.0f};
    StepAt(6.0f);  // 1 clock second, 2 physics seconds
    // Nothing in the test sets the duration, so it has been derived by now: 4 samples of 1 s each.
    EXPECT_EQ(recording->duration, 4.0f);
    ExpectPose(body, Pose(10, 2, 0));
    // A quarter of a clock second at speed 2 is 0.5 physics seconds, halfway between the poses at
    // heights 0 and 1. The offset adds 10 to x.
    StepAt(5.25f);
    ExpectPose(body, Pose(10, 0.5f, 0));
    StepAt(4.0f);  // before the start: the first pose
    ExpectPose(body, Pose(10, 0, 0));
    // (6 - 5) * 2 = 2, and back again 2 / 2 + 5 = 6.
    EXPECT_FLOAT_EQ(sim->ConvertSceneTimeToPhysicsTime(6.0f), 2.0f);
    EXPECT_FLOAT_EQ(sim->ConvertPhysicsTimeToSceneTime(2.0f), 6.0f);
}

TEST_F(StageTimePhysicsTest, TheOneBodyRecordingIsUsedWithoutTheMultiBodyOneAndWithoutOffset)
{
    RecordedStageTimePhysicsData single;
    single.step = 0.5f;
    single.transformHistory = {Pose(0, 0, 0), Pose(2, 0, 0)};
    engine::Rigidbody* body = Crate("Body", {9.0f, 9.0f, 9.0f});
    StageTimePhysics* sim = Sim({body});
    sim->physicsRecordingData = nullptr;
    sim->data = &single;
    // A large offset that must not show up: the pose expected below still has y = 0.
    sim->physicsOffset = {0.0f, 100.0f, 0.0f};
    // Halfway through the single 0.5 s step, so x is halfway between 0 and 2.
    StepAt(0.25f);
    ExpectPose(body, Pose(1, 0, 0));

    // With neither recording nothing moves.
    sim->data = nullptr;
    body->GetTransform()->SetPosition({7.0f, 7.0f, 7.0f});
    // Called directly instead of running a frame, so that nothing but this call could have moved
    // the body.
    sim->SetBodiesToTime(0.1f);
    EXPECT_EQ(body->GetTransform()->GetPosition(), Vector3(7.0f, 7.0f, 7.0f));
}

TEST_F(StageTimePhysicsTest, ACustomCurveConvertsBothWaysWithinTheInversesPrecision)
{
    StageTimePhysics* sim = Sim({});
    sim->useCustomPlaybackCurve = true;
    sim->playbackCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 4.0f, 2.0f);
    sim->startTime = 3.0f;
    sim->speed = 1.5f;
    // The elapsed clock runs from 0, at the start time itself, to 3.9 s, just short of the curve's
    // last key at 4.
    for (float x : {3.0f, 3.5f, 4.2f, 5.0f, 6.9f})
    {
        SCOPED_TRACE(x);
        EXPECT_NEAR(sim->ConvertPhysicsTimeToSceneTime(sim->ConvertSceneTimeToPhysicsTime(x)), x, 0.01f);
    }
    // The inverse is held as a curve of many keys, not as an exact formula, which is why the round
    // trip above is only held to 0.01.
    EXPECT_GT(sim->inversePlaybackCurve.GetLength(), 100);
}

TEST_F(StageTimePhysicsTest, StartDropsTheBodiesJointsAndTakesItsOwnBodyWhenNoneIsListed)
{
    engine::Rigidbody* body = Crate("Body", {0.0f, 0.0f, 0.0f});
    // This and the next setting differ from the values checked at the end, so those checks prove
    // that start-up changed them.
    body->interpolation = engine::RigidbodyInterpolation::Interpolate;
    body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
    // Two different joint types, so that removal has to work for joints in general and not for one
    // class.
    body->GetGameObject()->AddComponent<engine::FixedJoint>();
    body->GetGameObject()->AddComponent<engine::HingeJoint>();
    auto* sim = body->GetGameObject()->AddComponent<StageTimePhysics>();
    Step();
    ASSERT_EQ(sim->bodiesToRecord.size(), 1u);
    EXPECT_EQ(sim->bodiesToRecord[0].Get(), body);
    EXPECT_TRUE(body->GetComponents<engine::Joint>().empty());
    EXPECT_EQ(body->interpolation, engine::RigidbodyInterpolation::None);
    EXPECT_EQ(body->collisionDetectionMode, engine::CollisionDetectionMode::Discrete);
    EXPECT_FALSE(body->detectCollisions);
}

TEST_F(StageTimePhysicsTest, EnablingInPlaybackRestartsAtTheClocksTime)
{
    StageTimeManager::SetTime(TimeType::StageTime, 4.0f);
    StageTimePhysics* sim = Sim({});
    sim->setStartTimeOnEnable = true;
    // `Sim` switched the flag off after adding the component, so the component is turned off and
    // on again to go through enabling with the flag set.
    sim->SetEnabled(false);
    sim->SetEnabled(true);
    EXPECT_FLOAT_EQ(sim->startTime, 4.0f);
}

TEST_F(StageTimePhysicsTest, RecordingWithNoBodiesStopsAtTheFirstStep)
{
    StageTimePhysics* sim = Sim({});
    sim->bodiesToRecord.clear();
    // Lets the simulation start before the recording is armed, so the next frame is the first one
    // of the recording.
    Step();
    engine::test::LogCapture log;
    sim->StartRecording(0.1f);
    Step();
    EXPECT_FALSE(sim->IsRecording());
    // Stopping still goes through saving, as the log shows, but with no bodies there is no history
    // to write.
    EXPECT_TRUE(recording->transformHistories.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Saving Sim"));

    sim->physicsRecordingData = nullptr;
    sim->StartRecording(0.1f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Sim cannot record: it has no recording to write into"));
}

// Follows one event through its life: the edit step creates and configures the parts, disabling
// and enabling reach the sound, the play link step configures again, and a last edit step removes
// the player. The matching clock time is startTime + physicsTime / speed, here 10 + 3 / 2 = 11.5.
TEST_F(StageTimePhysicsTest, AnEventStartsItsSoundParticlesAndAnimatorAtTheMatchingClockTime)
{
    StageTimePhysics* sim = Sim({});
    sim->startTime = 10.0f;
    sim->speed = 2.0f;
    sim->timeType = TimeType::ContinuousSceneTime;
    auto* event = engine::GameObject::Create("Thud")->AddComponent<StageTimePhysicsEvent>();
    event->physicsSim = sim;
    event->physicsTime = 3.0f;  // clock 11.5
    event->collisionPoint = {1.0f, 2.0f, 3.0f};
    event->hasAudio = true;
    event->audioEventForwards = "Crate_Hit";
    event->audioEventBackwards = "Crate_Hit_Rev";
    auto* animator = engine::GameObject::Create("Anim")->AddComponent<SimpleStageTimeAnimator>();
    auto* particles = engine::GameObject::Create("Dust")->AddComponent<StageTimeParticles>();
    event->stageTimeAnimator = animator;
    event->stageTimeParticles = particles;

    // The event has no player yet; this step creates one on an object of its own, under a parent
    // for such players.
    event->EditMode_Update();
    StageTimeAudioEventPlayer* player = event->stageTimeAudioEventPlayer.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetName(), "Thud_PhysicsAudioEvent");
    EXPECT_EQ(player->GetTransform()->GetParent()->GetName(), "StageTimePhysicsEventParent");
    EXPECT_EQ(player->audioEvent->forwardsSoundGroup, "Crate_Hit");
    EXPECT_EQ(player->audioEvent->backwardsSoundGroup, "Crate_Hit_Rev");
    EXPECT_FLOAT_EQ(player->GetStartTime(), 11.5f);
    EXPECT_EQ(player->GetTimeScale(), TimeType::ContinuousSceneTime);
    EXPECT_EQ(player->GetTransform()->GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(animator->GetStartTime(), 11.5f);
    EXPECT_EQ(animator->GetTimeScale(), TimeType::ContinuousSceneTime);
    // No particle blueprint: the edit step removed the particles.
    EXPECT_EQ(event->stageTimeParticles.Get(), nullptr);

    // Disabling the event silences its sound; enabling it again lets it play.
    event->SetEnabled(false);
    EXPECT_FALSE(player->audioEvent->GetEnabled());
    event->SetEnabled(true);
    EXPECT_TRUE(player->audioEvent->GetEnabled());

    // In play the link step configures the parts again from the simulation's current start.
    auto* dust = engine::GameObject::Create("Dust2")->AddComponent<StageTimeParticles>();
    event->stageTimeParticles = dust;
    event->collisionRotation = engine::QuaternionFromEuler({0.0f, 90.0f, 0.0f});
    // The start moves after the edit step ran, so the expected 20 + 3 / 2 = 21.5 can only come
    // from a new calculation, not from the 11.5 set earlier.
    sim->startTime = 20.0f;
    event->PlayMode_Link();
    EXPECT_FLOAT_EQ(dust->creationTime, 21.5f);
    EXPECT_EQ(dust->GetTimeScale(), TimeType::ContinuousSceneTime);
    EXPECT_EQ(dust->GetTransform()->GetPosition(), Vector3(1.0f, 2.0f, 3.0f));

    // Without audio the edit step removes the player again.
    event->hasAudio = false;
    event->EditMode_Update();
    EXPECT_EQ(event->stageTimeAudioEventPlayer.Get(), nullptr);
}

}  // namespace
}  // namespace holms
