// The camera aids' gym: the game camera follows a walker along a path while billboards, mimics and
// followers keep in step with the camera or the walker, the cameras beside it take their shapes, the UI
// camera takes its canvas, and scenery near the camera is kept from popping into view. Played by the game
// on its shipped script (the stick held forwards for ten seconds), and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "camera/aspect/UICamera.h"
#include "camera/rig/ShakeCameraSettings.h"
#include "engine/core/Transform.h"
#include "engine/event/Subscription.h"
#include "engine/input/Screen.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr const char* kGym = "Gym_CameraAids";

TEST(GymCameraAids, TheShippedScriptShowsTheFollowersAndTheNearSceneryAtWork)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 601u);

    for (size_t frame : {30u, 200u, 420u, 600u})
    {
        SCOPED_TRACE(frame);
        const nlohmann::json& walker = run.frames[frame].line["objects"][0];
        ASSERT_EQ(walker["name"], "Odile");
        const Vector3 odile(walker["position"][0].get<float>(), walker["position"][1].get<float>(),
                            walker["position"][2].get<float>());
        // The halo stands two metres above the walker; the pinned prop keeps its local (1, 1, 1).
        ASSERT_EQ(run.DrawnIn(frame, "Halo").size(), 1u);
        engine::test::ExpectNear(run.DrawnIn(frame, "Halo")[0].position, odile + Vector3(0.0f, 2.0f, 0.0f),
                                 2e-3f);
        ASSERT_EQ(run.DrawnIn(frame, "Pinned").size(), 1u);
        engine::test::ExpectNear(run.DrawnIn(frame, "Pinned")[0].position, Vector3(11.0f, 1.0f, 4.0f), 1e-3f);
        // The camera's shadow takes the camera's x and keeps its own height and depth.
        const Vector3 camera = run.DrawnIn(frame, "CameraMarker").at(0).position;
        const Vector3 shadow = run.DrawnIn(frame, "CameraShadow").at(0).position;
        EXPECT_NEAR(shadow.x, camera.x, 1e-3f);
        EXPECT_NEAR(shadow.y, 4.0f, 1e-3f);
        EXPECT_NEAR(shadow.z, 4.0f, 1e-3f);
        // The follower trails the walker two metres behind it, catching up by the end.
        const Vector3 follower = run.DrawnIn(frame, "Follower").at(0).position;
        EXPECT_NEAR(follower.z, -2.0f, 1e-3f);
        EXPECT_LE(follower.x, odile.x + 1e-3f);
    }
    EXPECT_LT(run.DrawnIn(200, "Follower")[0].position.x,
              run.frames[200].line["objects"][0]["position"][0].get<float>() - 0.5f)
        << "smoothed: it lags while the walker walks";
    EXPECT_NEAR(run.DrawnIn(600, "Follower")[0].position.x, 24.0f, 0.01f) << "and arrives once it stands";

    // The camera follows the walker along the path, from behind.
    EXPECT_GT(run.DrawnIn(600, "CameraMarker")[0].position.x,
              run.DrawnIn(60, "CameraMarker")[0].position.x + 15.0f);

    // Scenery near the camera is never drawn as it comes into view; what lies beyond the walker is drawn
    // once in view (the far crate from when the camera's view reaches it), and stays.
    const int farCrateSeen = [&]
    {
        for (size_t frame = 0; frame < run.frames.size(); ++frame)
            if (run.IsDrawnIn(frame, "FarCrate"))
                return static_cast<int>(frame);
        return -1;
    }();
    EXPECT_GT(farCrateSeen, 0) << "out of view at first";
    for (size_t frame = 0; frame < run.frames.size(); ++frame)
    {
        ASSERT_FALSE(run.IsDrawnIn(frame, "NearCrate")) << frame;
        ASSERT_FALSE(run.IsDrawnIn(frame, "Pillar")) << frame;
        ASSERT_TRUE(run.IsDrawnIn(frame, "BackPillar")) << frame;
        if (static_cast<int>(frame) >= farCrateSeen)
        {
            ASSERT_TRUE(run.IsDrawnIn(frame, "FarCrate")) << frame;
        }
    }
}

class GymCameraAidsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        shakes.push_back(ShakeCameraSettings::OnShakeStarted.Subscribe(
            [this](ShakeCameraSettings settings) { shaken.push_back(settings.duration); }));
        LoadGym(kGym);
    }
    void TearDown() override
    {
        shakes.clear();
        GymInPlay::TearDown();
    }

    static engine::Transform* Placed(const char* name) { return Find(name)->GetTransform(); }
    static engine::Transform* CameraTransform() { return engine::Camera::GetMain()->GetTransform(); }

    std::vector<engine::Subscription> shakes;
    std::vector<float> shaken;
};

TEST_F(GymCameraAidsInPlay, TheBillboardsAndMimicsTakeTheMainCamerasPlaceAndTurn)
{
    for (int frame : {120, 300, 600})
    {
        PlayTo(frame);
        SCOPED_TRACE(frame);
        const engine::Transform* camera = CameraTransform();
        // The billboard turns its back to the camera (its blend in took the first second).
        const engine::Transform* billboard = Placed("Billboard");
        const Vector3 toCamera = engine::Normalized(camera->GetPosition() - billboard->GetPosition());
        EXPECT_LT(engine::Dot(billboard->GetForward(), toCamera), -0.999f);
        // The facing prop takes the camera's orientation, its front along the camera's back.
        const engine::Transform* facing = Placed("Facing");
        EXPECT_LT(engine::Dot(facing->GetForward(), camera->GetForward()), -0.999f);
        EXPECT_GT(engine::Dot(facing->GetUp(), camera->GetUp()), 0.999f);
        // The rotation mimic takes only the camera's yaw.
        const Vector3 mimic = Placed("RotationMimic")->GetEulerAngles();
        EXPECT_NEAR(mimic.x, 0.0f, 1e-3f);
        EXPECT_NEAR(mimic.z, 0.0f, 1e-3f);
        EXPECT_NEAR(mimic.y, camera->GetEulerAngles().y, 1e-2f);
        // The yaw mimic on the tilted turret turns about the turret's up only, towards the camera.
        const engine::Transform* yaw = Placed("YawMimic");
        const Vector3 up = Placed("Turret")->GetUp();
        EXPECT_GT(engine::Dot(yaw->GetUp(), up), 0.999f);
        Vector3 across = camera->GetPosition() - yaw->GetPosition();
        across = engine::Normalized(across - up * engine::Dot(up, across));
        EXPECT_GT(engine::Dot(yaw->GetForward(), across), 0.999f);
    }
}

TEST_F(GymCameraAidsInPlay, TheTurnerFollowsTheMimicsTurnNoFasterThanItsRate)
{
    const engine::Transform* turner = Placed("Turner");
    const engine::Transform* target = Placed("RotationMimic");
    PlayTo(1);
    engine::Quaternion before = turner->GetRotation();
    float largestStep = 0.0f;
    for (int frame = 2; frame <= 600; ++frame)
    {
        PlayTo(frame);
        largestStep = std::max(largestStep, engine::Angle(before, turner->GetRotation()));
        before = turner->GetRotation();
    }
    EXPECT_GT(largestStep, 0.0f) << "it turns";
    EXPECT_LE(largestStep, 30.0f / 60.0f + 1e-3f) << "at most thirty degrees a second";
    EXPECT_LT(engine::Angle(turner->GetRotation(), target->GetRotation()), 1.0f) << "and catches up";
}

TEST_F(GymCameraAidsInPlay, TheCamerasBesideTheMainOneTakeTheirShapes)
{
    PlayTo(60);
    const engine::Camera* main = engine::Camera::GetMain();
    const auto* side = Find("SideCamera")->GetComponent<engine::Camera>();
    EXPECT_EQ(side->fieldOfView, main->fieldOfView) << "the side camera mimics the main one";
    EXPECT_EQ(side->nearClipPlane, 1.0f) << "but keeps its own clip planes";
    EXPECT_FLOAT_EQ(Find("WideCamera")->GetComponent<engine::Camera>()->fieldOfView, 40.0f)
        << "the widest ratio's field of view on a 16:9 screen";
    const auto* square = Find("SquareCamera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(square->GetAspect(), 4.0f / 3.0f);
    EXPECT_EQ(square->fieldOfView, 50.0f);
}

TEST_F(GymCameraAidsInPlay, TheCanvasTakesTheUICameraAndTheSliderMovesOnlyOnAPortraitScreen)
{
    PlayTo(2);
    const auto* canvas = Find("Canvas")->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->worldCamera.Get(), UICamera::instance()->Camera());
    EXPECT_EQ(Find("Canvas")->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 1.0f)
        << "a landscape screen as wide as the global camera settings' widest UI matches its height";
    EXPECT_FLOAT_EQ(UICamera::GetAspect(), 16.0f / 9.0f);
    EXPECT_EQ(Placed("Slide")->GetLocalPosition().x, 0.0f) << "no slide on a landscape screen";
    engine::Screen::SetResolution(1080, 1920);
    PlayTo(4);
    EXPECT_FLOAT_EQ(Placed("Slide")->GetLocalPosition().x, 1.0f) << "the curve's value at the animated time";
    EXPECT_EQ(Find("Canvas")->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 0.0f)
        << "the global camera settings' portrait match";
}

TEST_F(GymCameraAidsInPlay, TheCameraShakesOnceAndItsGradingLeavesTheWalkerOut)
{
    PlayTo(300);
    EXPECT_EQ(shaken, std::vector<float>{0.5f}) << "the animation's one shake";
    const auto* grading =
        engine::Camera::GetMain()->GetGameObject()->GetComponent<engine::ColorGradingEffect>();
    ASSERT_NE(grading, nullptr) << "added to the main camera";
    EXPECT_TRUE(grading->depthMask);
    const engine::Camera* main = engine::Camera::GetMain();
    const float depth =
        (engine::Distance(main->GetTransform()->GetPosition(), Placed("Odile")->GetPosition()) -
         main->nearClipPlane) /
        (main->farClipPlane - main->nearClipPlane);
    EXPECT_NEAR(grading->depthMaskCurve.Evaluate(depth), 0.0f, 0.02f) << "no grading at the walker's depth";
    EXPECT_NEAR(grading->depthMaskCurve.Evaluate(depth + 0.1f), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace holms
