// `holms run --scene Overworld_Launch` on its shipped script (content/input/Overworld_Launch.input.json):
// from a save that finished the first memory, the map opens through the loading screen, a tap on the map's
// Next button moves the selection to the second memory, the boat sails there and the pad's submit enters its
// level.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedProgress.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

/// A store holding a save whose progression is the given level ids.
void WriteSave(const fs::path& folder, int completed, int lastPlayed)
{
    test::WriteSavedProgress(folder, completed, completed, lastPlayed);
}

nlohmann::json ReadProgression(const fs::path& folder)
{
    engine::PlayerPrefs::Open(folder);
    const std::string text = engine::PlayerPrefs::GetString("SaveData");
    engine::PlayerPrefs::Close();
    const nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    return save.is_object() && save.contains("gameProgression") ? save["gameProgression"] : nlohmann::json();
}

Options MapRun(const fs::path& data)
{
    Options options;
    options.command = Command::Run;
    options.scene = "Overworld_Launch";
    options.contentDir = kContent.string();
    options.dataDir = data.string();
    options.inputFile = (kContent / "input" / "Overworld_Launch.input.json").string();
    options.frames = 720;
    options.framesSet = true;
    return options;
}

bool Has(const std::vector<std::string>& events, const std::string& part)
{
    for (const std::string& event : events)
    {
        if (event.find(part) != std::string::npos)
            return true;
    }
    return false;
}

/// The seconds of the first event line holding `part`; -1 when there is none.
double SecondsOf(const std::vector<std::string>& events, const std::string& part)
{
    for (const std::string& event : events)
    {
        if (event.find(part) != std::string::npos)
            return std::stod(event);
    }
    return -1.0;
}

// The script's tap on the Next button: the finger lands at this frame.
constexpr double kTapSeconds = 150.0 / 60.0;
}  // namespace

TEST(OverworldRun, TheShippedScriptSelectsTheSecondMemoryAndEntersItsLevel)
{
    const engine::test::TempFolder folder("holms-overworld-test");
    const fs::path data = folder / "data";
    WriteSave(data, 1010, 1010);  // the first memory (its one level) is done
    engine::test::LogCapture log;
    const RunReport report = RunGame(MapRun(data));
    ASSERT_TRUE(report.error.empty()) << report.error;
    std::string all;
    for (const std::string& event : report.events)
        all += event + "\n";
    EXPECT_TRUE(Has(report.events, "game state State_Map")) << all;
    EXPECT_TRUE(Has(report.events, "game state State_Holm")) << all;
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Message, "Setting up camera data for [Short]"))
        << log.Describe();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    const nlohmann::json progress = ReadProgression(data);
    EXPECT_EQ(progress.value("lastLevelPlayed", 0), 1020) << progress.dump() << ": the map left from Short";

    // The markers' animators play the save's progression: the memory after the second is locked, the
    // first is discovered, the second is discovered when the selection reaches it and plays its enter
    // animation when it is entered.
    for (const char* state :
         {"map marker Marker_RoadA Progress: Locked", "map marker Marker_Lantern Progress: Locked",
          "map marker Marker_Demo Progress: Discovered", "map marker Marker_Short Progress: Undiscovered",
          "map marker Marker_Short Progress: Discover", "map marker Marker_Short Progress: Discovered",
          "map marker Marker_Short Progress: EnterLevel", "map marker Marker_Demo Focus: Selected"})
        EXPECT_TRUE(Has(report.events, state)) << state << "\n" << all;
    EXPECT_FALSE(Has(report.events, "map marker Marker_RoadA Progress: Discover")) << all;
    // Nothing but the tap moves the selection, and it moves when the finger lifts off the button.
    const double discovered = SecondsOf(report.events, "map marker Marker_Short Progress: Discover");
    EXPECT_GT(discovered, kTapSeconds) << all;
    EXPECT_LT(discovered, kTapSeconds + 0.5) << all;
    // The map's music follows the selection; the sea is heard at both memories.
    EXPECT_TRUE(Has(report.events, "PlaylistControllerMusic plays Map_Theme")) << all;
    EXPECT_TRUE(Has(report.events, "PlaylistControllerMusic plays Map_Short")) << all;
    EXPECT_TRUE(Has(report.events, "PlaylistControllerAmbience plays Map_Sea")) << all;
}

TEST(OverworldRun, TheMapsSoundsPlayForTheJourneyAndTheEntry)
{
    const engine::test::TempFolder folder("holms-overworld-test");
    const fs::path data = folder / "data";
    WriteSave(data, 1010, 1010);
    Options options = MapRun(data);
    options.traceFile = (folder / "sounds.trace").string();
    const RunReport report = RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    std::vector<std::string> started;
    std::ifstream trace(options.traceFile);
    std::string line;
    while (std::getline(trace, line))
    {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.contains("voices"))
            for (const auto& voice : entry["voices"])
                if (voice.value("voice", "") == "started")
                    started.push_back(voice.value("group", ""));
    }
    auto played = [&started](const std::string& group)
    { return std::find(started.begin(), started.end(), group) != started.end(); };
    EXPECT_TRUE(played("Map_NavigateSequence")) << "the move to the next memory";
    EXPECT_TRUE(played("Map_BoatMoveFast")) << "the boat's sail while a memory or so away";
    EXPECT_TRUE(played("Map_BoatMove")) << "the boat's sail near its memory";
    EXPECT_TRUE(played("Map_SubmitHolm")) << "entering the level";
    EXPECT_FALSE(played("Map_SubmitSnapshot"));
}

TEST(OverworldRun, WithNothingDoneTheSecondMemoryIsLockedAndTheScriptEntersTheFirst)
{
    const engine::test::TempFolder folder("holms-overworld-test");
    const fs::path data = folder / "data";
    engine::test::LogCapture log;
    const RunReport report = RunGame(MapRun(data));
    ASSERT_TRUE(report.error.empty()) << report.error;
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Message, "Setting up camera data for [Demo]"))
        << log.Describe();
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Message, "Setting up camera data for [Short]"));
    EXPECT_TRUE(Has(report.events, "map marker Marker_Short Progress: Locked"));
    EXPECT_FALSE(Has(report.events, "map marker Marker_Short Progress: Undiscovered"));
}

}  // namespace holms::app
