#pragma once

// What the tests of the road's clocks share: the road as plain `holms` plays it on the shipped script,
// read back frame by frame from the run's trace.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/Options.h"

namespace holms::test
{
/// One frame of the trace.
struct RoadFrame
{
    int frame = 0;
    float stageTime = 0.0f;
    std::vector<std::string> events;
    /// The trace's time looks and loops, by kind ("distort", "ghosts", "particleLoop" ...) and name, the
    /// last of each kind and name.
    std::map<std::string, nlohmann::json> looks;
    std::map<std::string, float> offsets;
    std::vector<std::string> voices;

    float Look(const std::string& kind, const std::string& value) const
    {
        const auto found = looks.find(kind);
        EXPECT_NE(found, looks.end()) << "no " << kind << " in frame " << frame;
        return found == looks.end() ? 0.0f : found->second.value(value, 0.0f);
    }
    bool Has(const std::string& text) const
    {
        return std::any_of(events.begin(), events.end(),
                           [&text](const std::string& event)
                           { return event.find(text) != std::string::npos; });
    }
    bool HasVoice(const std::string& voice) const
    {
        return std::find(voices.begin(), voices.end(), voice) != voices.end();
    }
};

/// The road played on the shipped script in a temporary folder of `name`, its report in `report` and
/// its trace's frames returned, one for each frame played.
inline std::vector<RoadFrame> PlayTracedRoad(const std::string& name, app::RunReport& report)
{
    namespace fs = std::filesystem;
    const fs::path temp = fs::temp_directory_path() / ("holms-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(temp);
    fs::create_directories(temp);
    app::Options options;
    options.command = app::Command::Play;
    options.contentDir = (fs::path(HOLMS_SOURCE_DIR) / "content").string();
    options.dataDir = (temp / "data").string();
    options.traceFile = (temp / "trace.jsonl").string();
    report = app::RunGame(options);
    std::vector<RoadFrame> frames;
    std::ifstream trace(options.traceFile);
    for (std::string text; std::getline(trace, text);)
    {
        const nlohmann::json line = nlohmann::json::parse(text);
        RoadFrame frame;
        frame.frame = line["frame"].get<int>();
        frame.stageTime = line["stageTime"].get<float>();
        for (const auto& event : line.value("events", nlohmann::json::array()))
            frame.events.push_back(event.get<std::string>());
        for (const auto& look : line.value("timeEffects", nlohmann::json::array()))
            frame.looks[look["effect"].get<std::string>() + look.value("name", std::string())] = look;
        for (const auto& object : line["objects"])
            frame.offsets[object["name"].get<std::string>()] = object["offset"].get<float>();
        for (const auto& voice : line.value("voices", nlohmann::json::array()))
            frame.voices.push_back(voice["voice"].get<std::string>() + " " +
                                   voice["group"].get<std::string>());
        frames.push_back(std::move(frame));
    }
    trace.close();
    fs::remove_all(temp);
    return frames;
}

/// The first frame from `from` on whose events hold the text; -1 when there is none.
inline int FrameOf(const std::vector<RoadFrame>& frames, const std::string& text, int from = 0)
{
    for (const RoadFrame& frame : frames)
    {
        if (frame.frame >= from && frame.Has(text))
            return frame.frame;
    }
    return -1;
}

/// A suite of tests that read one traced play of the road, shared by the suite's tests: `Suite` names its
/// temporary folder in `kTraceName`.
template <class Suite>
class TracedRoadTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        report = new app::RunReport();
        frames = new std::vector<RoadFrame>(PlayTracedRoad(Suite::kTraceName, *report));
    }
    static void TearDownTestSuite()
    {
        delete report;
        delete frames;
        report = nullptr;
        frames = nullptr;
    }

    /// The first frame from `from` on whose events hold the text; -1 when there is none.
    static int FrameOf(const std::string& text, int from = 0) { return test::FrameOf(*frames, text, from); }
    static const RoadFrame& At(int frame) { return (*frames)[static_cast<size_t>(frame)]; }

    static inline app::RunReport* report = nullptr;
    static inline std::vector<RoadFrame>* frames = nullptr;
};

}  // namespace holms::test
