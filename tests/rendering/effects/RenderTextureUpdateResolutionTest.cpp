/*
 * Checks that the component resizes a camera's render texture to the scaled screen size when it
 * starts, ignores later screen changes and logs an error when the camera has no texture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "rendering/effects/RenderTextureUpdateResolution.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::LogLevel;
using engine::test::LogCapture;
using holms::RenderTextureUpdateResolution;

namespace
{
// Adds nothing to the engine fixture; it only gives these tests their own suite name.
class RenderTextureUpdateResolutionTest : public EngineTest
{
};

TEST_F(RenderTextureUpdateResolutionTest, SizesTheTargetToTheScaledScreenOnceAtStart)
{
    // Odd sizes tell truncation from rounding up: 1481 * 0.5 = 740.5 becomes 740, and 721 * 0.5 =
    // 360.5 becomes 360.
    engine::Screen::SetResolution(1481, 721);
    engine::RenderTexture texture(16, 16, 24, engine::RenderTextureFormat::ARGB32);
    // Created beforehand, so that IsCreated() being false later proves the texture was released
    // for the resize.
    texture.Create();
    auto* camera = GameObject::Create("Capture")->AddComponent<engine::Camera>();
    camera->targetTexture = &texture;
    auto* sizer = GameObject::Create("Sizer")->AddComponent<RenderTextureUpdateResolution>();
    sizer->renderCamera = camera;
    sizer->resolutionScale = 0.5f;
    LogCapture log;
    Step();
    EXPECT_EQ(texture.GetWidth(), 740) << "truncated";
    EXPECT_EQ(texture.GetHeight(), 360);
    EXPECT_FALSE(texture.IsCreated()) << "made again at the new size when next used";
    EXPECT_TRUE(log.Contains(LogLevel::Message, "New Resolution: 740,360")) << log.Describe();

    engine::Screen::SetResolution(2000, 1000);
    Step(3);
    EXPECT_EQ(texture.GetWidth(), 740) << "later frames change nothing";
}

TEST_F(RenderTextureUpdateResolutionTest, ACameraWithoutARenderTextureIsReported)
{
    auto* sizer = GameObject::Create("Sizer")->AddComponent<RenderTextureUpdateResolution>();
    // The camera's targetTexture is left unset, which is the case to be reported.
    sizer->renderCamera = GameObject::Create("Capture")->AddComponent<engine::Camera>();
    LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "RenderTextureUpdateResolution: the render camera has no render texture to size"))
        << log.Describe();
}

}  // namespace
