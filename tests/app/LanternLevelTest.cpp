// The shipped road, played by the game as `holms` plays it: from the level's intro to its end on the
// built-in input (which is the shipped input script), and the same play without the interact presses;
// and the voices the level's sound content starts as the light passes from the flower to the beacon.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/content/FieldErrors.h"
#include "engine/input/InputScript.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";
const fs::path kShippedInput = kContent / "input" / "Holm_Lantern.input.json";

fs::path Temp(const std::string& name)
{
    return fs::temp_directory_path() / ("holms-road-test-" + std::to_string(::getpid()) + "-" + name);
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each part's position in the events, in order of the parts; a part that is not there is npos.
std::vector<size_t> Positions(const std::vector<std::string>& events, const std::vector<std::string>& parts)
{
    std::vector<size_t> positions;
    for (const std::string& part : parts)
    {
        const auto found =
            std::find_if(events.begin(), events.end(),
                         [&part](const std::string& event) { return event.find(part) != std::string::npos; });
        positions.push_back(found == events.end() ? std::string::npos
                                                  : static_cast<size_t>(found - events.begin()));
    }
    return positions;
}

Options RoadRun(const std::string& name, const fs::path& input)
{
    Options options;
    options.command = Command::Run;
    options.scene = kLanternSceneName;
    options.contentDir = kContent.string();
    options.dataDir = Temp(name + "-data").string();
    options.inputFile = input.string();
    options.frames = 1230;
    options.traceFile = Temp(name + ".jsonl").string();
    return options;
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

const std::vector<std::string> kRoad = {
    "intro finished",
    "lantern handed over from Cassor to Odile",
    "lantern lit",
    "vines retreated",
    "beacon sequence started",
    "beacon lit",
    "act LevelOuttro",
    "level ended",
};

TEST(LanternLevel, TheShippedInputScriptIsTheBuiltInOne)
{
    engine::InputScript shipped;
    engine::InputScript builtIn;
    engine::FieldErrors errors;
    ASSERT_TRUE(engine::InputScript::Load(kShippedInput, shipped, errors)) << errors.ToString();
    ASSERT_TRUE(engine::InputScript::Parse(BuiltInInputText(), builtIn, errors)) << errors.ToString();
    EXPECT_EQ(nlohmann::json::parse(ReadText(kShippedInput)), nlohmann::json::parse(BuiltInInputText()));
}

TEST(LanternLevel, TheShippedInputPlaysTheLevelFromItsIntroToItsEnd)
{
    const Options options = RoadRun("played", kShippedInput);
    const RunReport report = RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    std::string all;
    for (const std::string& event : report.events)
        all += event + "\n";

    const std::vector<size_t> road = Positions(report.events, kRoad);
    for (size_t i = 0; i < kRoad.size(); ++i)
    {
        EXPECT_NE(road[i], std::string::npos) << kRoad[i] << " is missing from\n" << all;
        if (i > 0)
        {
            EXPECT_LT(road[i - 1], road[i]) << kRoad[i - 1] << " comes before " << kRoad[i] << " in\n" << all;
        }
    }
    // Odile takes the lantern from Cassor with the interact button, not by walking past: the press uses
    // the hand-over, which gives her the lantern, before the flower lights it.
    const std::vector<size_t> use = Positions(
        report.events, {"interact button used the focused object", "interaction used: Odile used HandOver",
                        "interaction used: Odile used Flower"});
    for (size_t position : use)
        EXPECT_NE(position, std::string::npos) << all;
    EXPECT_LT(use[0], road[2]) << all;
    EXPECT_LT(use[1], road[2]) << all;
    EXPECT_LT(road[1], use[2]) << all;
    EXPECT_EQ(
        std::count_if(report.events.begin(), report.events.end(),
                      [](const std::string& event) { return event.find("beacon lit") != std::string::npos; }),
        1)
        << all;
    EXPECT_TRUE(report.beaconLit);
    EXPECT_TRUE(report.levelEnded);
    EXPECT_NE(DescribeRun(report).find("the beacon was lit and the level ended"), std::string::npos);

    // The trace names the same events in the frames they happened in.
    std::vector<std::string> traced;
    std::ifstream trace(options.traceFile);
    std::string line;
    while (std::getline(trace, line))
    {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.contains("events"))
        {
            for (const auto& event : entry["events"])
                traced.push_back(event.get<std::string>());
        }
    }
    ASSERT_EQ(traced.size(), report.events.size());
    for (size_t i = 0; i < traced.size(); ++i)
        EXPECT_NE(report.events[i].find(traced[i]), std::string::npos) << report.events[i];
}

TEST(LanternLevel, WithoutTheInteractPressesTheLanternIsNeverLitAndTheBeaconStaysDark)
{
    nlohmann::json script = nlohmann::json::parse(ReadText(kShippedInput));
    auto& events = script["events"];
    const size_t before = events.size();
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const nlohmann::json& event) {
                                    return event.value("press", "") == "pad:X" ||
                                           event.value("release", "") == "pad:X";
                                }),
                 events.end());
    ASSERT_EQ(events.size(), before - 2);
    const fs::path input = Temp("no-interact.json");
    std::ofstream(input) << script.dump();

    const RunReport report = RunGame(RoadRun("dark", input));
    ASSERT_TRUE(report.error.empty()) << report.error;
    std::string all;
    for (const std::string& event : report.events)
        all += event + "\n";
    const std::vector<size_t> missing =
        Positions(report.events,
                  {"lantern handed over", "lantern lit", "vines retreated", "beacon lit", "level ended"});
    for (size_t position : missing)
        EXPECT_EQ(position, std::string::npos) << all;
    EXPECT_NE(Positions(report.events, {"intro finished"})[0], std::string::npos) << all;
    EXPECT_TRUE(report.hasBeacon);
    EXPECT_FALSE(report.beaconLit);
    EXPECT_FALSE(report.levelEnded);
    EXPECT_EQ(report.frames, 1230) << "the run ends when its frames are played";
    EXPECT_NE(DescribeRun(report).find("the beacon is still dark"), std::string::npos);
    // Odile waits at the vines.
    ASSERT_FALSE(report.summary.empty());
    EXPECT_NE(report.summary.back().find("Odile on Path_Odile at 22."), std::string::npos)
        << report.summary.back();
}

}  // namespace
TEST(LanternLevel, TheLanternAndTheBeaconAreHeardAsTheLightPassesFromTheFlowerToTheBeacon)
{
    const Options options = RoadRun("heard", kShippedInput);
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

}  // namespace holms::app
