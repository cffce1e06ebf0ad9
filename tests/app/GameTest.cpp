#include "app/Game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
TEST(Game, RunsTheAskedFramesOnVirtualTimeAndLeavesNoFileUntouched)
{
    const engine::test::TempFolder folder("holms-game-test");
    const std::filesystem::path dataDir = folder / "data";
    Options options;
    options.command = Command::Run;
    options.frames = 30;
    options.deltaTime = 0.1;
    options.dataDir = dataDir.string();
    options.contentDir = (std::filesystem::path(HOLMS_SOURCE_DIR) / "content").string();

    const RunReport report = RunGame(options);

    EXPECT_EQ(report.frames, 30);
    EXPECT_NEAR(report.virtualSeconds, 3.0, 1e-4);
    // Nothing changed the preference store, so nothing was written.
    EXPECT_FALSE(std::filesystem::exists(dataDir));
    EXPECT_NE(DescribeRun(report).find("ran 30 frames"), std::string::npos);
}

}  // namespace
}  // namespace holms::app

namespace holms::app
{
namespace
{
// Stage time -> "spline:offset|..." of every object, read back from a trace.
std::map<long, std::string> PlacesByStageTime(const std::filesystem::path& trace)
{
    std::map<long, std::string> places;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line))
    {
        const nlohmann::json entry = nlohmann::json::parse(line);
        std::string where;
        for (const auto& object : entry["objects"])
            where +=
                fmt::format("{}:{:.3f}|", object["spline"].get<std::string>(), object["offset"].get<float>());
        places[std::lround(entry["stageTime"].get<double>() * 1000.0)] = where;
    }
    return places;
}

TEST(Game, ScrubbingBackAndJumpingForwardGivesTheStraightRunsPlaces)
{
    const std::string content = (std::filesystem::path(HOLMS_SOURCE_DIR) / "content").string();
    const engine::test::TempFolder folder("holms-game-test");
    const auto run = [&](const std::string& name, const std::string& script)
    {
        Options options;
        options.command = Command::Run;
        options.contentDir = content;
        options.dataDir = (folder / "data").string();
        options.deltaTime = 0.25;
        options.frames = 60;
        options.scrubFile = folder.Write(name + ".json", script).string();
        options.traceFile = (folder / (name + ".jsonl")).string();
        const RunReport report = RunGame(options);
        EXPECT_TRUE(report.error.empty()) << report.error;
        return PlacesByStageTime(options.traceFile);
    };
    const auto straight = run("straight", R"({"steps": [{"frames": 48, "speed": 1}]})");
    const auto scrubbed =
        run("scrubbed", R"({"steps": [{"frames": 40, "speed": 1}, {"frames": 5, "speed": -8},
                                                        {"frames": 3, "speed": 12}, {"frames": 4, "speed": 1}]})");
    int compared = 0;
    for (const auto& [time, where] : scrubbed)
    {
        if (const auto found = straight.find(time); found != straight.end())
        {
            SCOPED_TRACE(time);
            EXPECT_EQ(where, found->second);
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
}

TEST(Game, ABadScrubScriptIsRefusedWithItsPlace)
{
    const engine::test::TempFolder folder("holms-game-test");
    Options options;
    options.command = Command::Run;
    options.scrubFile = folder.Write("bad.json", R"({"steps": [{"frames": 0, "speed": 1}]})").string();
    const RunReport report = RunGame(options);
    EXPECT_NE(report.error.find("steps[0].frames"), std::string::npos) << report.error;
    EXPECT_EQ(report.frames, 0);
}

}  // namespace
}  // namespace holms::app

namespace holms::app
{
namespace
{
// A content folder of a boot scene that loads one level through the loading screen at once, and the
// options of a 90-frame run of it keeping its save in `folder`/data.
Options WriteOneLevelContent(const engine::test::TempFolder& folder)
{
    const std::filesystem::path content = folder / "content";
    const auto write = [&folder](const std::string& file, const char* text)
    { folder.Write(std::filesystem::path("content") / file, text); };
    write("scenes/Boot_T.scene.json", R"({"objects": [{"name": "Boot", "components": [
        {"type": "GameStateManager", "fields": {"levelSequenceList": "Catalogue/List"}},
        {"type": "LoadToHolm", "fields": {"delay": 0, "load": "Holm", "holmData": "Catalogue/HolmData_T"}}]}]})");
    write("scenes/Loading.scene.json", R"({"objects": [{"name": "Screen", "components": [
        {"type": "GameLoadingScreen", "fields": {"fadeInTime": 0.1, "fadeOutTime": 0.1, "minimumLoadTime": 0.1}}]}]})");
    write("scenes/Globals.scene.json", R"({"objects": []})");
    write("scenes/Holm_T.scene.json", R"({"objects": []})");
    write("resources/Catalogue/List.asset.json", R"({"type": "LevelSequenceList", "fields": {
        "loadingScene": {"sceneName": "Loading", "guid": "loading"},
        "globals": {"sceneName": "Globals", "guid": "globals"},
        "memories": ["Catalogue/MemoryData_T"], "_holms": ["Catalogue/HolmData_T"]}})");
    write("resources/Catalogue/MemoryData_T.asset.json",
          R"({"type": "MemorySequenceData", "fields": {"holms": ["Catalogue/HolmData_T"]}})");
    write("resources/Catalogue/HolmData_T.asset.json", R"({"type": "HolmData", "fields": {
        "sceneRef": {"sceneName": "Holm_T", "guid": "t"}, "_memory": "Catalogue/MemoryData_T",
        "holmId": "S01G1_MovingIn_LanternIsland"}})");

    Options options;
    options.command = Command::Run;
    options.frames = 90;
    options.scene = "Boot_T";
    options.dataDir = (folder / "data").string();
    options.contentDir = content.string();
    return options;
}

// The game state records a level loaded through the loading screen as the last level played: a change
// that has to wait for the save spacing after the save that loading the data made, and the run ends
// before two seconds have passed.
TEST(Game, AChangeMadeJustBeforeTheRunEndsIsStillSaved)
{
    const engine::test::TempFolder folder("holms-game-flush");
    const Options options = WriteOneLevelContent(folder);
    const RunReport report = RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    ASSERT_LT(report.virtualSeconds, 2.0);

    std::string stored;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data"))
    {
        std::ifstream in(entry.path());
        stored.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(stored.find(R"(\"lastLevelPlayed\":1010)"), std::string::npos) << stored;
}

// A save that did not reach the disk was reported as written and the run exited 0. Here every write past
// a few bytes fails (EFBIG, which stops root too): each save is reported as not written, the run's exit
// code says it failed, and nothing of the folder is left half-written.
TEST(Game, ASaveThatCannotBeWrittenIsReportedAndTheRunFails)
{
    const engine::test::TempFolder folder("holms-game-full");
    const Options options = WriteOneLevelContent(folder);
    const int code = engine::test::RunInChild(
        [&options]
        {
            engine::test::LimitFileSizeInChild(16);
            const RunReport report = RunGame(options);
            if (!report.error.empty())
                return 10;
            bool notWritten = false;
            for (const std::string& event : report.events)
            {
                if (event.find("save written") != std::string::npos)
                    return 11;
                notWritten =
                    notWritten || event.find("save not written (the disk refused it)") != std::string::npos;
            }
            if (!notWritten || report.failedSaves < 1)
                return 12;
            if (DescribeRun(report).find("could not be written to " + options.dataDir) == std::string::npos)
                return 13;
            return RunExitCode(report);
        });
    EXPECT_EQ(code, 1);
    // No store reached the folder, and no temporary file was left in it.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data", ignored))
        ADD_FAILURE() << "left behind: " << entry.path();
    const RunReport fine = RunGame(options);
    EXPECT_EQ(RunExitCode(fine), 0);
    EXPECT_EQ(fine.failedSaves, 0);
}

}  // namespace
}  // namespace holms::app

namespace holms::app
{
namespace
{
TEST(Game, ASummarySinkGetsTheSameLinesAsTheReportWithoutKeepingThem)
{
    Options options;
    options.command = Command::Run;
    options.frames = 50;
    options.deltaTime = 0.1;
    const engine::test::TempFolder folder("holms-game-test");
    options.dataDir = (folder / "sink").string();
    options.contentDir = (std::filesystem::path(HOLMS_SOURCE_DIR) / "content").string();

    const RunReport kept = RunGame(options);
    std::vector<std::string> sunk;
    const RunReport streamed = RunGame(options, {}, [&](const std::string& line) { sunk.push_back(line); });

    // One line a second, and the road's events between them.
    ASSERT_EQ(kept.summary.size(), 5u + kept.events.size());
    EXPECT_EQ(sunk, kept.summary);
    EXPECT_TRUE(streamed.summary.empty());
    // What main() prints, summary lines first, is the same either way.
    std::string printed;
    for (const std::string& line : sunk)
        printed += line + "\n";
    printed += DescribeRun(streamed);
    EXPECT_EQ(printed, DescribeRun(kept));
}

}  // namespace
}  // namespace holms::app
