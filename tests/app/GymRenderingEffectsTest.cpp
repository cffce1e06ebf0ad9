// The screen effects gym: the main camera's own screen effect, its depth-masked desaturation, a capture
// of its image and a depth pass; glitch time's desaturation shimmering outside glitch time; the snapshot
// camera's texture sized to the screen and shown on a photo and a frame; a focus camera circling the main
// one; two outlines (a plain one and an interactive object's) flashed through the outline manager and a
// highlight held half on; objects and a renderer switched by the graphics quality; a statue's mask that
// stops at its blocked plinth; the tape-rewind look over the main camera while the clock runs back,
// played as `holms run --scene Gym_RenderingEffects` plays them.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/RawImage.h"
#include "rendering/effects/CameraTextures.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "rendering/effects/VHSEffectOnRewind.h"
#include "rendering/effects/VHSRewindFilter.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "rendering/stencil/StencilRenderer.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "rendering/stencil/StencilTarget.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Shader;
using engine::test::ExpectNear;

constexpr const char* kGym = "Gym_RenderingEffects";

TEST(GymRenderingEffects, TheEffectsRunEachFrameAndTheQualitySwitchesTheDetail)
{
    const engine::test::TempFolder data("holms-gym-effects");
    engine::test::LogCapture log;
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 360));
    for (size_t frame = 1; frame < run.frames.size(); frame += 30)
    {
        SCOPED_TRACE(frame);
        const nlohmann::json& render = run.frames[frame].line["render"];
        // Each frame the main camera draws through its screen effect, the desaturation and the capture.
        std::vector<std::string> blits;
        for (const nlohmann::json& blit : render["blits"])
            blits.push_back(blit.get<std::string>());
        for (const char* shader : {"Hidden/GymScreen", "Hidden/GymDesaturate", "Hidden/GymCapture"})
            EXPECT_NE(std::find(blits.begin(), blits.end(), shader), blits.end()) << shader;
        for (const nlohmann::json& camera : render["cameras"])
        {
            if (camera["name"] == "Main Camera")
            {
                const nlohmann::json& effects = camera["effects"];
                EXPECT_NE(std::find(effects.begin(), effects.end(), "screen"), effects.end()) << effects;
            }
        }
        // The quality keeps the extra detail and takes the cheap stand-in away.
        const std::vector<std::string> drawn = run.RenderersIn(frame);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Detail_Extra"), drawn.end());
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "Detail_Cheap"), drawn.end());
    }
}

// The script runs the clock forwards for a second from frame 180 and back for a second from frame 240,
// then lets go of the stick.
TEST(GymRenderingEffects, TheTapeLookBlendsOverTheMainCameraWhileTheClockRunsBack)
{
    const engine::test::TempFolder data("holms-gym-effects-rewind");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 360));
    const auto blend = [&run](size_t frame)
    {
        const nlohmann::json& line = run.frames.at(frame).line;
        if (!line.contains("timeEffects"))
            return -1.0f;
        for (const nlohmann::json& effect : line["timeEffects"])
        {
            if (effect["effect"] == "rewind")
                return effect["blend"].get<float>();
        }
        return -1.0f;
    };
    const auto blitsTape = [&run](size_t frame)
    {
        const nlohmann::json& blits = run.frames.at(frame).line["render"]["blits"];
        return std::find(blits.begin(), blits.end(), "Hidden/TapeRewindBlend") != blits.end();
    };
    float strongest = 0.0f;
    for (size_t frame = 0; frame < run.frames.size(); ++frame)
    {
        SCOPED_TRACE(frame);
        const float amount = blend(frame);
        ASSERT_GE(amount, 0.0f) << "the rewind look is traced every frame";
        // The camera's own filter draws the look exactly while it has a blend.
        EXPECT_EQ(blitsTape(frame), amount > 0.0f);
        if (frame < 240 || frame > 330)
        {
            EXPECT_EQ(amount, 0.0f);
        }
        strongest = std::max(strongest, amount);
    }
    // A full-speed rewind for a second reaches the whole blend.
    EXPECT_FLOAT_EQ(strongest, 1.0f);
}

class GymRenderingEffectsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymRenderingEffectsInPlay, TheSnapshotCamerasPictureIsShownOnThePhotoAndTheFrame)
{
    PlayTo(30);
    // The snapshot camera draws into a texture of the main camera's size; its clear colour is blacked out.
    SnapshotCameraTexture* snapshot = SnapshotCameraTexture::instance();
    ASSERT_NE(snapshot, nullptr);
    engine::RenderTexture* picture = snapshot->GetTexture();
    auto* camera = Find<engine::Camera>("SnapshotCamera");
    auto* main = Find<engine::Camera>("Main Camera");
    EXPECT_EQ(camera->targetTexture.Get(), picture);
    EXPECT_EQ(picture->GetWidth(), main->GetPixelWidth());
    EXPECT_EQ(picture->GetHeight(), main->GetPixelHeight());
    EXPECT_EQ(camera->backgroundColor, engine::Color::Clear());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Message, "Blacked out camera[SnapshotCamera]"))
        << log->Describe();
    // The resolution component sized the target to half the screen as it started, before the snapshot
    // texture remade it at the main camera's size.
    EXPECT_TRUE(log->ContainsPart(engine::LogLevel::Message, "New Resolution: ")) << log->Describe();
    // The photo shows the picture in its tint; the frame takes it through its material properties.
    auto* photo = Find<engine::RawImage>("Screen/Photo");
    EXPECT_EQ(photo->texture.Get(), picture);
    EXPECT_EQ(photo->color, engine::Color(1.0f, 0.9f, 0.8f, 1.0f));
    auto* frame = Find<RendererMaterialProperties>("Frame");
    EXPECT_EQ(frame->operator[]("_SnapTex").texture(), picture);
    EXPECT_EQ(frame->operator[]("_SnapTint").colour(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(GymRenderingEffectsInPlay, TheMainCamerasPassesPublishTheirTextures)
{
    PlayTo(10);
    auto* main = Find<engine::Camera>("Main Camera");
    EXPECT_EQ(main->depthTextureMode, engine::DepthTextureDepth);
    // A depth pass of the first layer with the replacement shader before the camera culls, as large as
    // the camera's image (its texture goes back to the pool once the camera has drawn).
    auto* depthCamera = Find<engine::Camera>("ShaderCamera");
    ASSERT_NE(depthCamera, nullptr);
    EXPECT_EQ(depthCamera->GetLastReplacementShader(), "Hidden/GymDepth");
    EXPECT_EQ(depthCamera->cullingMask, 1);
    EXPECT_TRUE(Shader::HasGlobal("_GlobalDepthTexture"));
    ExpectNear(Shader::GetGlobalVector("_GlobalDepthTextureSize"),
               engine::Vector4(static_cast<float>(main->GetPixelWidth()),
                               static_cast<float>(main->GetPixelHeight()), 0.0f, 0.0f));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Message, "Successfully started")) << log->Describe();
    // The capture is a quarter of the screen each way.
    const engine::Texture* capture = Shader::GetGlobalTexture("_GymCapture");
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->GetWidth(), engine::Screen::GetWidth() / 4);
    EXPECT_EQ(capture->GetHeight(), engine::Screen::GetHeight() / 4);
    // Glitch time's desaturation writes into the screen effect's material: no inversion outside glitch
    // time, and a colour that shimmers between white and blue.
    const engine::Material* screen = Find<PostProcessingEffect>("Main Camera")->shaderMat.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetShaderName(), "Hidden/GymScreen");
    EXPECT_FLOAT_EQ(screen->GetFloat(Shader::PropertyToID("_DesaturationInvert")), 0.0f);
    std::vector<float> reds;
    for (int i = 0; i < 30; ++i)
    {
        Step(1, kDt);
        reds.push_back(screen->GetColor(Shader::PropertyToID("_DesaturationColour")).r);
        EXPECT_GE(reds.back(), 0.5f);
        EXPECT_LE(reds.back(), 1.0f);
    }
    EXPECT_GT(*std::max_element(reds.begin(), reds.end()) - *std::min_element(reds.begin(), reds.end()),
              0.01f);
}

TEST_F(GymRenderingEffectsInPlay, TheFocusCameraCirclesTheMainOneLookingAtItsFocus)
{
    PlayTo(5);
    // A quarter turn round the main camera's axis, half a metre out, aimed ten metres ahead of it.
    const engine::Transform* focus = engine::GameObject::Find("FocusCamera")->GetTransform();
    ExpectNear(focus->GetPosition(), engine::Vector3(0.0f, 2.5f, -12.0f));
    ExpectNear(focus->GetForward(),
               engine::Normalized(engine::Vector3(0.0f, 2.0f, -2.0f) - engine::Vector3(0.0f, 2.5f, -12.0f)),
               1e-4f);
}

TEST_F(GymRenderingEffectsInPlay, OutlinesFlashAndHighlightsHoldTheirColour)
{
    // The gadget's outliner and the chest's, the one interactive objects carry.
    const std::vector<engine::Highlighter*> flashed{Find<engine::Highlighter>("Gadget"),
                                                    Find<engine::Highlighter>("Chest")};
    PlayTo(25);
    for (const engine::Highlighter* outline : flashed)
        EXPECT_FALSE(outline->IsConstantOn()) << "nothing to show before the flash";
    // The flash at half a second lights each outline, which then fades away again.
    std::vector<bool> lit(flashed.size(), false);
    for (int frame = 30; frame < 170; ++frame)
    {
        PlayTo(frame);
        for (size_t i = 0; i < flashed.size(); ++i)
            lit[i] = lit[i] || (flashed[i]->IsConstantOn() && flashed[i]->GetConstantColor().a > 0.0f);
    }
    EXPECT_EQ(lit, std::vector<bool>(flashed.size(), true));
    for (const engine::Highlighter* outline : flashed)
        EXPECT_FALSE(outline->IsConstantOn() && outline->GetConstantColor().a > 0.0f) << "faded again";
    // The lever glows half way between its colours all the time.
    auto* lever = Find<engine::Highlighter>("Lever");
    EXPECT_TRUE(lever->IsConstantOn());
    ExpectNear(lever->GetConstantColor(), engine::Color(0.5f, 0.4f, 0.0f, 0.5f));
    // The quality settings of the phone build switch the renderer's shadows off.
    auto* shadowless = Find<engine::MeshRenderer>("Shadowless");
    EXPECT_EQ(shadowless->shadowCastingMode, engine::ShadowCastingMode::Off);
    EXPECT_FALSE(shadowless->receiveShadows);
}

TEST_F(GymRenderingEffectsInPlay, TheRewindDrivesTheFilterPlacedOnTheMainCamera)
{
    PlayTo(250);
    const std::vector<VHSRewindFilter*> filters = Find("Main Camera")->GetComponents<VHSRewindFilter>();
    ASSERT_EQ(filters.size(), 1u) << "the rewind adds no filter of its own";
    EXPECT_EQ(Find<VHSEffectOnRewind>("Rewind")->_rewindEffect.Get(), filters.front());
    EXPECT_TRUE(filters.front()->GetEnabled());
    EXPECT_GT(filters.front()->Blend, 0.0f);
    EXPECT_GT(filters.front()->Parasite, 0.0f);
}

TEST_F(GymRenderingEffectsInPlay, TheStatuesMaskStopsAtItsBlockedPlinth)
{
    PlayTo(3);
    // The statue's target takes its own renderer and its arm's, but neither the blocked plinth nor the
    // step below it.
    const auto* statue = Find<StencilSystem::StencilTarget>("Statue");
    std::vector<std::string> masked;
    for (const engine::Ref<StencilSystem::StencilRenderer>& renderer : statue->GetStencilRenderers())
        masked.push_back(renderer->GetGameObject()->GetName());
    EXPECT_EQ(masked, (std::vector<std::string>{"Statue", "Statue_Arm"}));
    for (const char* name : {"Statue/Statue_Plinth", "Statue/Statue_Plinth/Statue_Plinth_Step"})
        EXPECT_EQ(Find(name)->GetComponent<StencilSystem::StencilRenderer>(), nullptr) << name;
    // The main camera draws the mask after its opaque geometry, every frame.
    auto* mask = Find<StencilSystem::StencilSystemRenderer>("Main Camera");
    ASSERT_NE(mask->GetRenderBuffer(), nullptr);
    const int drawn = mask->GetRenderBuffer()->GetExecutionCount();
    Step(2, kDt);
    EXPECT_EQ(mask->GetRenderBuffer()->GetExecutionCount(), drawn + 2);
}

}  // namespace
}  // namespace holms
