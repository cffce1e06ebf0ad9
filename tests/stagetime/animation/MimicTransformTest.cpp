/*
 * Tests of a component that copies another transform's position, rotation and scale onto its own
 * object, and that can hand over from one target to another along a curve. Each test moves a
 * target, then either steps the engine, so that the component's update mode decides whether it
 * follows, or calls UpdateTransform to force a copy. A hand-over starts with LerpToNewTransform,
 * which keeps the former target in oldTarget while the blend runs. Once oldTarget is cleared, the
 * follower sits on the new target alone. The last tests cover hand-overs that cannot blend, lose
 * their source or have their length changed on the way.
 */
#include "stagetime/animation/MimicTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::test::ExpectNear;

// The two targets are chosen so that a blend value can be read off directly: at blend a the
// follower is at x = 10a with scale 1 + 2a.
class MimicTransformTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<stagetimetest::StageTimeTestLevel>(false);
        first = MakeTarget("First", Vector3(0, 0, 0), Vector3(1.0f));
        second = MakeTarget("Second", Vector3(10, 0, 0), Vector3(3.0f));
        follower = engine::GameObject::Create("Follower")->AddComponent<MimicTransform>();
        follower->target.Reset(first);
    }

    void TearDown() override
    {
        // One test switches play mode off, so it is switched on again here before the level goes
        // and before the next test starts.
        engine::Application::SetIsPlaying(true);
        level.reset();
        EngineTest::TearDown();
    }

    static Transform* MakeTarget(const char* name, const Vector3& position, const Vector3& scale)
    {
        Transform* transform = engine::GameObject::Create(name)->GetTransform();
        transform->SetPosition(position);
        transform->SetLocalScale(scale);
        return transform;
    }

    Transform* Own() const { return follower->GetTransform(); }

    std::unique_ptr<stagetimetest::StageTimeTestLevel> level;
    Transform* first = nullptr;
    Transform* second = nullptr;
    MimicTransform* follower = nullptr;
};

TEST_F(MimicTransformTest, MatchesTheTargetInEachUpdateMode)
{
    struct Case
    {
        MimicTransform::UpdateMode mode;
        bool followsByItself;
    };
    const Case cases[] = {
        {MimicTransform::UpdateMode::PerFrame, true},
        {MimicTransform::UpdateMode::LateFrame, true},
        {MimicTransform::UpdateMode::MANUAL, false},
    };
    float x = 1.0f;
    // x grows with each case, so a position left over from the case before cannot pass for a fresh
    // copy. In MANUAL the follower still stands at 2 when the target has moved to 3, until
    // UpdateTransform is called.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        follower->updateMode = c.mode;
        Step();  // The first frame starts it, which follows once in every mode.
        first->SetPosition(Vector3(x, 2, 3));
        Step();
        EXPECT_EQ(Own()->GetPosition().x == x, c.followsByItself);
        follower->UpdateTransform();
        ExpectNear(Own()->GetPosition(), Vector3(x, 2, 3));
        x += 1.0f;
    }
}

TEST_F(MimicTransformTest, CopiesOnlyTheFlaggedPartsAndMaskedAngles)
{
    first->SetPosition(Vector3(4, 5, 6));
    first->SetEulerAngles(Vector3(20, 30, 40));
    first->SetLocalScale(Vector3(2.0f));
    follower->rotationAxis = AxisMask::Y;
    follower->mimicScale = false;
    follower->UpdateTransform();
    ExpectNear(Own()->GetPosition(), Vector3(4, 5, 6));
    // The pitch of 20 and the roll of 40 must be dropped. The yaw is read back from the target, so
    // both sides start from the same set of angles.
    const Quaternion yawOnly = engine::QuaternionAngleAxis(first->GetEulerAngles().y, Vector3(0, 1, 0));
    EXPECT_LT(engine::Angle(Own()->GetRotation(), yawOnly), 0.01f);
    ExpectNear(Own()->GetLocalScale(), Vector3(1.0f));

    // With the position flag off the follower keeps the place it copied last, though its target
    // has moved on.
    follower->mimicPosition = false;
    first->SetPosition(Vector3(-1, -1, -1));
    follower->UpdateTransform();
    ExpectNear(Own()->GetPosition(), Vector3(4, 5, 6));
}

TEST_F(MimicTransformTest, OutsidePlayFollowsOnlyWhenAskedTo)
{
    engine::Application::SetIsPlaying(false);
    first->SetPosition(Vector3(1, 0, 0));
    follower->mimicInEditMode = false;
    // No frame has run yet, so the follower is still at the origin, and a copy made despite the
    // flag would show as x = 1.
    follower->UpdateTransform();
    ExpectNear(Own()->GetPosition(), Vector3(0.0f));
    follower->mimicInEditMode = true;
    follower->UpdateTransform();
    ExpectNear(Own()->GetPosition(), Vector3(1, 0, 0));
}

TEST_F(MimicTransformTest, HandOverTravelsAlongTheCurveByItsClock)
{
    Step();
    // Overshoots to 1.5 half way, then settles at 1.
    engine::AnimationCurve curve;
    curve.SetKeys({engine::Keyframe(0.0f, 0.0f, 3.0f, 3.0f), engine::Keyframe(0.5f, 1.5f, 0.0f, 0.0f),
                   engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
    follower->LerpToNewTransform(second, curve, 0.5f, TimeType::RealTime);
    EXPECT_EQ(follower->oldTarget.Get(), first);
    EXPECT_TRUE(follower->IsTransferring());

    float highest = 0.0f;
    int frames = 0;
    // The cap of 120 frames keeps a hand-over that never ends from hanging the test; the frame
    // count checked below would then fail.
    while (follower->oldTarget && frames < 120)
    {
        Step();
        ++frames;
        // Half way, a timer of 0.25 gives 0.5 on the curve's axis and a = 1.5, so x is 15 and the
        // scale is 4. The blend must therefore not be clamped to 1.
        const float a = curve.Evaluate(engine::Mathf::Clamp01(follower->lerpTimer / 0.5f));
        // The step that ends the hand-over clears oldTarget, and the blend formula is checked only
        // while both targets take part.
        if (!follower->oldTarget)
            break;
        ExpectNear(Own()->GetPosition(), Vector3(10.0f * a, 0, 0), 1e-3f);
        ExpectNear(Own()->GetLocalScale(), Vector3(1.0f + 2.0f * a), 1e-3f);
        highest = std::max(highest, Own()->GetPosition().x);
    }
    // Between 20 and 40 frames for 0.5 s allows a frame length of about 0.0125 to 0.025 s.
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 40);
    EXPECT_GT(highest, 12.0f);  // The overshoot shows.
    EXPECT_FALSE(follower->IsTransferring());
    second->SetPosition(Vector3(20, 0, 0));
    Step();
    ExpectNear(Own()->GetPosition(), Vector3(20, 0, 0));
}

TEST_F(MimicTransformTest, HandOverWithoutValidSettingsSwitchesAtOnce)
{
    Step();
    struct Case
    {
        const char* name;
        engine::AnimationCurve curve;
        float duration;
    };
    const Case cases[] = {
        {"zero duration", engine::AnimationCurve::Linear(0, 0, 1, 1), 0.0f},
        {"no curve", engine::AnimationCurve(), 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before left the follower on the second target, so it is put back on the first;
        // otherwise the switch would not show.
        follower->target.Reset(first);
        follower->UpdateTransform();
        follower->LerpToNewTransform(second,
                                     MimicTransform::LerpSettings(c.curve, c.duration, TimeType::RealTime));
        // No blend may be reported even before the next update, while the move itself and the
        // cleared oldTarget are checked after it.
        EXPECT_FALSE(follower->IsTransferring());
        follower->UpdateTransform();
        ExpectNear(Own()->GetPosition(), second->GetPosition());
        EXPECT_FALSE(follower->oldTarget);
    }
}

TEST_F(MimicTransformTest, HandOverFromADestroyedTargetEndsAtTheNewOne)
{
    Step();
    // Ten seconds is far longer than the few frames stepped here, so the hand-over can only end
    // because its source is gone.
    follower->LerpToNewTransform(second, engine::AnimationCurve::Linear(0, 0, 1, 1), 10.0f,
                                 TimeType::RealTime);
    Step(3);
    engine::Object::Destroy(first->GetGameObject());
    Step(2);
    ExpectNear(Own()->GetPosition(), second->GetPosition());
    EXPECT_FALSE(follower->IsTransferring());
}

TEST_F(MimicTransformTest, FinishTimeChangesOnlyDuringAHandOver)
{
    follower->lerpSettings.duration = 2.0f;
    // With no hand-over running, a finish time is ignored and the duration stays 2. AdjustLerpTime
    // still applies: 2 + 1.5 = 3.5.
    follower->SetLerpFinishTime(5.0f);
    EXPECT_FLOAT_EQ(follower->lerpDuration(), 2.0f);
    follower->AdjustLerpTime(1.5f);
    EXPECT_FLOAT_EQ(follower->lerpDuration(), 3.5f);

    follower->LerpToNewTransform(second, engine::AnimationCurve::Linear(0, 0, 1, 1), 1.0f,
                                 TimeType::RealTime);
    // No frame has passed since the hand-over began, so a finish time of 4 gives a duration of
    // exactly 4, and taking off 1 leaves 3.
    follower->SetLerpFinishTime(4.0f);
    EXPECT_FLOAT_EQ(follower->lerpDuration(), 4.0f);
    follower->AdjustLerpTime(-1.0f);
    EXPECT_FLOAT_EQ(follower->lerpDuration(), 3.0f);
    EXPECT_EQ(follower->lerpTimeType(), TimeType::RealTime);
}

}  // namespace
}  // namespace holms
