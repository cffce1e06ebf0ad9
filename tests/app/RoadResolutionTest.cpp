// The road's resolution row as `holms` plays it: the second level's pause menu sets the screen to 1280 x
// 720, and in the snapshot the main camera picks the shipped resolution scale's row for that many pixels,
// which the stencil blur, the outline glow, the screen-space lines and the snapshot camera's texture follow.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/fpsCounter.h"
#include "rendering/effects/CameraTextures.h"
#include "rendering/lines/ScreenSpaceLines.h"
#include "rendering/quality/ResolutionScale.h"
#include "rendering/stencil/StencilSystemRenderer.h"
#include "tests/app/RoadInPlay.h"

namespace holms::test
{
namespace
{
/// What the snapshot's effects showed on the frame before Odile used the memory.
struct SnapshotLook
{
    int screenWidth = 0;
    int screenHeight = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    int stencilDownsample = 0;
    int glowDownsample = 0;
    int glowDirections = 0;
    float lineWidth = 0.0f;
    float lineWidthAtFullScale = 0.0f;
};

struct ResolutionCase
{
    const char* name;
    /// Whether the script's choice in the list moves up from the current size.
    bool moveUp;
    int width;
    int height;
    int stencilDownsample;
    int glowDownsample;
    int glowDirections;
    float lineMultiplier;
};

class RoadResolutionTest : public ::testing::TestWithParam<ResolutionCase>
{
};

TEST_P(RoadResolutionTest, TheSnapshotsEffectsFollowTheRowOfTheChosenResolution)
{
    const ResolutionCase& wanted = GetParam();
    nlohmann::json script = ShippedRoadScript();
    if (!wanted.moveUp)
    {
        // The resolution row's list closed on the size it opened on.
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json& event : script["events"])
            if (event.value("press", "") != "key:UpArrow" && event.value("release", "") != "key:UpArrow")
                kept.push_back(event);
        script["events"] = kept;
    }
    RoadInPlay road(std::string("resolution-") + wanted.name);
    // The last frame of the snapshot level.
    SnapshotLook look;
    road.Play(
        [&](int)
        {
            auto* lens = FindOn<SnapshotCameraTexture>("MemoryLens");
            if (!lens)
                return;
            look.screenWidth = engine::Screen::GetWidth();
            look.screenHeight = engine::Screen::GetHeight();
            if (engine::RenderTexture* texture = lens->GetTexture())
            {
                look.textureWidth = texture->GetWidth();
                look.textureHeight = texture->GetHeight();
            }
            if (auto* stencil = FindOn<StencilSystem::StencilSystemRenderer>("MemoryLens");
                stencil && !stencil->groupRenderers.empty())
                look.stencilDownsample = stencil->groupRenderers.front().GetDownsampleFactor();
            if (auto* glow = FindOn<engine::HighlightingRenderer>("MainCamera"))
            {
                look.glowDownsample = glow->downsampleFactor;
                look.glowDirections = glow->blurDirections;
            }
            auto* thread = FindOn<ScreenSpaceLines>("Thread");
            const engine::Camera* camera = engine::Camera::GetMain();
            if (thread && thread->lineRenderer && camera)
            {
                const engine::Vector3 from = camera->GetTransform()->GetPosition();
                const engine::Vector3 at = thread->GetTransform()->GetPosition();
                look.lineWidth = thread->lineRenderer->widthMultiplier;
                look.lineWidthAtFullScale = thread->GetStartWidth(from, true, 1.0f, at);
            }
        },
        script);
    EXPECT_EQ(look.screenWidth, wanted.width);
    EXPECT_EQ(look.screenHeight, wanted.height);
    EXPECT_EQ(look.textureWidth, wanted.width)
        << "the snapshot camera's texture takes the main camera's size";
    EXPECT_EQ(look.textureHeight, wanted.height);
    EXPECT_EQ(look.stencilDownsample, wanted.stencilDownsample);
    EXPECT_EQ(look.glowDownsample, wanted.glowDownsample);
    EXPECT_EQ(look.glowDirections, wanted.glowDirections);
    ASSERT_GT(look.lineWidthAtFullScale, 0.0f);
    EXPECT_FLOAT_EQ(look.lineWidth, look.lineWidthAtFullScale * wanted.lineMultiplier);
}

// The shipped script chooses 1280 x 720 (the phones' middle row: blur and glow at half size, the glow
// straight, lines at 0.8); left at 1920 x 1080 the high row holds (a quarter size, all directions, full
// lines).
INSTANTIATE_TEST_SUITE_P(Road, RoadResolutionTest,
                         ::testing::Values(ResolutionCase{"Chosen720p", true, 1280, 720, 2, 2, 1, 0.8f},
                                           ResolutionCase{"Kept1080p", false, 1901, 1069, 4, 4, 2, 1.0f}),
                         [](const ::testing::TestParamInfo<ResolutionCase>& info)
                         { return info.param.name; });

// The frame-rate overlay of Globals counts the road's fixed sixty frames a second, white, from its first
// half second to the end, through the change of resolution.
TEST(RoadFrameRateTest, TheOverlayShowsTheRoadsFrameRate)
{
    RoadInPlay road("frame-rate");
    std::vector<std::string> shown;
    bool white = true;
    road.Play(
        [&](int frame)
        {
            const auto* counter = engine::FindObjectOfType<fpsCounter>();
            const engine::Text* label = counter ? counter->label.Get() : nullptr;
            if (!label || frame < 60)
                return;
            if (shown.empty() || shown.back() != label->GetText())
                shown.push_back(label->GetText());
            white = white && counter->bg && counter->bg->color == engine::Color::White();
        });
    EXPECT_EQ(shown, std::vector<std::string>{"60.0 FPS"});
    EXPECT_TRUE(white);
}

}  // namespace
}  // namespace holms::test
