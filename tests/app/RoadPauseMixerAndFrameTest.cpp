// The road as `holms` plays it, where its pause, its mixer and its menus' frame meet the player: the pause
// menu opened while Odile pushes against the second level's gate, the scene bed's two sides crossing over
// on the road's mixer as the game goes from the levels to the map, and the pause menus framed to the
// widest UI ratio on a wide phone until the resolution row chooses a 16:9 size.

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/music/CrossFadeAudioOnSceneChange.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameStateManager.h"
#include "flow/menus/PauseMenu.h"
#include "foundation/time/StageTimeBlockers.h"
#include "stagetime/StageTimeManager.h"
#include "tests/app/RoadInPlay.h"
#include "ui/panels/ShowHideCanvasManager.h"

namespace holms::test
{
namespace
{
// The second level's gate, where the shipped script pushes the stick forward into the gate's zone from
// frame 1344; here the player opens the pause menu there and closes it two seconds later.
TEST(RoadPauseTest, ThePauseMenuHoldsTheClockWhereTheGatePushesItBack)
{
    const nlohmann::json script =
        RoadScriptUntil(1440, {{{"frame", 1440}, {"press", "pad:Start"}},
                               {{"frame", 1442}, {"release", "pad:Start"}},
                               {{"frame", 1560}, {"press", "pad:B"}},
                               {{"frame", 1562}, {"release", "pad:B"}},
                               {{"frame", 1600}, {"axis", "pad:LeftStickX"}, {"value", 0.0}}});
    RoadInPlay road("pause-at-gate");
    float openedAt = -1.0f;
    float zoneRatio = 0.0f;
    std::vector<float> whileOpen;
    std::vector<float> afterClosing;
    const app::RunReport report = road.Play(
        [&](int frame)
        {
            if (frame < 1440)
                return;
            const float clock = StageTimeManager::GetTime(TimeType::StageTime);
            if (OpenPauseMenu() && GameStateManager::state() == GameFlowSignals::State::Holm)
            {
                if (openedAt < 0.0f)
                {
                    openedAt = clock;
                    zoneRatio =
                        StageTimeBlockers::instance()->GetForwardsBlockRatio(TimeType::StageTime, clock);
                }
                whileOpen.push_back(clock);
            }
            else if (!whileOpen.empty())
                afterClosing.push_back(clock);
        },
        script);
    ASSERT_FALSE(whileOpen.empty()) << "the pause menu never opened";
    ASSERT_GT(zoneRatio, 0.0f) << "the menu opened outside the gate's zone";
    EXPECT_GT(whileOpen.size(), 100u);
    for (size_t i = 0; i < whileOpen.size(); ++i)
        ASSERT_EQ(whileOpen[i], openedAt) << "the clock moved " << i << " frames into the pause";
    ASSERT_FALSE(afterClosing.empty());
    EXPECT_NE(afterClosing.back(), openedAt) << "the clock goes on once the menu has closed";
    // B on the main panel is both the menu's cancel and the UI's, which presses Continue: the game resumes
    // once for each pause.
    const auto count = [&report](const std::string& event)
    {
        return std::count_if(report.events.begin(), report.events.end(),
                             [&event](const std::string& line)
                             { return line.find(event) != std::string::npos; });
    };
    EXPECT_EQ(count("pause menu opened"), 3);
    EXPECT_EQ(count("pause menu closed"), 3);
}

float Level(engine::AudioMixer& mixer, const char* parameter)
{
    float value = 0.0f;
    EXPECT_TRUE(mixer.GetFloat(parameter, value)) << parameter;
    return value;
}

// The bed of Globals fades its land side in as the first level begins, and over to its sea side when the
// map opens: the sides' levels, "VolumeA" and "VolumeB" on the road's mixer, cross where both are at
// -20 dB, the land side falling as the sea side rises.
TEST(RoadMixerTest, TheSceneBedsSidesCrossOverOnTheRoadsMixerWhenTheMapOpens)
{
    RoadInPlay road("bed-mixer");
    struct Frame
    {
        GameFlowSignals::State state;
        bool fading;
        float a;
        float b;
    };
    std::vector<Frame> frames;
    engine::AudioMixer* mixer = nullptr;
    std::string routes;
    road.Play(
        [&](int)
        {
            const auto* bed = FindOn<CrossFadeAudioOnSceneChange>("SceneBed");
            if (!bed || !bed->musicSideA || !bed->musicSideB)
                return;
            const engine::AudioMixerGroup* groupA = bed->musicSideA->GetOutputAudioMixerGroup();
            const engine::AudioMixerGroup* groupB = bed->musicSideB->GetOutputAudioMixerGroup();
            if (!groupA || !groupB)
                return;
            if (!mixer)
            {
                mixer = groupA->GetAudioMixer();
                routes = groupA->GetName() + " " + groupB->GetName();
                const AudioManager* audio = engine::FindObjectOfType<AudioManager>();
                EXPECT_TRUE(audio && audio->mainMixer.Get() == mixer)
                    << "the bed plays through the game's mixer";
                EXPECT_EQ(groupB->GetAudioMixer(), mixer);
            }
            frames.push_back(Frame{GameStateManager::state(), bed->isCrossFading, Level(*mixer, "VolumeA"),
                                   Level(*mixer, "VolumeB")});
        });
    ASSERT_NE(mixer, nullptr) << "the bed's sources send to no mixer group";
    EXPECT_EQ(routes, "SceneBedA SceneBedB");

    // The first fade: the land side rises from -40 dB to full in the first level.
    std::vector<float> landRising;
    for (const Frame& frame : frames)
        if (frame.state == GameFlowSignals::State::Holm && frame.fading)
            landRising.push_back(frame.a);
    ASSERT_GT(landRising.size(), 30u);
    EXPECT_LT(landRising.front(), -35.0f);
    for (size_t i = 1; i < landRising.size(); ++i)
        ASSERT_GE(landRising[i], landRising[i - 1]) << "frame " << i << " of the land's fade";

    // The fade on the map: the land side falls from full as the sea side rises from -40 dB, and they
    // cross at the equal-power point.
    std::vector<Frame> toSea;
    for (const Frame& frame : frames)
        if (frame.state == GameFlowSignals::State::Map && frame.fading)
            toSea.push_back(frame);
    ASSERT_GT(toSea.size(), 60u) << "the road ends before the bed's sides cross";
    EXPECT_GT(toSea.front().a, -1.0f);
    EXPECT_LT(toSea.front().b, -35.0f);
    size_t crossed = toSea.size();
    for (size_t i = 1; i < toSea.size(); ++i)
    {
        ASSERT_LE(toSea[i].a, toSea[i - 1].a) << "frame " << i << " of the sea's fade";
        ASSERT_GE(toSea[i].b, toSea[i - 1].b) << "frame " << i << " of the sea's fade";
        if (crossed == toSea.size() && toSea[i].b > toSea[i].a)
            crossed = i;
    }
    ASSERT_LT(crossed, toSea.size()) << "the sides never crossed";
    EXPECT_NEAR(toSea[crossed].a, -20.0f, 1.0f);
    EXPECT_NEAR(toSea[crossed].b, -20.0f, 1.0f);
}

// The road on a 20:9 phone: the pause menu's panels keep to a centred 16:9 frame in the first level; in
// the second its resolution row sets 1280 x 720, and the frame widens to the whole screen.
TEST(RoadMenuFrameTest, ThePauseMenusFrameFollowsTheResolutionRow)
{
    nlohmann::json script = ShippedRoadScript();
    script["events"].insert(script["events"].begin(), nlohmann::json{{"frame", 0}, {"screen", {2400, 1080}}});
    RoadInPlay road("menu-frame");
    // Each change of the open menu's frame, from its second frame open on (its canvas manager first
    // runs in the frame after the menu opened): the screen and the frame's anchors.
    std::vector<std::string> changes;
    const PauseMenu* openBefore = nullptr;
    road.Play(
        [&](int)
        {
            PauseMenu* menu = OpenPauseMenu();
            const bool justOpened = menu != openBefore;
            openBefore = menu;
            const ShowHideCanvasManager* panels = menu ? menu->canvasManager.Get() : nullptr;
            const engine::RectTransform* frame = panels ? panels->rectTransform.Get() : nullptr;
            if (!frame || justOpened)
                return;
            const std::string now =
                fmt::format("{}x{}: {:.3f}..{:.3f}, y {:.3f}..{:.3f}", engine::Screen::GetWidth(),
                            engine::Screen::GetHeight(), frame->anchorMin.x, frame->anchorMax.x,
                            frame->anchorMin.y, frame->anchorMax.y);
            if (changes.empty() || changes.back() != now)
                changes.push_back(now);
        },
        script);
    ASSERT_FALSE(changes.empty()) << "no pause menu opened";
    EXPECT_EQ(changes, (std::vector<std::string>{"2376x1069: 0.100..0.900, y 0.000..1.000",
                                                 "1280x720: 0.000..1.000, y 0.000..1.000"}));
}

}  // namespace
}  // namespace holms::test
