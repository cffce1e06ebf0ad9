// The shipped road heard and felt: the voices its sound content starts in play, as the trace lists them,
// and the pad's rumble while the player pushes the clock into a time block.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "stagetime/StageTimeSpeedControl.h"
#include "tests/support/EngineTest.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";
const fs::path kShippedInput = kContent / "input" / "Holm_Lantern.input.json";

fs::path Temp(const std::string& name)
{
    return fs::temp_directory_path() / ("holms-road-sound-test-" + std::to_string(::getpid()) + "-" + name);
}

struct Voice
{
    int frame = 0;
    bool started = false;
    std::string group;
    /// The road's events of that frame.
    std::vector<std::string> events;
};

std::vector<Voice> TracedVoices(const fs::path& trace)
{
    std::vector<Voice> voices;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line))
    {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (!entry.contains("voices"))
            continue;
        std::vector<std::string> events;
        if (entry.contains("events"))
            events = entry["events"].get<std::vector<std::string>>();
        for (const auto& voice : entry["voices"])
            voices.push_back({entry["frame"].get<int>(), voice["voice"] == "started",
                              voice["group"].get<std::string>(), events});
    }
    return voices;
}

bool Has(const std::vector<std::string>& events, const std::string& text)
{
    return std::find(events.begin(), events.end(), text) != events.end();
}
}  // namespace

TEST(LanternLevelSound, TheLanternAndTheBeaconAreHeardAsTheLightPassesFromTheFlowerToTheBeacon)
{
    Options options;
    options.command = Command::Run;
    options.scene = kLanternSceneName;
    options.contentDir = kContent.string();
    options.dataDir = Temp("data").string();
    options.inputFile = kShippedInput.string();
    options.frames = 1230;
    options.traceFile = Temp("trace.jsonl").string();
    const RunReport report = RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    const std::vector<Voice> voices = TracedVoices(options.traceFile);
    fs::remove(options.traceFile);
    fs::remove_all(options.dataDir);

    struct Expected
    {
        const char* group;
        /// The road's event of the frame the voice starts in; empty when it follows no event.
        const char* withEvent;
    };
    const Expected expected[] = {
        {"Lantern_Lit", "lantern lit"},
        {"Lantern_GotLight", ""},
        {"Beacon_LightEnter", "act LevelOuttro"},
        {"Beacon_PlaceLantern", "lantern's light taken by Beacon"},
    };
    std::vector<const Voice*> starts;
    for (const Voice& voice : voices)
    {
        if (voice.started)
            starts.push_back(&voice);
    }
    ASSERT_EQ(starts.size(), std::size(expected));
    for (size_t i = 0; i < starts.size(); ++i)
    {
        SCOPED_TRACE(expected[i].group);
        EXPECT_EQ(starts[i]->group, expected[i].group);
        if (*expected[i].withEvent)
        {
            EXPECT_TRUE(Has(starts[i]->events, expected[i].withEvent));
        }
        if (i > 0)
        {
            EXPECT_LT(starts[i - 1]->frame, starts[i]->frame);
        }
        // Each voice plays its clip to the end, later in the run.
        const auto ended = std::find_if(voices.begin(), voices.end(),
                                        [&](const Voice& voice)
                                        { return !voice.started && voice.group == starts[i]->group; });
        ASSERT_NE(ended, voices.end());
        EXPECT_GT(ended->frame, starts[i]->frame);
    }
    // The light reaches the lantern about a second (its flight) after the flower gives it.
    EXPECT_NEAR(starts[1]->frame - starts[0]->frame, 60, 5);
}

class LanternLevelInPlay : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        engine::PlayerPrefs::Open(Temp("prefs"));
        content.emplace(kContent);
    }
    void TearDown() override
    {
        content.reset();
        engine::PlayerPrefs::Close();
        fs::remove_all(Temp("prefs"));
        EngineTest::TearDown();
    }

    std::optional<engine::ContentFolder::Scope> content;
};

TEST_F(LanternLevelInPlay, ThePadRumblesWhileThePlayerPushesTheClockBackIntoTheTimeBlock)
{
    ASSERT_TRUE(engine::SceneLoader::LoadScene(kLanternSceneName));
    std::ifstream in(kShippedInput);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::InputScript script;
    engine::FieldErrors errors;
    ASSERT_TRUE(engine::InputScript::Parse(text, script, errors)) << errors.ToString();
    engine::InputScriptPlayer player;
    player.Start(script);
    // As the game does when a pad plays: the level's input manager drives the clock.
    for (StageTimeSpeedControl* control : engine::FindComponentsInLoadedScenes<StageTimeSpeedControl>())
        engine::Object::DestroyImmediate(control);

    // The clock meets the block that keeps it from going back at about frame 400 (passing it forwards
    // gives a short push of its own); the stick goes back at frame 450 and forwards again at 510.
    float beforeTheBlock = 0.0f;
    float pushingBack = 0.0f;
    for (int frame = 0; frame < 510; ++frame)
    {
        Step(1, 1.0 / 60.0);
        engine::Controller* pad = player.GetPad();
        ASSERT_NE(pad, nullptr);
        const float level = std::max(pad->GetVibration(0), pad->GetVibration(1));
        if (frame < 390)
            beforeTheBlock = std::max(beforeTheBlock, level);
        else if (frame >= 460)
            pushingBack = std::max(pushingBack, level);
    }
    EXPECT_FLOAT_EQ(beforeTheBlock, 0.0f);
    EXPECT_GT(pushingBack, 0.1f);
    player.Stop();
}

}  // namespace holms::app
