// The main camera's looks: the sky of its own, whose colours the sky companion publishes for the shaders
// that fade towards the sky; the colour grading placed on it, which the grading by the clock's steps
// drives as the clock runs on; and a double that a state machine's message puts where the camera stands.
// Played by the game on its shipped script (the stick held forwards for three seconds), and stepped
// frame by frame on it.

#include <gtest/gtest.h>

#include "camera/followers/CopySceneCamera.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/Shader.h"
#include "stagetime/effects/ColorGradeStageTimeDelta.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Color;
using engine::Vector3;

constexpr const char* kGym = "Gym_CameraLooks";

TEST(GymCameraLooks, PlaysCleanlyToTheEndOfItsScript)
{
    const test::GymRun run = test::PlayGym(kGym);
    EXPECT_TRUE(test::PlayedCleanly(run, 181));
    ASSERT_EQ(run.frames.size(), 181u);
    EXPECT_TRUE(run.IsDrawnIn(180, "Sign"));
}

class GymCameraLooksInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
        // What the scene placed, before anything has started.
        placedGrading = Find<engine::ColorGradingEffect>("MainCamera");
    }

    engine::ColorGradingEffect* placedGrading = nullptr;
};

// The camera's own sky wins over the renderer's (which this scene leaves unset): its top and bottom are
// what the shaders read.
TEST_F(GymCameraLooksInPlay, TheCamerasOwnSkyIsPublished)
{
    PlayTo(2);
    engine::test::ExpectNear(engine::Shader::GetGlobalColor("_GlobalSkyTopColor"),
                             Color(0.1f, 0.3f, 0.8f, 1.0f));
    engine::test::ExpectNear(engine::Shader::GetGlobalColor("_GlobalSkyBottomColor"),
                             Color(0.9f, 0.7f, 0.5f, 1.0f));
}

// The grading found the effect placed on the main camera (and added none): over its paused base it leans
// to the forward table while the clock runs on.
TEST_F(GymCameraLooksInPlay, TheGradingDrivesTheEffectPlacedOnTheCamera)
{
    ASSERT_NE(placedGrading, nullptr);
    PlayTo(120);
    auto* grade = Find<ColorGradeStageTimeDelta>("Grade");
    EXPECT_EQ(grade->_colorGradeScript.Get(), placedGrading);
    EXPECT_EQ(Find("MainCamera")->GetComponents<engine::ColorGradingEffect>().size(), 1u);
    ASSERT_NE(placedGrading->lutTexture.Get(), nullptr);
    EXPECT_EQ(placedGrading->lutTexture->GetName(), "Grey");
    ASSERT_NE(placedGrading->lutBlendTexture.Get(), nullptr);
    EXPECT_EQ(placedGrading->lutBlendTexture->GetName(), "Warm");
    EXPECT_GT(placedGrading->blendAmount, 0.1f);
}

// The double stays where it was placed until the director's message, a second in, puts it where the
// camera stands, turned as the camera is, under its own parent and with the camera's scale as its own.
TEST_F(GymCameraLooksInPlay, TheMessagePutsTheDoubleWhereTheCameraStands)
{
    const engine::Transform* camera = engine::Camera::GetMain()->GetTransform();
    const engine::Transform* stand = Find("Stand")->GetTransform();
    engine::Transform* double_ = Find("CameraDouble")->GetTransform();
    PlayTo(30);
    engine::test::ExpectNear(double_->GetPosition(), Vector3(6.0f, 2.0f, 0.0f));
    PlayTo(90);
    EXPECT_EQ(double_->GetParent(), stand);
    engine::test::ExpectNear(double_->GetPosition(), camera->GetPosition());
    EXPECT_LT(engine::Angle(double_->GetRotation(), camera->GetRotation()), 0.01f);
    engine::test::ExpectNear(double_->GetLocalScale(), Vector3(1.0f));
}

}  // namespace
}  // namespace holms
