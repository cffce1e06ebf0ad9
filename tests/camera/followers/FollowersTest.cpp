/*
 * Checks components that follow a target's position or rotation, some rigidly and some with
 * smoothing. Tests place a target and a follower, run frames with Step and compare the follower's
 * transform with values worked out from the target. Eased motion is checked by bounds on the first
 * frame and by its end value after many frames. The spline follower works along a straight path,
 * and its first snap comes one frame after it starts.
 */
#include <gtest/gtest.h>

#include "camera/followers/CenterTransform.h"
#include "camera/followers/MimicPositionWithOffset.h"
#include "camera/followers/SmoothFollowOffset.h"
#include "camera/followers/SmoothMimicRotation.h"
#include "camera/followers/SmoothSplineFollowOffset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/spline/Spline.h"
#include "splines/SplineObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Transform;
using engine::Vector3;
using engine::test::ExpectNear;

class FollowersTest : public EngineTest
{
protected:
    // Play mode is global and one test turns it off. Restoring it here also covers a test that
    // stops early on a failure.
    void TearDown() override
    {
        engine::Application::SetIsPlaying(true);
        EngineTest::TearDown();
    }

    template <class T>
    static T* Make(const char* name, const Vector3& position = Vector3(0.0f))
    {
        T* component = engine::GameObject::Create(name)->AddComponent<T>();
        component->GetTransform()->SetPosition(position);
        return component;
    }

    static Transform* MakeTarget(const Vector3& position)
    {
        Transform* transform = engine::GameObject::Create("Target")->GetTransform();
        transform->SetPosition(position);
        return transform;
    }

    /// A straight spline of 100 along +X at height 1, and a spline object on it.
    static SplineObject* MakeWalker(float offset)
    {
        engine::Spline* spline = engine::GameObject::Create("Path")->AddComponent<engine::Spline>();
        // With linear interpolation the offset along this path equals the X coordinate, so offset
        // 15 lies at (15, 1, 0).
        spline->interpolationMode = engine::SplineInterpolationMode::Linear;
        spline->CreateNode("A", Vector3(0, 1, 0));
        spline->CreateNode("B", Vector3(100, 1, 0));
        SplineObject* walker = engine::GameObject::Create("Walker")->AddComponent<SplineObject>();
        walker->SetSplinePosition(SplinePosition(spline, offset));
        return walker;
    }
};

TEST_F(FollowersTest, SmoothFollowOffsetIsRigidWithoutSmoothingAndStillWhenStopped)
{
    Transform* target = MakeTarget(Vector3(1, 2, 3));
    auto* rigid = Make<SmoothFollowOffset>("Rigid", Vector3(0, 9, 0));
    rigid->target.Reset(target);
    rigid->offset = Vector3(0, 0, -5);
    rigid->axisMask = AxisMask(true, false, true);
    auto* stopped = Make<SmoothFollowOffset>("Stopped", Vector3(7, 7, 7));
    stopped->target.Reset(target);
    stopped->stopFollowing = true;
    for (int frame = 0; frame < 3; ++frame)
    {
        target->SetPosition(Vector3(1.0f + frame, 2, 3));
        Step();
        // X follows the target, Z is 3 - 5 = -2, and Y keeps the follower's own 9 because the mask
        // leaves it out.
        ExpectNear(rigid->GetTransform()->GetPosition(), Vector3(1.0f + frame, 9, -2));
        ExpectNear(stopped->GetTransform()->GetPosition(), Vector3(7.0f));
    }
}

TEST_F(FollowersTest, SmoothFollowOffsetJumpsAtStartThenEasesInPlay)
{
    Transform* target = MakeTarget(Vector3(0.0f));
    auto* follower = Make<SmoothFollowOffset>("Follower", Vector3(50, 0, 0));
    follower->target.Reset(target);
    follower->smoothTime = 0.5f;
    Step();
    // The first frame covers all 50 units despite the smoothing time, so a follower does not drift
    // in from where it was placed.
    ExpectNear(follower->GetTransform()->GetPosition(), Vector3(0.0f));

    target->SetPosition(Vector3(10, 0, 0));
    Step();
    const float x = follower->GetTransform()->GetPosition().x;
    EXPECT_GT(x, 0.0f);
    // One frame of easing covers only a small part of the 10 units; a jump would land on 10.
    EXPECT_LT(x, 2.0f);
    Step(300);
    EXPECT_NEAR(follower->GetTransform()->GetPosition().x, 10.0f, 1e-2f);

    // Outside play the smoothing is skipped, and one step covers the whole way from 10 to -10.
    engine::Application::SetIsPlaying(false);
    target->SetPosition(Vector3(-10, 0, 0));
    Step();
    ExpectNear(follower->GetTransform()->GetPosition(), Vector3(-10, 0, 0));
}

TEST_F(FollowersTest, SmoothMimicRotationTurnsAtItsRate)
{
    Transform* target = MakeTarget(Vector3(0.0f));
    target->SetEulerAngles(Vector3(0, 90, 0));
    auto* turner = Make<SmoothMimicRotation>("Turner");
    turner->_targetRotation.Reset(target);
    turner->turningRate = 60.0f;
    Step();
    // Blended halfway with the stored identity (no change), then one frame's turn stored.
    EXPECT_NEAR(engine::Angle(turner->_rotation, engine::QuaternionIdentity()), 1.0f, 1e-2f);
    float previous = 0.0f;
    // A rate of 60 degrees per second gives at most 1 degree per frame, so 30 frames stay well
    // short of the 90 degree target and every frame must still turn further.
    for (int frame = 0; frame < 30; ++frame)
    {
        Step();
        const float turned =
            engine::Angle(turner->GetTransform()->GetRotation(), engine::QuaternionIdentity());
        EXPECT_GT(turned, previous);
        EXPECT_LE(turned, previous + 1.0f + 1e-3f);
        previous = turned;
    }
    // Without a target it holds still.
    turner->_targetRotation.Reset();
    const engine::Quaternion held = turner->GetTransform()->GetRotation();
    Step();
    EXPECT_LT(engine::Angle(turner->GetTransform()->GetRotation(), held), 1e-3f);
}

TEST_F(FollowersTest, SmoothSplineFollowOffsetRidesAheadOnTheSpline)
{
    SplineObject* walker = MakeWalker(10.0f);
    auto* follower = Make<SmoothSplineFollowOffset>("Boat");
    follower->target.Reset(walker);
    follower->splineOffset = 5.0f;
    follower->offset = Vector3(0, 2, 0);
    follower->smoothTime = 0.25f;
    Step(2);  // Starts, then snaps on the task runner's next call.
    // The walker's 10 plus the spline offset 5 gives x = 15, and the path height 1 plus the offset
    // 2 gives y = 3.
    ExpectNear(follower->GetTransform()->GetPosition(), Vector3(15, 3, 0));
    EXPECT_FLOAT_EQ(follower->lastSplinePosition, 15.0f);

    // The goal is now 30 + 5 = 35. The easing acts on the distance along the spline, so the
    // follower stays on the path while it catches up.
    walker->SetSplineOffset(30.0f);
    Step();
    EXPECT_GT(follower->lastSplinePosition, 15.0f);
    EXPECT_LT(follower->lastSplinePosition, 35.0f);
    EXPECT_NEAR(follower->GetTransform()->GetPosition().x, follower->lastSplinePosition, 1e-3f);
    Step(240);
    EXPECT_NEAR(follower->lastSplinePosition, 35.0f, 1e-2f);
}

TEST_F(FollowersTest, SnapToStaysPutWhileTheTargetStandsStill)
{
    SplineObject* walker = MakeWalker(40.0f);
    auto* follower = Make<SmoothSplineFollowOffset>("Boat");
    follower->target.Reset(walker);
    follower->smoothTime = 1.0f;
    Step(2);
    // A leftover velocity that the snap has to clear; otherwise the follower would glide on after
    // it.
    follower->velocity = 3.0f;
    follower->SnapTo(-10.0f);
    EXPECT_FLOAT_EQ(follower->velocity, 0.0f);
    // 40 - 10 = 30 on the path, at its height of 1.
    ExpectNear(follower->GetTransform()->GetPosition(), Vector3(30, 1, 0));
    // Easing back towards the walker at 40 would show within these frames.
    Step(5);
    ExpectNear(follower->GetTransform()->GetPosition(), Vector3(30, 1, 0));
}

TEST_F(FollowersTest, SmoothSplineFollowOffsetDestroyedBeforeItsSnapIsLeftAlone)
{
    SplineObject* walker = MakeWalker(40.0f);
    auto* follower = Make<SmoothSplineFollowOffset>("Boat");
    follower->target.Reset(walker);
    Step();  // Start queues the snap for the runner's next call.
    // Removed at once, not at the end of a frame, so that the queued snap runs after its follower
    // is gone.
    engine::Object::DestroyImmediate(follower->GetGameObject());
    Step(2);
    // There is nothing left to compare: getting here without a crash is the result.
    SUCCEED();
}

TEST_F(FollowersTest, PositionWithOffsetIsInTheTargetsSpace)
{
    Transform* target = MakeTarget(Vector3(5, 0, 0));
    target->SetEulerAngles(Vector3(0, 90, 0));
    target->SetLocalScale(Vector3(2.0f));
    auto* follower = Make<MimicPositionWithOffset>("Follower");
    follower->target.Reset(target);
    follower->offset = Vector3(0, 0, 1);
    Step();
    // The offset (0, 0, 1) is scaled by 2 and turned by the 90 degree yaw from +Z to +X, giving 5
    // + 2 = 7.
    ExpectNear(follower->GetTransform()->GetPosition(), Vector3(7, 0, 0));
}

TEST_F(FollowersTest, CenterTransformPinsTheLocalPositionAtOneOneOne)
{
    Transform* parent = MakeTarget(Vector3(10, 0, 0));
    auto* pinned = Make<CenterTransform>("Pinned");
    pinned->GetTransform()->SetParent(parent, false);
    pinned->GetTransform()->SetLocalPosition(Vector3(0.0f));
    Step();
    ExpectNear(pinned->GetTransform()->GetLocalPosition(), Vector3(1.0f));
    // Any local position set from outside is overwritten on the next frame. Under the parent at
    // (10, 0, 0) the pinned (1, 1, 1) lies at (11, 1, 1) in the world.
    pinned->GetTransform()->SetLocalPosition(Vector3(-4.0f));
    Step();
    ExpectNear(pinned->GetTransform()->GetPosition(), Vector3(11, 1, 1));
}

}  // namespace
}  // namespace holms
