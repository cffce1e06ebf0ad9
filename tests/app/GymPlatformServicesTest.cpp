// The platform services gym: the per-platform sign toggles, the release-build removal, the link opened
// at start, drawing behind the notch, the screen watcher and the frame-rate overlay, played as
// `holms run --scene Gym_PlatformServices` plays them.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PlatformToggles.h"
#include "platform/ResolutionManager.h"
#include "platform/fpsCounter.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_PlatformServices";

bool Shows(const std::vector<std::string>& drawn, const char* name)
{
    return std::find(drawn.begin(), drawn.end(), name) != drawn.end();
}

TEST(GymPlatformServices,
     EachPlatformSignShowsAsThisBuildsPlatformSaysAndTheConsoleChoiceIsKeptAcrossLaunches)
{
    const engine::test::TempFolder data("holms-gym-platform");
    std::string console;
    for (int launch = 0; launch < 2; ++launch)
    {
        SCOPED_TRACE(launch == 0 ? "first launch" : "second launch");
        const test::GymRun run = test::PlayGym(kGym, data / "data");
        ASSERT_TRUE(test::PlayedCleanly(run, 120));
        ASSERT_FALSE(run.frames.empty());
        for (size_t frame = 0; frame < run.frames.size(); frame += 30)
        {
            const std::vector<std::string> drawn = run.RenderersIn(frame);
            // One console's sign, picked at random on the first launch (this build runs on none of them).
            EXPECT_NE(Shows(drawn, "Sign_PS4"), Shows(drawn, "Sign_Switch")) << "frame " << frame;
            // Android is listed, so its sign is switched on and the desktop's off.
            EXPECT_TRUE(Shows(drawn, "Sign_Android"));
            EXPECT_FALSE(Shows(drawn, "Sign_Desktop"));
            // A release build removes the development sign as it wakes.
            EXPECT_FALSE(Shows(drawn, "Sign_DevelopmentBuild"));
        }
        const std::string shown = Shows(run.RenderersIn(0), "Sign_PS4") ? "Sign_PS4" : "Sign_Switch";
        if (launch == 0)
            console = shown;
        else
            EXPECT_EQ(shown, console) << "the second launch shows the console of the first";
    }
    engine::PlayerPrefs::Open(data / "data");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlatformToggleSceneObjects::kPreferenceKey, -1),
              console == "Sign_PS4" ? 0 : 1);
    engine::PlayerPrefs::Close();
}

class GymPlatformServicesInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymPlatformServicesInPlay, TheLinkOpensAtStartAndTheGameAsksToDrawBehindTheNotch)
{
    Step(1, kDt);
    EXPECT_EQ(engine::Application::GetOpenedURLs(), std::vector<std::string>{"https://example.org/holms"});
    // The attributes are applied on Android's UI thread, which runs what the game posted to it.
    EXPECT_EQ(engine::AndroidRuntime::GetAppliedCutoutMode(), std::nullopt);
    EXPECT_EQ(engine::AndroidRuntime::RunUiThreadQueue(), 1);
    EXPECT_EQ(engine::AndroidRuntime::GetAppliedCutoutMode(), 1) << "short edges: drawn behind the cutout";
}

TEST_F(GymPlatformServicesInPlay, TheOverlayShowsTheFrameRateOfTheLastHalfSecondInItsColour)
{
    auto* counter = Find<fpsCounter>("FrameRateOverlay");
    auto* label = Find<engine::Text>("FrameRateOverlay/Label");
    auto* background = Find<engine::Image>("FrameRateOverlay/Background");
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(background, nullptr);
    Step(1, kDt);
    EXPECT_EQ(label->GetText(), " FPS") << "nothing measured yet";
    PlayScript();
    EXPECT_EQ(label->GetText(), "60.0 FPS");
    EXPECT_EQ(background->color, engine::Color::White());
}

TEST_F(GymPlatformServicesInPlay, TheScreenWatcherKnowsTheScreenItWokeOn)
{
    auto* watcher = Find<ResolutionManager>("Screen");
    ASSERT_NE(watcher, nullptr);
    PlayTo(10);
    EXPECT_EQ(watcher->currentWidth, engine::Screen::GetWidth());
    EXPECT_EQ(watcher->currentHeight, engine::Screen::GetHeight());
    EXPECT_EQ(watcher->currentFullscreen, engine::Screen::GetFullScreen());
    EXPECT_EQ(watcher->brokenFrameCounter, 0) << "the screen agrees with its orientation";
}

}  // namespace
}  // namespace holms
