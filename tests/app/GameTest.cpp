#include "app/Game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace holms::app
{
namespace
{
TEST(Game, RunsTheAskedFramesOnVirtualTimeAndLeavesNoFileUntouched)
{
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("holms-game-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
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
std::filesystem::path Temp(const std::string& name)
{
    return std::filesystem::temp_directory_path() /
           ("holms-game-test-" + std::to_string(::getpid()) + "-" + name);
}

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
    const auto run = [&](const std::string& name, const std::string& script)
    {
        const std::filesystem::path scrub = Temp(name + ".json");
        std::ofstream(scrub) << script;
        Options options;
        options.command = Command::Run;
        options.contentDir = content;
        options.dataDir = Temp("data").string();
        options.deltaTime = 0.25;
        options.frames = 60;
        options.scrubFile = scrub.string();
        options.traceFile = Temp(name + ".jsonl").string();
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
    const std::filesystem::path scrub = Temp("bad.json");
    std::ofstream(scrub) << R"({"steps": [{"frames": 0, "speed": 1}]})";
    Options options;
    options.command = Command::Run;
    options.scrubFile = scrub.string();
    const RunReport report = RunGame(options);
    EXPECT_NE(report.error.find("steps[0].frames"), std::string::npos) << report.error;
    EXPECT_EQ(report.frames, 0);
}

}  // namespace
}  // namespace holms::app
