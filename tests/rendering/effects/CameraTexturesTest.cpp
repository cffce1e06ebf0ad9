/*
 * Runs camera components for whole frames and checks the textures, shader globals and camera
 * settings they leave behind. The expected sizes come from the screen resolution set in the
 * fixture, and tests change it or divide it to see the textures follow. Tests that need a camera
 * to render install the render pipeline before stepping and remove it at the end, because the
 * fixture does neither.
 */
#include "rendering/effects/CameraTextures.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// Gives each test a scene with a tagged main camera at the origin and a screen of 800 by 600. The
// camera pointer does not own the component.
class CameraTexturesTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
        engine::Screen::SetResolution(800, 600);
        engine::GameObject* main = engine::GameObject::Create("Main Camera", scene);
        main->SetTag("MainCamera");
        mainCamera = main->AddComponent<engine::Camera>();
    }

    engine::Scene scene;
    engine::Camera* mainCamera = nullptr;
};

TEST_F(CameraTexturesTest, TheSnapshotTextureFollowsTheScreenAndReachesItsRenderers)
{
    engine::GameObject* object = engine::GameObject::Create("SnapshotCamera", scene);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Opaque black is the state that the snapshot component must notice, log and replace with a
    // clear background.
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The capture starts before the component is added, so a message logged while adding it is
    // caught too.
    engine::test::LogCapture log;
    auto* snapshot = object->AddComponent<SnapshotCameraTexture>();
    engine::GameObject* shown = engine::GameObject::Create("Photo", scene);
    shown->AddComponent<engine::MeshRenderer>();
    auto* props = shown->AddComponent<RendererMaterialProperties>();
    auto* image = shown->AddComponent<engine::RawImage>();
    auto* renderer = shown->AddComponent<SnapshotCameraTextureRenderer>();
    // A tint other than white shows that the colour really reaches the image.
    renderer->tint = engine::Color(1.0f, 0.5f, 0.5f, 1.0f);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Blacked out camera[SnapshotCamera]"))
        << log.Describe();
    EXPECT_EQ(camera->backgroundColor, engine::Color::Clear());
    EXPECT_FLOAT_EQ(camera->farClipPlane, 30.0f);
    engine::RenderTexture* texture = snapshot->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 800);
    EXPECT_EQ(camera->targetTexture.Get(), texture);
    EXPECT_EQ(renderer->RenderTexture(), texture);
    EXPECT_EQ(static_cast<engine::Texture*>((*props)["_MainTex"]), texture);
    Step();
    EXPECT_EQ(image->texture.Get(), texture) << "an image found at start is linked from the next frame";
    EXPECT_EQ(image->color, renderer->tint);

    // Swapping the sides changes the width from 800 to 600. The texture is asked for again
    // afterwards, since a resize may replace the object behind the earlier pointer.
    engine::Screen::SetResolution(600, 800);
    Step(2);
    EXPECT_EQ(snapshot->GetTexture()->GetWidth(), 600);
    EXPECT_EQ(image->texture.Get(), snapshot->GetTexture());
}

TEST_F(CameraTexturesTest, ACameraRigSitsOnItsCircleAimedAtTheFocalPoint)
{
    auto* rig = engine::GameObject::Create("Rig", scene)->AddComponent<DOFCamera>();
    rig->srcCamera.Reset(mainCamera);
    // A quarter of the circle puts the rig straight above its centre, at x 0 and y 4.
    rig->alpha = 0.25f;
    Step();
    const engine::Vector3 position = rig->GetTransform()->GetPosition();
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(position.y, 4.0f, 1e-4f);
    EXPECT_EQ(rig->tpos, engine::Vector3(0.0f, 0.0f, 8.0f));
    const engine::Vector3 forward = rig->GetTransform()->GetForward();
    // From (0, 4, 0) to the focal point (0, 0, 8) is (0, -4, 8), whose length is the square root
    // of 80, so y is about -0.447.
    EXPECT_NEAR(forward.y, -4.0f / std::sqrt(80.0f), 1e-4f);
}

TEST_F(CameraTexturesTest, TheCaptureIsPublishedAtItsDividedSizeOnlyWhileOn)
{
    engine::RenderPipeline::Install();
    auto* capture = mainCamera->GetGameObject()->AddComponent<ShaderTextureFromCamera>();
    capture->textureDivideBy = 2;
    Step();
    // While the effect is off the global is not merely empty, it has not been set.
    EXPECT_FALSE(engine::Shader::HasGlobal("_DepthRenderMask"));
    capture->effectOn = true;
    Step();
    const engine::Texture* published = engine::Shader::GetGlobalTexture("_DepthRenderMask");
    ASSERT_NE(published, nullptr);
    // 800 by 600 divided by 2 on each side.
    EXPECT_EQ(published->GetWidth(), 400);
    EXPECT_EQ(published->GetHeight(), 300);
    engine::RenderPipeline::Uninstall();
}

TEST_F(CameraTexturesTest, TheDepthPassRendersTheFirstLayerIntoAGlobalForOneFrame)
{
    engine::RenderPipeline::Install();
    auto* depth = mainCamera->GetGameObject()->AddComponent<RenderDepthOnScreen>();
    depth->depthShader = "Hidden/Depth";
    engine::test::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Message, "Successfully started")) << log.Describe();
    ASSERT_TRUE(depth->shaderCamera);
    const engine::Camera* shaderCamera = depth->shaderCamera->GetComponent<engine::Camera>();
    // The helper camera stays disabled and yet has a last replacement shader, so it is rendered on
    // request and not as part of the normal camera pass.
    EXPECT_FALSE(shaderCamera->GetEnabled());
    // A mask of 1 has only bit 0 set, which is the first layer.
    EXPECT_EQ(shaderCamera->cullingMask, 1);
    EXPECT_EQ(shaderCamera->GetLastReplacementShader(), "Hidden/Depth");
    EXPECT_EQ(engine::Shader::GetGlobalVector("_GlobalDepthTextureSize"),
              engine::Vector4(800.0f, 600.0f, 0.0f, 0.0f));
    EXPECT_EQ(depth->renderTexture, nullptr) << "released after the camera rendered";
    // The count catches a temporary texture that was dropped without being released.
    EXPECT_EQ(engine::RenderTexture::GetTemporaryCount(), 0);
    // Disabling the component also removes its helper camera, at once and without a step.
    depth->SetEnabled(false);
    EXPECT_FALSE(depth->shaderCamera);
    engine::RenderPipeline::Uninstall();
}

}  // namespace
}  // namespace holms
