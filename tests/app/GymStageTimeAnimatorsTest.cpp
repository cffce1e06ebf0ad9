// The stage-time animators' gym (`holms run --scene Gym_StageTimeAnimators`): props turned, slid, scaled
// and carried by the clock, animators posed by it, and a spline mesh rebuilt as its animation moves. The
// shipped script scrubs forwards to 15 s, back to 7.5 s and forwards again.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/Mesh.h"
#include "engine/spline/SplineMesh.h"
#include "input/InputManager.h"
#include "stagetime/animation/AnimationAccumulator.h"
#include "stagetime/animation/DeprecatedTransformMimic.h"
#include "stagetime/animation/MimicTransform.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr float kMillimetre = 1.5e-3f;
constexpr int32_t kSweep = -105247357;  // "Sweep"
constexpr int32_t kIdle = 1168775091;   // "Idle"

// Where a tip one metre out along z ends up on a pivot turned by `degrees` about y.
Vector3 TipTurned(const Vector3& pivot, float degrees)
{
    const float radians = glm::radians(degrees);
    return pivot + Vector3(std::sin(radians), 0.0f, std::cos(radians));
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what, float stageTime)
{
    EXPECT_NEAR(actual.x, expected.x, kMillimetre) << what << " at stage time " << stageTime;
    EXPECT_NEAR(actual.y, expected.y, kMillimetre) << what << " at stage time " << stageTime;
    EXPECT_NEAR(actual.z, expected.z, kMillimetre) << what << " at stage time " << stageTime;
}

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Every frame of the shipped run, forwards and back, places each clock-driven prop where its clock puts
// it at that frame's stage time.
TEST(GymStageTimeAnimators, EveryFrameOfTheShippedRunPlacesThePropsByTheClock)
{
    const test::GymRun run = test::PlayGym("Gym_StageTimeAnimators");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 901u);
    float latest = 0.0f;
    bool scrubbedBack = false;
    for (const test::TracedFrame& frame : run.frames)
    {
        const float t = frame.stageTime;
        scrubbedBack = scrubbedBack || t < latest - 1.0f;
        latest = std::max(latest, t);
        ExpectNear(frame.At("SpinnerTip"), TipTurned(Vector3(0, 0, 3), 30.0f * t), "StageTimeSpin", t);
        ExpectNear(frame.At("CurveSpinnerTip"), TipTurned(Vector3(3, 0, 3), 9.0f * std::min(t, 10.0f)),
                   "StageTimeCurveSpin", t);
        ExpectNear(frame.At("KeyedSpinnerTip"),
                   TipTurned(Vector3(6, 0, 3), 180.0f * Clamp01((t - 2.0f) / 4.0f)), "KeyFramedSpin", t);
        ExpectNear(frame.At("Slider"), Vector3(4.0f * Clamp01((t - 2.0f) / 4.0f), 0, 6), "StageTimeTranslate",
                   t);
        ExpectNear(frame.At("Rider"), Vector3(10.0f * Clamp01(t / 10.0f), 0, 8), "StageTimeSplineMovement",
                   t);
        ExpectNear(frame.At("PulseTip"), Vector3(6, 0, 7.0f + Clamp01(t / 10.0f)), "ScaleOverTimeCurve", t);
        ExpectNear(frame.At("Gauge"), Vector3(9, 1, 6), "ProgressTranslate", t);
        ExpectNear(frame.At("MirrorTip"), Vector3(11, 0, 6), "FlipChild", t);
        // The old follower handed itself over to a transform mimic that follows the walker.
        const auto& walker = frame.line["objects"][0]["position"];
        if (frame.frame > 0)  // it hands over in its first frame
            ExpectNear(frame.At("OldFollower"), Vector3(walker[0].get<float>(), 0, 0),
                       "DeprecatedTransformMimic", t);
        if (HasFailure())
            return;
    }
    EXPECT_TRUE(scrubbedBack);

    // The fan stands until the walker comes within its marker (4.6 m to 7.4 m: from stage time 2.3 s),
    // spins up while it is there, and runs down to a stand once it has passed.
    const Vector3 pivot(9, 0, 3);
    const auto fanAngle = [&](size_t frame)
    {
        const Vector3 tip = run.frames[frame].At("FanTip") - pivot;
        return glm::degrees(std::atan2(tip.x, tip.z));
    };
    for (size_t frame = 0; frame < 90; ++frame)
        EXPECT_NEAR(fanAngle(frame), 0.0f, 0.1f) << frame;
    EXPECT_GT(fanAngle(300), 30.0f);
    EXPECT_NEAR(fanAngle(500), fanAngle(900), 0.1f) << "run down to a stand";
}

class GymStageTimeAnimatorsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_StageTimeAnimators");
    }

    static engine::Animator* AnimatorOf(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<engine::Animator>();
    }
    static engine::AnimatorStateInfo StateOf(const char* name)
    {
        return AnimatorOf(name)->GetCurrentAnimatorStateInfo(0);
    }
};

// The animators show the pose of the clock's moment: posed from the clock, moved by its steps (backwards
// too), or set by hand from it.
TEST_F(GymStageTimeAnimatorsInPlay, TheAnimatorsArePosedByTheClock)
{
    struct Moment
    {
        float time;
        float stageAnimated;  // Idle (2 s, looping) from 1 s
        float stateAnimated;  // Sweep (4 s) from 0
        float manual;         // Sweep, 0 to 10 s
    };
    for (const Moment& moment : {Moment{0.5f, 0.0f, 0.125f, 0.05f}, Moment{2.5f, 0.75f, 0.625f, 0.25f},
                                 Moment{6.0f, 0.5f, 1.0f, 0.6f}, Moment{3.5f, 0.25f, 0.875f, 0.35f}})
    {
        SCOPED_TRACE(moment.time);
        JumpTo(moment.time);
        EXPECT_EQ(StateOf("StageAnimated").shortNameHash, kIdle);
        EXPECT_NEAR(StateOf("StageAnimated").normalizedTime, moment.stageAnimated, 1e-4f);
        EXPECT_EQ(StateOf("StateAnimated").shortNameHash, kSweep);
        EXPECT_NEAR(StateOf("StateAnimated").normalizedTime, moment.stateAnimated, 1e-4f);
        EXPECT_EQ(StateOf("Manual").shortNameHash, kSweep);
        EXPECT_NEAR(StateOf("Manual").normalizedTime, moment.manual, 1e-4f);
    }
}

// The layer animator and the accumulator move by the clock's steps: a jump forward of 3 s and back by 2 s
// leaves the 2-second idle at a quarter of its loop and at a half, a whole second on from the start.
TEST_F(GymStageTimeAnimatorsInPlay, StepDrivenAnimatorsFollowTheClocksStepsBothWays)
{
    speed->speed = 0.0f;
    Step(2, kDt);
    const float layerStart = StateOf("LayerAnimated").normalizedTime;
    JumpTo(3.0f);
    EXPECT_NEAR(StateOf("LayerAnimated").normalizedTime, std::fmod(layerStart + 1.5f, 1.0f), 1e-4f);
    EXPECT_NEAR(StateOf("Accumulated").normalizedTime, 0.5f, 1e-4f);
    JumpTo(1.0f);
    EXPECT_NEAR(StateOf("LayerAnimated").normalizedTime, std::fmod(layerStart + 0.5f, 1.0f), 1e-4f);
    EXPECT_NEAR(StateOf("Accumulated").normalizedTime, 0.5f, 1e-4f);
    auto* accumulator = engine::GameObject::Find("Accumulated")->GetComponent<AnimationAccumulator>();
    EXPECT_NEAR(accumulator->timer, 1.0f, 1e-4f);
}

// The boosted animator keeps the clocks' speed, the preview's animator runs in the normal update, and the
// old follower has become a transform mimic of the walker.
TEST_F(GymStageTimeAnimatorsInPlay, TheStartUpComponentsSetTheirTargetsUp)
{
    EXPECT_FLOAT_EQ(AnimatorOf("Boosted")->GetSpeed(), 0.5f);
    EXPECT_EQ(AnimatorOf("Preview")->GetUpdateMode(), engine::AnimatorUpdateMode::AnimatePhysics);
    Step(2, kDt);
    EXPECT_FLOAT_EQ(AnimatorOf("Boosted")->GetSpeed(), InputManager::EditorHackTimeSpeed());
    EXPECT_EQ(AnimatorOf("Preview")->GetUpdateMode(), engine::AnimatorUpdateMode::Normal);
    engine::GameObject* follower = engine::GameObject::Find("OldFollower");
    EXPECT_EQ(follower->GetComponent<DeprecatedTransformMimic>(), nullptr);
    ASSERT_NE(follower->GetComponent<MimicTransform>(), nullptr);
    EXPECT_EQ(follower->GetComponent<MimicTransform>()->target.Get(),
              engine::GameObject::Find("Walker")->GetTransform());
}

// The spline mesh is rebuilt when its animation moves, its far end on the slider's anchor, and not while
// the clock stands.
TEST_F(GymStageTimeAnimatorsInPlay, TheAnimatedSplineMeshIsRebuiltWithItsAnimation)
{
    auto* mesh = engine::GameObject::Find("AnimatedMesh")->GetComponent<engine::SplineMesh>();
    const auto farEnd = [mesh]
    {
        float x = -1e9f;
        for (const Vector3& vertex : mesh->GetBentMesh()->vertices)
            x = std::max(x, vertex.x);
        return x;
    };
    for (const float time : {6.0f, 3.0f})
    {
        SCOPED_TRACE(time);
        JumpTo(time);
        Step(1, kDt);
        ASSERT_NE(mesh->GetBentMesh(), nullptr);
        EXPECT_NEAR(farEnd(), 4.0f * Clamp01((time - 2.0f) / 4.0f), 0.25f);
    }
    const int rebuilt = mesh->GetRebuildCount();
    Step(5, kDt);
    EXPECT_EQ(mesh->GetRebuildCount(), rebuilt) << "the clock stood";
    JumpTo(4.0f);
    Step(1, kDt);
    EXPECT_GT(mesh->GetRebuildCount(), rebuilt);
}

}  // namespace
}  // namespace holms
