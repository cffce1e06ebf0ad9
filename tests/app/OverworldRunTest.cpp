// `holms run --scene Overworld_Launch --input content/input/Overworld.input.json`: from a save that
// finished the first memory, the map opens through the loading screen, the keyboard moves the
// selection to the second memory, the boat sails there and the pad's submit enters its level.

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/LogCapture.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

fs::path Temp(const std::string& name)
{
    return fs::temp_directory_path() / ("holms-overworld-test-" + std::to_string(::getpid()) + "-" + name);
}

/// A store holding a save whose progression is the given level ids.
void WriteSave(const fs::path& folder, int completed, int lastPlayed)
{
    fs::remove_all(folder);
    engine::PlayerPrefs::Open(folder);
    nlohmann::json save;
    save["gameProgression"] = {{"highestLevelCompleted", completed},
                               {"highestLevelDiscovered", completed},
                               {"lastLevelPlayed", lastPlayed}};
    engine::PlayerPrefs::SetString("SaveData", save.dump());
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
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
    options.inputFile = (kContent / "input" / "Overworld.input.json").string();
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
}  // namespace

TEST(OverworldRun, TheShippedScriptSelectsTheSecondMemoryAndEntersItsLevel)
{
    const fs::path data = Temp("second");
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
    fs::remove_all(data);
}

TEST(OverworldRun, WithNothingDoneTheSecondMemoryIsLockedAndTheScriptEntersTheFirst)
{
    const fs::path data = Temp("fresh");
    fs::remove_all(data);
    engine::test::LogCapture log;
    const RunReport report = RunGame(MapRun(data));
    ASSERT_TRUE(report.error.empty()) << report.error;
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Message, "Setting up camera data for [Demo]"))
        << log.Describe();
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Message, "Setting up camera data for [Short]"));
    fs::remove_all(data);
}

}  // namespace holms::app
