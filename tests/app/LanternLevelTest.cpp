// The lantern's level, played by the game as `holms run --scene Holm_Lantern` plays it: from the level's
// intro to its end on its shipped input script, and the same play without the interact presses; and the
// voices the level's sound content starts as the light passes from the flower to the beacon.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/content/FieldErrors.h"
#include "engine/input/InputScript.h"
#include "tests/app/RunTrace.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";
const fs::path kShippedInput = kContent / "input" / "Holm_Lantern.input.json";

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

/// A run of the level on `input` that keeps its data and trace in `folder`.
Options RoadRun(const engine::test::TempFolder& folder, const fs::path& input)
{
    Options options;
    options.command = Command::Run;
    options.scene = kLanternSceneName;
    options.contentDir = kContent.string();
    options.dataDir = (folder / "data").string();
    options.inputFile = input.string();
    options.frames = 1230;
    options.traceFile = (folder / "trace.jsonl").string();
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

TEST(LanternLevel, RunNamingTheLevelAlonePlaysItsShippedScriptToTheEnd)
{
    // What plain `holms` played before it played the whole road.
    const engine::test::TempFolder folder("holms-road-test");
    const ParseResult parsed = ParseOptions({"run", "--scene", kLanternSceneName, "--content",
                                             kContent.string(), "--data-dir", (folder / "data").string()});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const RunReport report = RunGame(*parsed.options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    engine::InputScript shipped;
    engine::FieldErrors errors;
    ASSERT_TRUE(engine::InputScript::Load(kShippedInput, shipped, errors)) << errors.ToString();
    EXPECT_EQ(report.frames, shipped.GetLastFrame() + 1) << "the run lasts as long as the script";
    EXPECT_TRUE(report.beaconLit);
    EXPECT_TRUE(report.levelEnded);

    // A frame count given wins over the script's length.
    const ParseResult shorter =
        ParseOptions({"run", "--scene", kLanternSceneName, "--frames", "60", "--content", kContent.string(),
                      "--data-dir", (folder / "data").string()});
    ASSERT_TRUE(shorter.options) << shorter.error;
    const RunReport brief = RunGame(*shorter.options);
    EXPECT_EQ(brief.frames, 60);
    EXPECT_FALSE(brief.beaconLit);
}

TEST(LanternLevel, TheShippedInputPlaysTheLevelFromItsIntroToItsEnd)
{
    const engine::test::TempFolder folder("holms-road-test");
    const Options options = RoadRun(folder, kShippedInput);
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
    test::ExpectTraceNamesTheEvents(options.traceFile, report.events);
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
    const engine::test::TempFolder folder("holms-road-test");
    const fs::path input = folder.Write("no-interact.json", script.dump());

    const RunReport report = RunGame(RoadRun(folder, input));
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
    // Odile waits at the vines, as the last of the summary's once-a-second lines says.
    const auto status =
        std::find_if(report.summary.rbegin(), report.summary.rend(),
                     [](const std::string& line) { return line.find("stage time") != std::string::npos; });
    ASSERT_NE(status, report.summary.rend());
    EXPECT_NE(status->find("Odile on Path_Odile at 22."), std::string::npos) << *status;
}

}  // namespace
TEST(LanternLevel, TheLanternAndTheBeaconAreHeardAsTheLightPassesFromTheFlowerToTheBeacon)
{
    const engine::test::TempFolder folder("holms-road-test");
    const Options options = RoadRun(folder, kShippedInput);
    const RunReport report = RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    const std::vector<Voice> voices = TracedVoices(options.traceFile);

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

namespace holms::app
{
namespace
{
struct TimeLook
{
    float stageTime = 0.0f;
    bool seen = false;
    float strength = 0.0f;
    float block = 0.0f;
    float rewind = 0.0f;
    float rewindBlend = 0.0f;
};

std::vector<TimeLook> TracedTimeLooks(const std::string& traceFile)
{
    std::vector<TimeLook> looks;
    std::ifstream trace(traceFile);
    std::string line;
    while (std::getline(trace, line))
    {
        const nlohmann::json entry = nlohmann::json::parse(line);
        TimeLook look;
        look.stageTime = entry["stageTime"].get<float>();
        if (entry.contains("timeEffects"))
        {
            look.seen = true;
            for (const auto& effect : entry["timeEffects"])
            {
                if (effect["effect"] == "distort")
                {
                    look.strength = effect["strength"].get<float>();
                    look.block = effect["block"].get<float>();
                }
                else if (effect["effect"] == "rewind")
                {
                    look.rewind = effect["amount"].get<float>();
                    look.rewindBlend = effect["blend"].get<float>();
                }
            }
        }
        looks.push_back(look);
    }
    return looks;
}
}  // namespace

// The screen's time effects follow the played level frame by frame: no distortion in the intro, full
// while the level is played, the block's pull while the clock is pressed into the time block, the tape
// rewind only while the clock runs back, and the distortion gone again once the outro plays.
TEST(LanternLevel, TheTimeEffectsFollowTheClockAsTheLevelIsScrubbed)
{
    const engine::test::TempFolder folder("holms-road-test");
    const Options options = RoadRun(folder, kShippedInput);
    const RunReport report = RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    const std::vector<TimeLook> looks = TracedTimeLooks(options.traceFile);
    ASSERT_GT(looks.size(), 900u);

    for (size_t frame = 0; frame < 60; ++frame)
    {
        ASSERT_TRUE(looks[frame].seen) << frame;
        EXPECT_EQ(looks[frame].strength, 0.0f) << "the intro shows no distortion, frame " << frame;
    }
    float strongest = 0.0f;
    float deepestBlock = 0.0f;
    float deepestRewind = 0.0f;
    size_t steadyForward = 0;
    for (size_t frame = 1; frame < looks.size(); ++frame)
    {
        const TimeLook& look = looks[frame];
        strongest = std::max(strongest, look.strength);
        deepestBlock = std::min(deepestBlock, look.block);
        const bool back = look.stageTime < looks[frame - 1].stageTime;
        if (back)
            deepestRewind = std::min(deepestRewind, look.rewind);
        // After a second of the clock running forwards the tape look has gone.
        steadyForward = look.stageTime > looks[frame - 1].stageTime ? steadyForward + 1 : 0;
        if (steadyForward >= 60)
        {
            EXPECT_EQ(look.rewindBlend, 0.0f) << "frame " << frame;
        }
    }
    EXPECT_GT(strongest, 0.99f);
    EXPECT_LT(deepestBlock, -0.5f) << "pressing into the time block pulls the look";
    EXPECT_LT(deepestRewind, -0.5f) << "the scrub back shows the tape rewind";
    // The outro fades the distortion out before the level ends (the map has no time effects).
    float lastStrength = 1.0f;
    for (const TimeLook& look : looks)
    {
        if (look.seen)
            lastStrength = look.strength;
    }
    EXPECT_LT(lastStrength, 0.1f);
}

}  // namespace holms::app
