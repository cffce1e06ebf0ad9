/*
 * Drives a camera rig with hand-built shots and checks where its pivot, arm and camera end up,
 * along with the lens, audio listener, focus target and depth of field effects it writes. The
 * fixture creates a new rig for each test; Frame advances the clock and then hands the rig a shot,
 * whereas the director test lets Step alone do both. The portrait multiplier table and the pitch
 * and pan input are static, so the fixture resets them to keep one test from affecting the next.
 * The remaining tests call the portrait, noise and input smoothing helpers without a rig.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraMain.h"
#include "camera/aspect/PortraitFOVUtils.h"
#include "camera/director/CameraController.h"
#include "camera/rig/CameraPitchInputController.h"
#include "camera/rig/GameCamera.h"
#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/effects/BokehDepthOfField.h"
#include "engine/effects/FocusPuller.h"
#include "engine/effects/PostProcessingController.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/time/Time.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/HolmData.h"
#include "flow/map/GameLevelsInputController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

using engine::Vector3;
using engine::test::ExpectNear;
using engine::test::LogCapture;
using holms::CameraController;
using holms::CameraPriorityLayer;
using holms::CameraSettings;
using holms::CameraShot;
using holms::GameCamera;

namespace
{
// Used for positions and lens values; angles read back in degrees get the wider 0.01 or 0.05.
constexpr float kTolerance = 1e-4f;

/// Settings that place the rig at once, with no pitch so the geometry is easy to follow.
CameraSettings SnapSettings()
{
    CameraSettings s;
    s.axesDampSeconds = 0.0f;
    s.trackingPosDampSeconds = 0.0f;
    // The limit is in degrees per second, so a 0.02 s frame allows 200 degrees, more than the 180
    // that the largest turn can need.
    s.rotationSpeedLimit = 10000.0f;
    s.lookAtLerpSpeed = 10000.0f;
    s.pivotPitch = 0.0f;
    s.baseCameraDistance = 10.0f;
    return s;
}

class GameCameraTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::CameraPitchInputController::ResetInput();
        // The table is static and outlives the rig, so it is cleared both before and after a test.
        GameCamera::activeFOVMultiplier.reset();
        rig = GameCamera::Create("Test");
        // Fixed seeds make the wander the same on every run.
        rig->noise() = holms::CameraNoiseMovement(0.25f, 0.75f);
    }

    void TearDown() override
    {
        GameCamera::activeFOVMultiplier.reset();
        EngineTest::TearDown();
    }

    /// One frame of `dt` seconds in which the rig is given the shot.
    void Frame(const CameraShot::SnapShot& shot, double dt = 0.02)
    {
        // The clock has to move first: the rig damps and limits its motion by the length of the
        // current frame, which is what Step sets.
        Step(dt);
        rig->UpdateCameraWithShot(shot);
    }

    // The three form a chain in which the arm is a child of the pivot and the camera a child of
    // the arm, so a local position on one is measured from the one before it.
    engine::Transform* Pivot() const { return rig->cameraPivot(); }
    engine::Transform* Arm() const { return rig->cameraOffset(); }
    engine::Transform* Cam() const { return rig->cameraTransform(); }

    GameCamera* rig = nullptr;
};
}  // namespace

TEST_F(GameCameraTest, CreateBuildsPivotArmAndDisabledCamera)
{
    EXPECT_EQ(rig->GetGameObject()->GetName(), "CameraTest_Pivot");
    EXPECT_EQ(Pivot(), rig->GetTransform());
    EXPECT_EQ(Arm()->GetParent(), Pivot());
    EXPECT_EQ(Arm()->GetGameObject()->GetName(), "CameraTest_Offset");
    EXPECT_EQ(Cam()->GetParent(), Arm());
    EXPECT_EQ(Cam()->GetGameObject()->GetName(), "CameraTest");
    EXPECT_FALSE(rig->camera()->GetEnabled());
}

// With damping off, a single frame must bring the pivot, field of view, arm length, near plane and
// camera offset to their final values.
TEST_F(GameCameraTest, SnappedFrameLandsEveryStepOnTarget)
{
    CameraSettings s = SnapSettings();
    s.baseCameraDistance = 30.0f;
    s.cameraFieldOfView = 40.0f;
    s.baseCameraLateralOffset = 0.1f;
    s.baseCameraVerticalOffset = 0.05f;
    s.nearClipDistanceRatio = 0.01f;
    const Vector3 focus(3.0f, 1.0f, 2.0f);
    Frame(CameraShot::SnapShot(s, Vector3(3.0f, 1.0f, -20.0f), focus));

    ExpectNear(Pivot()->GetPosition(), focus);
    EXPECT_FLOAT_EQ(rig->camera()->fieldOfView, 40.0f);
    EXPECT_NEAR(Arm()->GetLocalPosition().z, 30.0f, kTolerance);
    // The near plane is the ratio times the camera distance: 0.01 * 30 = 0.3.
    EXPECT_FLOAT_EQ(rig->camera()->nearClipPlane, 0.3f);
    // The offsets are shares of the visible frame at the focus. At distance 30 the frame is 2 * 30
    // * tan(20 degrees), about 21.84, high and 16/9 of that, about 38.82, wide, so 0.1 and 0.05
    // shift the camera by about 3.88 and 1.09.
    const float halfTan = std::tan(20.0f * engine::Mathf::Deg2Rad);
    const float aspect = 1920.0f / 1080.0f;
    ExpectNear(Cam()->GetLocalPosition(), {0.1f * 60.0f * halfTan * aspect, 0.05f * 60.0f * halfTan, 0.0f});
    // The shot has no look-at point, so the camera is shifted sideways and up but not turned.
    EXPECT_TRUE(engine::ApproximatelyEqual(Cam()->GetLocalRotation(), engine::QuaternionIdentity()));
    // The pivot faces away from the yaw target, so the arm end sits beyond the focus from it.
    ExpectNear(Arm()->GetPosition(), focus + Vector3(0.0f, 0.0f, 30.0f));
    EXPECT_FLOAT_EQ(rig->dontRenderBehindDistance, 15.0f);
}

// The pivot is damped only if both times are above zero. The tracking time acts as a switch, and
// the axes time alone sets the rate.
TEST_F(GameCameraTest, PivotFollowsTheFocusByTheTrackingSwitchAndTheAxesRate)
{
    struct Case
    {
        const char* name;
        float trackingPosDampSeconds;
        float axesDampSeconds;
        // The share of the gap closed is the frame time over the axes time, at most 1. With 0.1 /
        // 1.0 the pivot moves 1 of the 10 units; the tracking time of 0.5 would have given 2. With
        // 0.1 / 0.05 the share is capped, so the pivot arrives without overshooting.
        float expectedX;
    };
    // A 0.1 s frame toward a focus 10 away.
    const Case cases[] = {
        {"tracking without axes damping goes straight", 0.5f, 0.0f, 10.0f},
        {"axes damping without tracking goes straight", 0.0f, 1.0f, 10.0f},
        {"both damp at the axes rate", 0.5f, 1.0f, 1.0f},
        {"a frame longer than the axes time arrives", 0.5f, 0.05f, 10.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one rig, so each has to start from the origin again; otherwise the pivot
        // would already stand at 10 after the first.
        Pivot()->SetPosition(Vector3(0.0f));
        CameraSettings s = SnapSettings();
        s.trackingPosDampSeconds = c.trackingPosDampSeconds;
        s.axesDampSeconds = c.axesDampSeconds;
        Frame(CameraShot::SnapShot(s, Vector3(10.0f, 0.0f, -20.0f), Vector3(10.0f, 0.0f, 0.0f)), 0.1);
        EXPECT_NEAR(Pivot()->GetPosition().x, c.expectedX, kTolerance);
    }
}

TEST_F(GameCameraTest, DampedFramesApproachTheShotWithoutOvershoot)
{
    CameraSettings s = SnapSettings();
    s.axesDampSeconds = 1.0f;
    // This only has to be above zero to switch damping on; the expected positions below depend on
    // the 1 s axes time.
    s.trackingPosDampSeconds = 0.125f;
    s.cameraFieldOfView = 30.0f;
    s.baseCameraLateralOffset = 0.2f;
    const CameraShot::SnapShot shot(s, Vector3(10.0f, 0.0f, -20.0f), Vector3(10.0f, 0.0f, 0.0f));
    const float startFov = rig->camera()->fieldOfView;
    // The field of view must start above the shot's 30, or the checks that it falls toward 30
    // would have nothing to show.
    ASSERT_GT(startFov, 30.0f);

    float previousFov = startFov;
    float previousLateral = 0.0f;
    for (int frame = 1; frame <= 100; ++frame)
    {
        // Each 0.1 s frame closes a tenth of what is left, so the pivot's x goes 1.0, 1.9, 2.71
        // and so on toward 10.
        Frame(shot, 0.1);
        // The pivot closes the same share of the remaining gap each frame.
        EXPECT_NEAR(Pivot()->GetPosition().x, 10.0f * (1.0f - std::pow(0.9f, static_cast<float>(frame))),
                    1e-3f);
        const float fov = rig->camera()->fieldOfView;
        EXPECT_LE(fov, previousFov);
        EXPECT_GE(fov, 30.0f);
        EXPECT_GE(Cam()->GetLocalPosition().x, previousLateral - kTolerance);
        previousFov = fov;
        previousLateral = Cam()->GetLocalPosition().x;
        // The first frame must stop well short of the goal, which shows that the field of view and
        // the arm length are damped too and do not jump.
        if (frame == 1)
        {
            EXPECT_GT(fov, 30.0f + 1.0f);
            EXPECT_LT(Arm()->GetLocalPosition().z, 10.0f - 1.0f);
        }
    }
    EXPECT_NEAR(previousFov, 30.0f, 0.01f);
    EXPECT_NEAR(Arm()->GetLocalPosition().z, 10.0f, 0.01f);
}

TEST_F(GameCameraTest, RotationSpeedLimitCapsTheTurnOfAFrame)
{
    const Vector3 focus(0.0f);
    // Settles the rig on the first shot with the high limit, so that the turn measured below
    // starts from a finished pose.
    Frame(CameraShot::SnapShot(SnapSettings(), Vector3(0.0f, 0.0f, -10.0f), focus));
    const engine::Quaternion before = Pivot()->GetRotation();

    // Moving the yaw target a quarter turn round asks the pivot for a 90 degree turn.
    CameraSettings s = SnapSettings();
    // At 90 degrees per second, a 0.5 s frame may turn 45 of the 90 degrees asked for.
    s.rotationSpeedLimit = 90.0f;
    // Both axes times would let the whole turn happen within 0.5 s, so the limit is what stops it,
    // with damping off as well as on.
    for (float axes : {0.0f, 0.1f})
    {
        SCOPED_TRACE(axes);
        // Undoes the previous pass, which has already turned the pivot by 45 degrees.
        Pivot()->SetRotation(before);
        s.axesDampSeconds = axes;
        Frame(CameraShot::SnapShot(s, Vector3(10.0f, 0.0f, 0.0f), focus), 0.5);
        EXPECT_NEAR(engine::Angle(before, Pivot()->GetRotation()), 45.0f, 0.05f);
    }
}

TEST_F(GameCameraTest, ArmEndIsKeptWithinTheYawDistance)
{
    struct Case
    {
        const char* name;
        float distance;
        // The limits are measured from the yaw target at z = -1, not from the focus: nearest 5,
        // farthest 100. A distance of 2 would leave the arm end 3 from the yaw target, so it moves
        // out to z = 4; 200 is brought back to z = 99.
        float expectedZ;
    };
    // The yaw target is 1 behind the focus; the arm end lies on the line through both.
    const Case cases[] = {
        {"too close is pushed out to the nearest", 2.0f, 4.0f},
        {"in range stays", 10.0f, 10.0f},
        {"too far is pulled in to the farthest", 200.0f, 99.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CameraSettings s = SnapSettings();
        s.baseCameraDistance = c.distance;
        Frame(CameraShot::SnapShot(s, Vector3(0.0f, 0.0f, -1.0f), Vector3(0.0f)));
        ExpectNear(Arm()->GetPosition(), {0.0f, 0.0f, c.expectedZ});
    }
}

TEST_F(GameCameraTest, PortraitNarrowsTheFieldOfView)
{
    engine::Screen::SetResolution(1080, 1920);
    // A portrait aspect is below 1, so dividing by it widens the angle: 30 / 0.5625 is about 53.3,
    // and the default multiplier of 0.75 brings that down to 40.
    const float aspect = 1080.0f / 1920.0f;
    struct Case
    {
        const char* name;
        float levelMultiplier;  // 0: no level loaded
        // At 1 this rule takes the place of the multiplier, so the full 30 / aspect is used.
        float useMinimumSquareRule;
        // At 1 the shot's horizontal angle of 20 replaces its field of view of 30 before the
        // division by the aspect, giving about 35.6.
        float weightForHorzFOV;
        float expected;
    };
    const Case cases[] = {
        {"default multiplier without a level", 0.0f, 0.0f, 0.0f, 0.75f * 30.0f / aspect},
        {"the level's table", 0.5f, 0.0f, 0.0f, 0.5f * 30.0f / aspect},
        {"square rule keeps the whole width", 0.0f, 1.0f, 0.0f, 30.0f / aspect},
        {"horizontal field of view wins at full weight", 0.0f, 1.0f, 1.0f, 20.0f / aspect},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The table set by the second case would otherwise still be in place for the cases after
        // it.
        GameCamera::activeFOVMultiplier.reset();
        if (c.levelMultiplier > 0.0f)
        {
            holms::PortraitFOVSettings table;
            // A constant curve gives the same multiplier whatever time the rig evaluates it at.
            table.fovMultiplierOverTime = engine::AnimationCurve::Constant(0.0f, 40.0f, c.levelMultiplier);
            GameCamera::activeFOVMultiplier = table;
        }
        CameraSettings s = SnapSettings();
        s.cameraFieldOfView = 30.0f;
        s.useMinimumSquareRule = c.useMinimumSquareRule;
        s.weightForHorzFOV = c.weightForHorzFOV;
        s.portraitHorizontalFOV = 20.0f;
        Frame(CameraShot::SnapShot(s, Vector3(0.0f, 0.0f, -10.0f), Vector3(0.0f)));
        EXPECT_NEAR(rig->camera()->fieldOfView, c.expected, kTolerance);
    }
}

TEST(PortraitFOVUtils, ConvertFOVToPortrait)
{
    holms::PortraitFOVSettings ramp;
    // The ramp gives 0.75 at time 5, the same as the fallback multiplier, so the case at time 0,
    // where it gives 0.5, is the one that tells the curve from the fallback.
    ramp.fovMultiplierOverTime = engine::AnimationCurve::Linear(0.0f, 0.5f, 10.0f, 1.0f);
    holms::PortraitFOVSettings empty;
    // A table without keys has to behave like no table at all and fall back to 0.75.
    empty.fovMultiplierOverTime.ClearKeys();
    struct Case
    {
        const char* name;
        const holms::PortraitFOVSettings* settings;
        float time;
        float aspect;
        float expected;
    };
    // The field of view passed in is 30 and 30 / 0.5 = 60, hence the factor of 60. An aspect that
    // cannot be divided by returns the 30 unchanged. NaN has a case of its own because it compares
    // false with every number, so a plain test for zero or less would let it through.
    const Case cases[] = {
        {"no settings", nullptr, 5.0f, 0.5f, 0.75f * 60.0f},
        {"curve at time", &ramp, 5.0f, 0.5f, 0.75f * 60.0f},
        {"curve start", &ramp, 0.0f, 0.5f, 0.5f * 60.0f},
        {"curve without keys", &empty, 5.0f, 0.5f, 0.75f * 60.0f},
        {"zero aspect leaves the field of view", &ramp, 5.0f, 0.0f, 30.0f},
        {"not a number aspect leaves the field of view", &ramp, 5.0f, std::nanf(""), 30.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(holms::PortraitFOVUtils::ConvertFOVToPortrait(c.settings, c.time, 30.0f, c.aspect),
                    c.expected, kTolerance);
    }
}

TEST_F(GameCameraTest, LookAtTurnsNoFurtherThanTheShotAllows)
{
    CameraSettings s = SnapSettings();
    // The look-at point is placed 60 degrees off, well beyond this limit, so the result shows the
    // limit and not the angle asked for.
    s.lookAtMaxYaw = 20.0f;
    s.lookAtStrengthYaw = 1.0f;
    s.lookAtStrengthPitch = 1.0f;
    const CameraShot::SnapShot placing(s, Vector3(0.0f, 0.0f, -10.0f), Vector3(0.0f));
    // The look-at point is defined relative to the camera, so a frame without one has to place the
    // rig first.
    Frame(placing);
    const Vector3 camPosition = Cam()->GetPosition();
    ExpectNear(camPosition, {0.0f, 0.0f, 10.0f});

    // 60 degrees to the arm end's right (the arm end looks down -z, so its right is -x).
    const float angle = 60.0f * engine::Mathf::Deg2Rad;
    // Works out to the camera position plus about (-8.66, 0, -5), that is (-8.66, 0, 5) in the
    // world.
    const Vector3 lookAt = camPosition + Vector3(-std::sin(angle), 0.0f, -std::cos(angle)) * 10.0f;
    Frame(CameraShot::SnapShot(s, Vector3(0.0f, 0.0f, -10.0f), Vector3(0.0f), lookAt, 1.0f));
    const Vector3 euler = Cam()->GetLocalEulerAngles();
    EXPECT_NEAR(euler.y, 20.0f, 0.01f);
    // Euler angles may come back just below 360 for a tiny negative pitch; the wrap turns 359.99
    // into -0.01 so that it can be compared with 0.
    EXPECT_NEAR(std::fmod(euler.x + 180.0f, 360.0f) - 180.0f, 0.0f, 0.01f);

    // Half strength turns half as far.
    Frame(CameraShot::SnapShot(s, Vector3(0.0f, 0.0f, -10.0f), Vector3(0.0f), lookAt, 0.5f));
    // The limit is applied before the strength: 60 is cut to 20 and then halved to 10. In the
    // other order, 60 would be halved to 30 and cut to 20.
    EXPECT_NEAR(Cam()->GetLocalEulerAngles().y, 10.0f, 0.01f);
}

// The listener is placed on the line from the focus toward the camera, at the shot's audio
// distance. Unless it is allowed behind the camera, that distance is cut to the camera's own, so a
// reach of 20 becomes 10.
TEST_F(GameCameraTest, AudioListenerKeepsTheShotDistanceFromTheFocus)
{
    rig->_audioListener = engine::GameObject::Create("Listener")->GetTransform();
    struct Case
    {
        const char* name;
        bool allowBehind;
        float reach;
        float expectedZ;
    };
    // The camera is 10 from the focus.
    const Case cases[] = {
        {"nearer than the camera", false, 5.0f, 5.0f},
        {"never beyond the camera", false, 20.0f, 10.0f},
        {"allowed behind: exactly the reach", true, 20.0f, 20.0f},
        {"allowed behind, nearer than the camera", true, 5.0f, 5.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rig->allowListenerBehindCamera = c.allowBehind;
        CameraSettings s = SnapSettings();
        s.audioDistFromTarget = c.reach;
        Frame(CameraShot::SnapShot(s, Vector3(0.0f, 0.0f, -10.0f), Vector3(0.0f)));
        ExpectNear(rig->audioListener()->GetPosition(), {0.0f, 0.0f, c.expectedZ});
    }
}

TEST_F(GameCameraTest, FocusTargetAndCullingDistanceFollowTheShot)
{
    // The rig moves this transform itself: it puts it at the focus, shifted along the view
    // direction by the shot's bokeh offset.
    rig->cameraTrackingTargetTransform = engine::GameObject::Create("Focus")->GetTransform();
    CameraSettings s = SnapSettings();
    // Positive values push the point beyond the focus as seen from the camera, here from z = 0 to
    // z = -2.
    s.bokehFocusOffset = 2.0f;
    s.dontRenderBehindDistanceOffsetFrom15 = -5.0f;
    // The arm end turns toward the pivot before it moves out, so it faces it from the second frame.
    const CameraShot::SnapShot shot(s, Vector3(1.0f, 0.0f, -10.0f), Vector3(1.0f, 0.0f, 0.0f));
    Frame(shot);
    Frame(shot);
    // The camera looks back along -z at the focus.
    ExpectNear(rig->cameraTrackingTargetTransform->GetPosition(), {1.0f, 0.0f, -2.0f});
    // The shot's offset is added to a base of 15: 15 - 5 = 10.
    EXPECT_FLOAT_EQ(rig->dontRenderBehindDistance, 10.0f);
}

TEST_F(GameCameraTest, NoiseWandersOnlyInPlayAndWithStrength)
{
    CameraSettings s = SnapSettings();
    s.noiseStrength = 1.0f;
    s.noiseWanderRate = 1.0f;
    const CameraShot::SnapShot shot(s, Vector3(0.0f, 0.0f, -10.0f), Vector3(0.0f));
    // Runs two seconds of play, so the wander has time to leave zero.
    for (int i = 0; i < 20; ++i)
        Frame(shot, 0.1);
    EXPECT_GT(engine::Magnitude(rig->currentWanderOffset), 0.0f);

    // The comparison below is exact because, outside play, the offset has to stay as it was,
    // neither advancing nor fading back to zero.
    const Vector3 wander = rig->currentWanderOffset;
    engine::Application::SetIsPlaying(false);
    Frame(shot, 0.1);
    EXPECT_EQ(rig->currentWanderOffset, wander);
}

TEST(CameraNoiseMovement, SameSeedsGiveTheSameWanderAndStrengthScalesIt)
{
    CameraSettings s;
    s.noiseStrength = 1.0f;
    s.noiseWanderRate = 0.7f;
    holms::CameraNoiseMovement a(0.3f, 0.6f);
    holms::CameraNoiseMovement b(0.3f, 0.6f);
    CameraSettings doubled = s;
    doubled.noiseStrength = 2.0f;
    // Shares its seeds and rate with the other two, so strength is the only difference.
    holms::CameraNoiseMovement c(0.3f, 0.6f);
    for (int i = 0; i < 10; ++i)
    {
        a.Update(0.1f, s);
        b.Update(0.1f, s);
        c.Update(0.1f, doubled);
    }
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
    // Noise time advances by the frame time times the wander rate: 10 * 0.1 * 0.7 = 0.7. Strength
    // plays no part in it, which is why the doubled run stays in step and comes out exactly twice
    // as large.
    EXPECT_NEAR(a.t, 0.7f, 1e-5f);
    ExpectNear(c.position, a.position * 2.0f);
    ExpectNear(c.rotation, a.rotation * 2.0f);
    // Without this check, the comparisons above would also hold for noise that stayed at zero.
    EXPECT_GT(engine::Magnitude(a.rotation), 0.0f);
}

TEST_F(GameCameraTest, MissingPartsAreReportedOnceAndNothingMoves)
{
    LogCapture log;
    // Only the arm is taken away. The pivot is still there, yet the update must give up before
    // moving it.
    rig->offset = nullptr;
    Frame(CameraShot::SnapShot(SnapSettings(), Vector3(0.0f), Vector3(5.0f)));
    Frame(CameraShot::SnapShot(SnapSettings(), Vector3(0.0f), Vector3(5.0f)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // With snapping settings a completed update would have put the pivot at (5, 5, 5).
    ExpectNear(Pivot()->GetPosition(), Vector3(0.0f));
}

TEST_F(GameCameraTest, RigAnnouncesItsStartAndEnd)
{
    int added = 0;
    int removed = 0;
    // SetUp has already created the rig, so a count of 1 shows that the event is raised in the
    // first Step and not inside Create.
    GameCamera::OnGameCameraAdded.Add(rig->GetGameObject(), [&](GameCamera*) { ++added; });
    engine::GameObject* other = engine::GameObject::Create("Other");
    // This listener belongs to another object because the rig's own object is the one destroyed
    // below.
    GameCamera::OnGameCameraRemoved.Add(other, [&](GameCamera*) { ++removed; });
    Step();
    EXPECT_EQ(added, 1);
    engine::Object::Destroy(rig->GetGameObject());
    Step();
    EXPECT_EQ(removed, 1);
}

// The table follows events raised by the level flow, with no frame needed. Loading a level copies
// its portrait settings, while entering the world map or loading a null level clears them.
TEST_F(GameCameraTest, LoadedLevelPicksThePortraitTable)
{
    LogCapture log;
    auto* holm = engine::Resources::CreateInstance<holms::HolmData>();
    holm->holmName = "Saw";
    holm->portraitCameraSettings.fovMultiplierOverTime = engine::AnimationCurve::Constant(0.0f, 40.0f, 0.5f);
    holms::HolmConstellation::OnLoadedNewHolm.Raise(holm, holms::HolmConstellation::LoadState::Direct);
    ASSERT_TRUE(GameCamera::activeFOVMultiplier.has_value());
    EXPECT_FLOAT_EQ(GameCamera::activeFOVMultiplier->fovMultiplierOverTime.Evaluate(3.0f), 0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Setting up camera data for [Saw]"));

    holms::GameLevelsInputController::OnEnteredWorldMap.Raise();
    EXPECT_FALSE(GameCamera::activeFOVMultiplier.has_value());

    // Puts a table back, so that the null load has something to clear.
    GameCamera::activeFOVMultiplier = holm->portraitCameraSettings;
    holms::HolmConstellation::OnLoadedNewHolm.Raise(nullptr, holms::HolmConstellation::LoadState::Direct);
    EXPECT_FALSE(GameCamera::activeFOVMultiplier.has_value());
}

// Step alone drives the rig here: the director works out its shot and passes it on during the
// frame, so the test never calls UpdateCameraWithShot.
TEST_F(GameCameraTest, DirectorHandsItsShotToTheRigEveryLateFrame)
{
    auto* director = engine::GameObject::Create("Director")->AddComponent<CameraController>();
    director->gameCamera = rig;
    EXPECT_EQ(director->camera(), rig->camera());
    EXPECT_EQ(director->cameraPivot(), Pivot());
    EXPECT_EQ(director->cameraOffset(), Arm());

    CameraSettings s = SnapSettings();
    // With both times at 1 s, a 0.1 s frame would damp the pivot to x = 0.4; reaching 4 at once
    // therefore proves the snap.
    s.axesDampSeconds = 1.0f;
    s.trackingPosDampSeconds = 1.0f;
    director->PushCameraOverride(
        CameraPriorityLayer::Focus, "here",
        CameraShot::SnapShot(s, Vector3(4.0f, 0.0f, -10.0f), Vector3(4.0f, 0.0f, 0.0f)));
    // The name ties the calls together: the same string sets the power and later removes the
    // override. At a power of 1 the override's shot fully decides the result.
    director->SetOverridePower("here", 1.0f);
    director->SnapNextCamera(true);
    Step(0.1);
    ExpectNear(Pivot()->GetPosition(), {4.0f, 0.0f, 0.0f});

    // Later frames damp again.
    director->PopCameraOverride("here");
    Step(0.1);
    // The snap lasted one frame only. With the override gone the pivot sets off toward the
    // director's remaining shot, but has to be caught partway.
    EXPECT_GT(Pivot()->GetPosition().x, 0.5f);
    EXPECT_LT(Pivot()->GetPosition().x, 4.0f);

    // A controller without a game camera has to return null here instead of reading through the
    // missing rig.
    CameraController empty;
    EXPECT_EQ(empty.camera(), nullptr);
}

// Checks the first step away from 0.5. Input outside the dead zone is smoothed over the on time,
// and input inside it returns to rest over the off time. If the time that applies is zero, the raw
// value is returned as it is.
TEST(CameraPitchInputController, SmoothInput)
{
    struct Case
    {
        const char* name;
        float raw;
        float onTime;
        float offTime;
        float expectedSign;  // direction of the first step from 0.5
        bool immediate;
    };
    const Case cases[] = {
        {"up over the on time", 0.8f, 1.0f, 5.0f, 1.0f, false},
        {"down over the on time", -0.8f, 1.0f, 5.0f, -1.0f, false},
        {"dead zone returns to rest", 0.005f, 1.0f, 5.0f, -1.0f, false},
        {"no on time takes the input at once", 0.8f, 0.0f, 5.0f, 1.0f, true},
        {"no off time takes the input at once", 0.0f, 1.0f, 0.0f, -1.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        float velocity = 0.0f;
        const float next =
            holms::CameraPitchInputController::SmoothInput(0.5f, c.raw, velocity, c.onTime, c.offTime, 0.1f);
        if (c.immediate)
            EXPECT_FLOAT_EQ(next, c.raw);
        else
            EXPECT_GT((next - 0.5f) * c.expectedSign, 0.0f);
    }
    // An input beyond full tilt settles at full tilt.
    float value = 0.0f;
    // Kept outside the loop because SmoothInput takes it by reference and carries the speed of the
    // change from one call to the next.
    float velocity = 0.0f;
    // 500 steps of 0.05 s make 25 s, far longer than the 0.2 s on time, so the value has settled.
    for (int i = 0; i < 500; ++i)
        value = holms::CameraPitchInputController::SmoothInput(value, 3.0f, velocity, 0.2f, 1.0f, 0.05f);
    EXPECT_NEAR(value, 1.0f, 1e-3f);
}

// Pitch input picks a point in the pitch and zoom ranges, and pan input one in the yaw range, with
// 0 giving the first number and 1 the second.
TEST_F(GameCameraTest, PitchAndPanFeedTheRigThroughTheirRanges)
{
    holms::CameraPitchInputController::_currentPitch = 1.0f;  // GetPitch() = 1
    holms::CameraPitchInputController::_currentPan = -1.0f;   // GetPan() = 0
    CameraSettings s = SnapSettings();
    s.pitchModRange = {0.0f, 20.0f};
    s.yawModRange = {30.0f, 0.0f};
    s.zoomModRange = {0.0f, 5.0f};
    Frame(CameraShot::SnapShot(s, Vector3(0.0f, 0.0f, -10.0f), Vector3(0.0f)));
    const Vector3 euler = Pivot()->GetEulerAngles();
    EXPECT_NEAR(euler.x, 20.0f, 0.01f);
    // Pan 0 picks 30 from the yaw range, and the rig subtracts it from a base yaw of 0, which
    // reads back as 330.
    EXPECT_NEAR(euler.y, 330.0f, 0.01f);
    // Pitch 1 adds the full 5 to the base distance of 10. Pan 0 would have added nothing, so zoom
    // follows pitch.
    EXPECT_NEAR(Arm()->GetLocalPosition().z, 15.0f, kTolerance);
    // The input values are static and would otherwise carry over to later code.
    holms::CameraPitchInputController::ResetInput();
}

TEST_F(GameCameraTest, DepthOfFieldStepsWriteTheShotsLensToTheEffects)
{
    engine::Camera* camera = rig->camera();
    // The lens is passed on to child cameras only from the main camera, so the rig's camera takes
    // that tag; Create also leaves it disabled, hence the next call.
    camera->GetGameObject()->SetTag(engine::Camera::kMainCameraTag);
    camera->SetEnabled(true);
    auto* main = camera->GetGameObject()->AddComponent<holms::CameraMain>();
    auto* bokeh = camera->GetGameObject()->AddComponent<engine::BokehDepthOfField>();
    auto* controller = camera->GetGameObject()->AddComponent<engine::PostProcessingController>();
    engine::PostProcessProfile profile("Profile");
    controller->profile = &profile;
    auto* puller = camera->GetGameObject()->AddComponent<engine::FocusPuller>();
    // A nonzero start makes it visible when the rig sets the offset to 0 at the end.
    puller->offset = 2.0f;
    auto* child = engine::GameObject::Create("Child", camera->GetTransform())->AddComponent<engine::Camera>();
    auto* childBokeh = child->GetGameObject()->AddComponent<engine::BokehDepthOfField>();
    auto* childController = child->GetGameObject()->AddComponent<engine::PostProcessingController>();
    main->childCameras = {child};
    engine::Transform* focus = engine::GameObject::Create("Focus")->GetTransform();
    rig->cameraTrackingTargetTransform = focus;
    // The focal distance and transform are set on the main effect alone; finding them on the child
    // later shows that they are copied along with the lens.
    bokeh->focalDistance = 7.0f;
    bokeh->focalTransform = focus;

    CameraSettings s = SnapSettings();
    s.bokehFStop = 2.8f;
    s.bokehFocalLength = 0.085f;
    const CameraShot::SnapShot shot(s, Vector3(0.0f), Vector3(0, 0, 5));
    Frame(shot);
    EXPECT_EQ(bokeh->fNumber, 1.4f) << "both steps are off by default";
    EXPECT_EQ(controller->depthOfField.aperture, 5.6f);

    rig->updateBokeh = true;
    rig->updateDOF = true;
    Frame(shot);
    EXPECT_FLOAT_EQ(bokeh->fNumber, 2.8f);
    EXPECT_FLOAT_EQ(bokeh->focalLength, 0.085f);
    EXPECT_FLOAT_EQ(childBokeh->fNumber, 2.8f);
    EXPECT_FLOAT_EQ(childBokeh->focalLength, 0.085f);
    EXPECT_FLOAT_EQ(childBokeh->focalDistance, 7.0f);
    EXPECT_EQ(childBokeh->focalTransform.Get(), focus);
    // The shot gives the focal length in metres, so 0.085 becomes 85 here, while the bokeh effect
    // takes the value as it is.
    EXPECT_FLOAT_EQ(controller->depthOfField.focalLength, 85.0f) << "millimetres";
    EXPECT_FLOAT_EQ(controller->depthOfField.aperture, 2.8f);
    EXPECT_FLOAT_EQ(childController->depthOfField.focalLength, 85.0f);
    EXPECT_FLOAT_EQ(childController->depthOfField.aperture, 2.8f);
    EXPECT_FLOAT_EQ(profile.depthOfField.focalLength, 50.0f) << "the profile is edited only outside play";
    // In play the focus puller is left alone; the frame outside play below gives it the tracking
    // target.
    EXPECT_EQ(puller->target.Get(), nullptr);

    engine::Application::SetIsPlaying(false);
    // A new f-stop tells the two destinations apart: outside play the profile receives 4.0 and the
    // controller keeps the 2.8 from before.
    s.bokehFStop = 4.0f;
    Frame(CameraShot::SnapShot(s, Vector3(0.0f), Vector3(0, 0, 5)));
    EXPECT_FLOAT_EQ(profile.depthOfField.focalLength, 85.0f);
    EXPECT_FLOAT_EQ(profile.depthOfField.aperture, 4.0f);
    EXPECT_FLOAT_EQ(controller->depthOfField.aperture, 2.8f);
    EXPECT_EQ(puller->target.Get(), focus);
    EXPECT_EQ(puller->offset, 0.0f);
}

// The rig's camera has its own bokeh effect but not the main camera tag, so its lens must not
// reach the children listed on the real main camera.
TEST_F(GameCameraTest, ChildCamerasFollowTheLensOnlyOnTheMainCamera)
{
    engine::Camera* camera = rig->camera();
    camera->GetGameObject()->AddComponent<engine::BokehDepthOfField>();
    auto* other = engine::GameObject::Create("Main Camera");
    other->SetTag(engine::Camera::kMainCameraTag);
    auto* mainCamera = other->AddComponent<engine::Camera>();
    auto* main = other->AddComponent<holms::CameraMain>();
    main->cam = mainCamera;
    auto* child = engine::GameObject::Create("Child")->AddComponent<engine::Camera>();
    auto* childBokeh = child->GetGameObject()->AddComponent<engine::BokehDepthOfField>();
    main->childCameras = {child};
    rig->updateBokeh = true;
    CameraSettings s = SnapSettings();
    s.bokehFStop = 2.0f;
    Frame(CameraShot::SnapShot(s, Vector3(0.0f), Vector3(0, 0, 5)));
    // 1.4 is the effect's starting value; a copied lens would have made it 2.0.
    EXPECT_EQ(childBokeh->fNumber, 1.4f) << "the rig's camera is not the main camera";
}
