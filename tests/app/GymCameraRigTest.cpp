// The camera rig's gym: the game camera frames Odile on a shot whose pitch, zoom and yaw follow the
// player's camera stick, smoothed by the pitch input controller: pushed up for four seconds the camera
// climbs and closes in, let go it eases back; pushed sideways it swings round her and eases back. The
// rig hands the shot's lens to the main camera's depth-of-field effects and to its child camera's, and a
// free debug camera waits in the scene. Played by the game on its shipped script, and stepped frame by
// frame on it.

#include <cmath>

#include <gtest/gtest.h>

#include "camera/rig/CameraPitchInputController.h"
#include "camera/tools/DebugCamera.h"
#include "engine/effects/BokehDepthOfField.h"
#include "engine/effects/PostProcessingController.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr const char* kGym = "Gym_CameraRig";
constexpr float kDegrees = 180.0f / 3.14159265f;

// Odile stands at the origin throughout.
struct Framing
{
    float distance = 0.0f;
    /// Degrees above her.
    float pitch = 0.0f;
    /// Degrees round her from straight behind, towards +x.
    float yaw = 0.0f;
};

Framing FramingIn(const test::GymRun& run, size_t frame)
{
    const Vector3 at = run.DrawnIn(frame, "CameraMarker").at(0).position;
    const float distance = engine::Magnitude(at);
    return {distance, std::asin(at.y / distance) * kDegrees, std::atan2(at.x, -at.z) * kDegrees};
}

TEST(GymCameraRig, TheCameraStickPitchesZoomsAndSwingsTheCameraAndItEasesBack)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run, 1200));

    const struct
    {
        int frame;
        float distance;
        float pitch;
        float yaw;
        const char* why;
    } framings[] = {
        {59, 10.0f, 20.0f, 0.0f, "at rest: the shot's own distance and pitch"},
        {299, 7.0f, 40.0f, 0.0f, "the stick held up: the pitch and zoom ranges' ends"},
    };
    for (const auto& expected : framings)
    {
        SCOPED_TRACE(expected.why);
        const Framing framing = FramingIn(run, expected.frame);
        EXPECT_NEAR(framing.distance, expected.distance, 0.05f);
        EXPECT_NEAR(framing.pitch, expected.pitch, 0.5f);
        EXPECT_NEAR(framing.yaw, expected.yaw, 0.5f);
    }
    // Let go, it eases back towards rest, still on its way after six seconds.
    for (size_t frame = 330; frame < 660; frame += 30)
        EXPECT_GT(FramingIn(run, frame).distance, FramingIn(run, frame - 30).distance) << frame;
    EXPECT_LT(FramingIn(run, 659).distance, 9.5f);
    // Sideways it swings round her, most of the yaw range's 45 degrees, and back once let go.
    EXPECT_GT(FramingIn(run, 899).yaw, 40.0f);
    EXPECT_LT(FramingIn(run, 1199).yaw, FramingIn(run, 899).yaw - 10.0f);
    EXPECT_GT(FramingIn(run, 1199).yaw, 0.0f);
}

class GymCameraRigInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymCameraRigInPlay, TheSmoothedStickIsSharedAndBackAtRestOnceTheControllerIsGone)
{
    PlayTo(300);
    EXPECT_LT(CameraPitchInputController::GetPitch(), 0.05f) << "the stick up lowers the pitch input";
    EXPECT_FLOAT_EQ(CameraPitchInputController::GetPan(), 0.5f);
    PlayTo(900);
    EXPECT_GT(CameraPitchInputController::GetPan(), 0.95f);
    engine::Object::DestroyImmediate(Find<CameraPitchInputController>("CameraRig"));
    EXPECT_FLOAT_EQ(CameraPitchInputController::GetPitch(), 0.5f);
    EXPECT_FLOAT_EQ(CameraPitchInputController::GetPan(), 0.5f);
}

// The shot's f-stop 2.8 and focal length 35 mm, on the main camera's effects and copied to its child's.
TEST_F(GymCameraRigInPlay, TheShotsLensReachesTheMainCameraAndItsChild)
{
    PlayTo(2);
    for (const char* camera : {"MainCamera", "DepthCamera"})
    {
        SCOPED_TRACE(camera);
        engine::GameObject* object = Find(camera);
        const auto* bokeh = object->GetComponent<engine::BokehDepthOfField>();
        ASSERT_NE(bokeh, nullptr);
        EXPECT_FLOAT_EQ(bokeh->fNumber, 2.8f);
        EXPECT_FLOAT_EQ(bokeh->focalLength, 0.035f);
        const auto* effects = object->GetComponent<engine::PostProcessingController>();
        ASSERT_NE(effects, nullptr);
        EXPECT_FLOAT_EQ(effects->depthOfField.aperture, 2.8f);
        EXPECT_NEAR(effects->depthOfField.focalLength, 35.0f, 1e-4f);
    }
}

// The debug tools find the free camera placed in the scene rather than making one.
TEST_F(GymCameraRigInPlay, TheDebugCameraIsTheOnePlacedInTheScene)
{
    PlayTo(2);
    DebugCamera* debug = DebugCamera::instance();
    ASSERT_EQ(debug, Find<DebugCamera>("FreeCamera"));
    EXPECT_EQ(debug->camera.Get(), Find<engine::Camera>("FreeCamera"));
}

}  // namespace
}  // namespace holms
